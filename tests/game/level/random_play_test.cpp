// Random play on every shipped level: random legal chains and now and then
// a powerup on a random target, with the board invariants checked after
// every settled move and event lifetimes watched every frame.
#include <gtest/gtest.h>

#include <memory>

#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/store/kv_store.h"
#include "engine/store/prefs.h"
#include "game/board/LevelCreationSystem.h"
#include "game/level/BoardInvariants.h"
#include "game/level/BoardSnapshot.h"
#include "game/level/BotPolicyRandom.h"
#include "game/level/BotPolicyRunner.h"
#include "game/level/FastForward.h"
#include "game/level/GameSession.h"
#include "game/model/Components.h"
#include "game/model/FileUtils.h"
#include "game/powerups/PowerupController.h"

namespace game {
namespace {

constexpr int kMovesPerGame = 14;
constexpr int kFramesPerMove = 60 * 120;

// Every powerup allowed and in stock, whatever the level says.
PowerupController& ArmPowerups(GameSession& s) {
  for (PowerupType t : {PowerupType::Crusher, PowerupType::Bomb, PowerupType::Swap, PowerupType::ColorBomb})
    PowerupController::SetStock(t, 50);
  LevelData all = *s.Level();
  all.IsCrusherAvailable = all.IsBombAvailable = all.IsSwapAvailable = all.IsColorBombAvailable = true;
  s.Powerups().Initialize(all);
  return s.Powerups();
}

// A fruit cell not held in place (a swap partner, a bomb or crusher target).
std::vector<int> FreeFruit(GameSession& s) {
  std::vector<int> out;
  LevelCreationSystem& b = *s.Board();
  for (int i = 0; i < b.Width * b.Height; ++i)
    if (s.World().Has<TileData>(b.TileEntities[i]) && !s.World().Has<BlockerData>(b.TileEntities[i])) out.push_back(i);
  return out;
}

struct Tally {
  int chains = 0, powerups = 0, refused = 0;
};

// Arms a random powerup and taps a random target; false when the board did
// not come to rest afterwards.
bool UsePowerup(GameSession& s, const HeadlessGameScreen& screen, PowerupController& pc, fw::Rng& rng,
                EventLifetimeWatch& watch, Tally& tally, std::string& what) {
  const PowerupType kinds[] = {PowerupType::Crusher, PowerupType::Bomb, PowerupType::Swap, PowerupType::ColorBomb};
  const PowerupType type = kinds[rng.Range(0, 4)];
  std::vector<int> cells = FreeFruit(s);
  if (cells.empty()) return true;
  const int w = s.Board()->Width, h = s.Board()->Height;
  const int a = cells[static_cast<size_t>(rng.Range(0, static_cast<int>(cells.size())))];
  pc.OnButtonPressed(type);
  s.Step();
  s.PushPointer(PointerKind::Down, s.CellCenterScreen(a % w, a / w));
  int last = a;
  if (type == PowerupType::Swap) {
    // A free neighbour to swap with, if there is one.
    for (int k = 0; k < 8; ++k) {
      const int dx = k % 3 - 1, dy = k / 3 - 1, x = a % w + dx, y = a / w + dy;
      if ((dx || dy) && x >= 0 && y >= 0 && x < w && y < h &&
          std::find(cells.begin(), cells.end(), y * w + x) != cells.end()) {
        last = y * w + x;
        break;
      }
    }
    s.PushPointer(PointerKind::Move, s.CellCenterScreen(last % w, last / w));
  }
  s.PushPointer(PointerKind::Up, s.CellCenterScreen(last % w, last / w));
  what = std::string(ToString(type)) + " at " + std::to_string(a % w) + "," + std::to_string(a / w);
  bool rest = BotPolicyRunner::StepUntilQuiet(s, screen, kFramesPerMove, &watch);
  if (!rest && pc.GetPowerUpSelected() != PowerupType::NONE && !pc.UseInProgress()) {
    // The tap was not taken (no partner for a swap): put the item back.
    pc.OnButtonPressed(type);
    ++tally.refused;
    rest = BotPolicyRunner::StepUntilQuiet(s, screen, kFramesPerMove, &watch);
  } else {
    ++tally.powerups;
  }
  return rest;
}

class RandomPlay : public ::testing::TestWithParam<int> {};

TEST_P(RandomPlay, KeepsEveryBoardInvariant) {
  const int level = GetParam();
  Tally tally;
  // Twenty games a level: some three thousand chains and powerups over the
  // twelve levels.
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    auto prefs = fw::KvStore::OpenInMemory();
    fw::SetThreadPrefs(prefs.get());
    fw::Clock().Reset();
    fw::Random().Seed(seed * 31 + static_cast<uint64_t>(level));
    fw::Rng rng(seed);
    {
      HeadlessGameScreen screen;
      SessionOptions so;
      so.screen = &screen;
      so.driveInvoker = false;
      GameSession s(so);
      screen.Attach(&s);
      s.SetFastForward(true);
      ASSERT_TRUE(s.Start(level));
      PowerupController& powerups = ArmPowerups(s);
      EventLifetimeWatch watch;
      ASSERT_TRUE(BotPolicyRunner::StepUntilQuiet(s, screen, kFramesPerMove, &watch));
      BotPolicyRandom random;
      random.Reset(seed);
      for (int m = 0; m < kMovesPerGame && screen.outcome == Outcome::Running; ++m) {
        const std::string at =
            "level " + std::to_string(level) + " seed " + std::to_string(seed) + " move " + std::to_string(m + 1);
        std::string what = "chain";
        const BoardSnapshot before = BoardSnapshot::Take(s);
        if (rng.Range(0, 5) == 0) {
          ASSERT_TRUE(UsePowerup(s, screen, powerups, rng, watch, tally, what)) << at << ": powerup hang";
        } else {
          Chain c = random.Choose(s);
          ASSERT_FALSE(c.empty()) << at << ": no chain on a board at rest";
          BotPolicyRunner::Draw(s, c);
          ASSERT_TRUE(BotPolicyRunner::StepUntilQuiet(s, screen, kFramesPerMove, &watch)) << at << ": hang";
          ++tally.chains;
        }
        std::vector<std::string> found = BoardInvariants::Check(s);
        for (const std::string& v : found) ADD_FAILURE() << at << " (" << what << "): " << v;
        if (!found.empty())
          ADD_FAILURE() << "before:\n" << before.Text() << "after:\n" << BoardSnapshot::Take(s).Text();
        if (!found.empty()) break;
      }
      for (const std::string& v : watch.violations) ADD_FAILURE() << "level " << level << ": " << v;
    }
    fw::SetThreadPrefs(nullptr);
  }
  EXPECT_GT(tally.chains, 0);
  EXPECT_GT(tally.powerups, 0);
  RecordProperty("chains", tally.chains);
  RecordProperty("powerups", tally.powerups);
}

INSTANTIATE_TEST_SUITE_P(Levels, RandomPlay, ::testing::Range(1, 13));

}  // namespace
}  // namespace game
