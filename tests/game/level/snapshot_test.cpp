// A board snapshot restores into a fresh session as the same board, and a
// chain played there with the same seed ends as it does on the original.
// Copies are made beside the original on the same thread, on a runtime,
// settings store and sound device of their own, and leave it untouched.
#include <gtest/gtest.h>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/store/kv_store.h"
#include "engine/store/prefs.h"
#include "game/board/BoardFixture.h"
#include "game/board/LevelCreationSystem.h"
#include "game/board/TileUtils.h"
#include "game/level/BoardSnapshot.h"
#include "game/level/BotPolicyGreedy.h"
#include "game/level/BotPolicyRunner.h"
#include "game/level/FastForward.h"
#include "game/level/GameSession.h"
#include "game/level/HeadlessGame.h"
#include "game/level/SessionCopy.h"
#include "game/model/Components.h"

namespace game {
namespace {

// Restores `snap` on a copy, optionally plays `chain` with `seed`, and
// returns the snapshot of the copy at rest. Cold: the copy's pools start
// empty and make views as the board asks, as the lookahead's trials do.
BoardSnapshot OnCopy(SessionCopy& sandbox, const BoardSnapshot& snap, const LevelData& level, const Chain& chain = {},
                     uint64_t seed = 0, bool* restored = nullptr, bool cold = false) {
  BoardSnapshot out;
  sandbox.Run([&] {
    sandbox.Runtime().clock.Reset();
    HeadlessGameOptions ho;
    ho.runtime = &sandbox.Runtime();
    ho.warmPools = !cold;
    HeadlessGame game(ho);
    GameSession& copy = game.session;
    HeadlessGameScreen& screen = game.screen;
    const bool ok = snap.Restore(copy, level);
    if (restored) *restored = ok;
    if (ok && !chain.empty()) {
      copy.Runtime().random.Seed(seed);
      BotPolicyRunner::Draw(copy, chain);
      BotPolicyRunner::StepUntilQuiet(copy, screen, 60 * 120);
    }
    out = BoardSnapshot::Take(copy);
  });
  return out;
}

using test::Unwinnable;

TEST(BoardSnapshot, RoundTripsWhatADescriptionCannotSay) {
  // A booster, a cage that has been cut (slot kept, fruit free), vines,
  // jelly, ice under a wooden blocker and a collectible over a hole.
  auto f = test::BoardFixture::FromRows({"R G B O Y", "cR vG jB O/i2 W2", "G R C # B", "Y O B G R"}, Unwinnable());
  GameSession& s = *f->session;
  LevelCreationSystem& board = *s.Board();
  fw::ecs::World& w = s.World();
  TileUtils::AddBoosterToTile(board.TileGos[static_cast<size_t>(f->Index(1, 0))], BoosterType::Cross, w);
  // One hit on the caged fruit: the cage goes, its slot stays.
  TileUtils::DestroyTiles({f->Index(0, 1)}, board.TileEntities, board.TileGos, board.Slots, &s.Effects(), board.Width,
                          board.Height, true);
  s.StepFrames(3);
  ASSERT_TRUE(BotPolicyRunner::StepUntilQuiet(s, f->screen, 600));

  BoardSnapshot before = BoardSnapshot::Take(s);
  const CellSnapshot& cut = before.cells[static_cast<size_t>(f->Index(0, 1))];
  ASSERT_EQ(cut.kind, CellKind::Fruit);
  EXPECT_EQ(cut.covering, VinesCageType::None);
  EXPECT_FALSE(cut.blockMark);
  EXPECT_EQ(before.cells[static_cast<size_t>(f->Index(1, 0))].booster, BoosterType::Cross);
  EXPECT_EQ(before.cells[static_cast<size_t>(f->Index(2, 1))].blockMark, true);

  SessionCopy sandbox;
  bool restored = false;
  BoardSnapshot after = OnCopy(sandbox, before, *s.Level(), {}, 0, &restored);
  ASSERT_TRUE(restored);
  EXPECT_EQ(after, before) << before.Diff(after) << before.Text() << "--\n" << after.Text();
}

TEST(BoardSnapshot, SlotsUnderNonFruitComeBack) {
  // Ice stays in its cell when its fruit goes and the wood above falls in.
  auto f = test::BoardFixture::FromRows({"G W3 B", "R R/i2 R", "B G O"}, Unwinnable());
  GameSession& s = *f->session;
  f->Drag({{0, 1}, {1, 1}, {2, 1}});
  ASSERT_TRUE(BotPolicyRunner::StepUntilQuiet(s, f->screen, 600));
  BoardSnapshot before = BoardSnapshot::Take(s);
  const CellSnapshot& iced = before.cells[static_cast<size_t>(f->Index(1, 1))];
  ASSERT_EQ(iced.slot, SlotType::Ice);
  ASSERT_EQ(iced.kind, CellKind::Blocker);
  ASSERT_EQ(iced.blocker, BlockerType::Wood2);
  SessionCopy sandbox;
  BoardSnapshot after = OnCopy(sandbox, before, *s.Level());
  EXPECT_EQ(after, before) << before.Diff(after);
}

class SnapshotOfLevel : public ::testing::TestWithParam<int> {};

TEST_P(SnapshotOfLevel, RestoresAndPlaysAChainLikeTheOriginal) {
  const int level = GetParam();
  auto prefs = fw::KvStore::OpenInMemory();
  fw::SetThreadPrefs(prefs.get());
  fw::Clock().Reset();
  fw::Random().Seed(11);
  SessionCopy sandbox;
  {
    HeadlessGame game;
    GameSession& s = game.session;
    HeadlessGameScreen& screen = game.screen;
    ASSERT_TRUE(s.Start(level));
    ASSERT_TRUE(BotPolicyRunner::StepUntilQuiet(s, screen, 3000));
    BotPolicyGreedy greedy;
    // A few moves in, the board carries boosters, damage and counters
    // (levels 1, 2 and 6 are won by then).
    const int movesBefore = level == 1 || level == 2 || level == 6 ? 1 : 4;
    for (int m = 0; m < movesBefore && screen.outcome == Outcome::Running; ++m) {
      BotPolicyRunner::Draw(s, greedy.Choose(s));
      ASSERT_TRUE(BotPolicyRunner::StepUntilQuiet(s, screen, 7200));
    }
    ASSERT_EQ(screen.outcome, Outcome::Running) << "level " << level;
    const BoardSnapshot snap = BoardSnapshot::Take(s);
    const double timeBefore = fw::Clock().Time();
    const uint32_t nextDraw = fw::Rng(s.Runtime().random).NextU32();
    ASSERT_EQ(OnCopy(sandbox, snap, *s.Level()), snap) << "level " << level;
    EXPECT_EQ(BoardSnapshot::Take(s), snap) << "the copy leaves the original's board alone";
    EXPECT_EQ(fw::Clock().Time(), timeBefore) << "and its clock";
    EXPECT_EQ(fw::Rng(s.Runtime().random).NextU32(), nextDraw) << "and its random sequence";

    const Chain chain = greedy.Choose(s);
    ASSERT_FALSE(chain.empty());
    const BoardSnapshot copied = OnCopy(sandbox, snap, *s.Level(), chain, 99);
    const BoardSnapshot cold = OnCopy(sandbox, snap, *s.Level(), chain, 99, nullptr, true);
    fw::Random().Seed(99);
    BotPolicyRunner::Draw(s, chain);
    ASSERT_TRUE(BotPolicyRunner::StepUntilQuiet(s, screen, 7200));
    const BoardSnapshot original = BoardSnapshot::Take(s);
    EXPECT_EQ(copied, original) << "level " << level << "\n"
                                << original.Diff(copied) << snap.Text() << "--\n"
                                << original.Text() << "--\n"
                                << copied.Text();
    EXPECT_EQ(cold, original) << "level " << level << ", on cold pools\n" << original.Diff(cold);
  }
  fw::SetThreadPrefs(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Levels, SnapshotOfLevel, ::testing::Range(1, 13));

TEST(BoardSnapshot, RefusesAnEmptySnapshotWithAnError) {
  SessionCopy sandbox;
  bool restored = true;
  fw::log::ClearTail();
  LevelData level;
  OnCopy(sandbox, BoardSnapshot{}, level, {}, 0, &restored);
  EXPECT_FALSE(restored);
  EXPECT_TRUE(fw::log::TailContains("BoardSnapshot.Restore", fw::log::Level::Error));
}

}  // namespace
}  // namespace game
