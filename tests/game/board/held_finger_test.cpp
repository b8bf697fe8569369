// A finger held on the board while tiles under it change: a knife strike,
// a fall, a refill. The chain is a list of cells checked every frame, so a
// release clears only cells the finger drew through, with the tiles it saw.
#include <gtest/gtest.h>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/store/kv_store.h"
#include "engine/store/prefs.h"
#include "game/board/BoardFixture.h"
#include "game/board/ChainFinder.h"
#include "game/board/LevelCreationSystem.h"
#include "game/board/ObjectPool.h"
#include "game/board/TilePools.h"
#include "game/level/BoardSnapshot.h"
#include "game/level/BotPolicyRunner.h"
#include "game/level/GameSession.h"
#include "game/level/HeadlessGame.h"
#include "game/level/HeadlessGameScreen.h"
#include "game/model/GameState.h"
#include "game/services/SilentSound.h"

namespace game::test {
namespace {

using fw::ecs::Entity;

size_t HeldMarkers(BoardFixture& f) { return f.particlePools->SelectionParticlePool()->ActiveCount(); }
size_t HeldLines(BoardFixture& f) { return f.particlePools->SelectionLinePool()->ActiveCount(); }

// The tile in `cell` goes and the column falls into its place: what a
// strike or a booster does to a chain the finger still holds.
void ReplaceTile(BoardFixture& f, Cell cell) {
  TileUtils::DestroyTile(f.Index(cell), f.board->TileEntities, f.board->TileGos, f.board->Slots, f.particlePools,
                         false);
  f.world.CreateFrom(ApplyGravityData{0, 0, MoveDirection::Vertical});
  f.world.CreateFrom(CheckGravityTag{});
  f.Run(1.0f);
}

TEST(HeldFinger, ACellWhoseTileChangedLeavesTheChainWithTheCellsAfterIt) {
  BoardFixture f(Running(FixtureSystems::MovesAndFalls));
  f.Start({"R R R", "R R R"}, {ColorTileType::Color1});
  f.Press({0, 1});
  f.DragTo({1, 1});
  f.DragTo({2, 1});
  const Entity first = f.At({0, 1});
  fw::log::ClearTail();
  ReplaceTile(f, {1, 1});  // the tile of (1, 0) falls in, a new one fills (1, 0)

  EXPECT_EQ(f.ChainEntities(), std::vector<Entity>{first}) << "the finger still rests on (2, 1), two cells away";
  EXPECT_TRUE(fw::log::TailContains("changed under the finger", fw::log::Level::Warning));
  EXPECT_EQ(HeldLines(f), 0u);
  f.DragTo({1, 1});
  f.DragTo({2, 1});
  f.Release();
  EXPECT_EQ(f.Rows(), (std::vector<std::string>{"R R R", ". . ."})) << "only the cells drawn through";
}

TEST(HeldFinger, AChangedFirstCellEndsTheChain) {
  BoardFixture f(Running(FixtureSystems::MovesAndFalls));
  f.Start({"R R R", "R R R"}, {ColorTileType::Color1});
  f.Press({0, 1});
  f.DragTo({1, 1});
  ReplaceTile(f, {0, 1});
  EXPECT_FALSE(f.input->isDraggingInput);
  EXPECT_TRUE(f.input->selectedTiles.empty());
  EXPECT_EQ(HeldMarkers(f) + HeldLines(f), 0u);
  f.Release();
  EXPECT_EQ(f.Rows(), (std::vector<std::string>{"R R R", "R R R"}));
  EXPECT_FALSE(f.input->IsInputLocked());
}

// A shipped level at rest with a long chain on it, played through the
// session's pointer queue as a player's finger.
struct HeldLevel {
  explicit HeldLevel(uint64_t seed) {
    fw::SetThreadPrefs(prefs.get());
    fw::Clock().Reset();
    fw::Random().Seed(seed);
    HeadlessGameOptions ho;
    ho.fastForward = false;  // a finger's frames
    game = std::make_unique<HeadlessGame>(ho);
    session = &game->session;
    started = session->Start(2) && session->RunUntilSettled(60 * 20);
  }
  ~HeldLevel() {
    game.reset();
    fw::SetThreadPrefs(nullptr);
  }
  LevelCreationSystem& Board() { return *session->Board(); }
  std::vector<int> Longest() {
    return ChainFinder::Longest(session->World(), Board().TileEntities, Board().Width, Board().Height);
  }
  void Point(PointerKind kind, int cell) {
    session->PushPointer(kind, session->CellCenterScreen(cell % Board().Width, cell / Board().Width));
  }

  std::unique_ptr<fw::KvStore> prefs = fw::KvStore::OpenInMemory();
  SilentSound silence;
  std::unique_ptr<HeadlessGame> game;
  GameSession* session = nullptr;
  bool started = false;
};

// Level 2 with seeds 1 and 5: a long knife chain is released, and a finger
// presses two cells after the chain's own fall but before the strike,
// holds them through the strike and the refill, moves on and lets go. The
// board stays shut while the strike runs, so the finger's touches start
// nothing, and the game ends exactly as without that finger.
TEST(HeldFinger, AFingerHeldThroughAKnifeStrikeClearsNothingItDidNotTouch) {
  for (uint64_t seed : {1u, 5u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    BoardSnapshot expected, got;
    int expectedMoves = 0;
    for (bool finger : {false, true}) {
      HeldLevel g(seed);
      ASSERT_TRUE(g.started);
      const std::vector<int> chain = g.Longest();
      ASSERT_GE(chain.size(), 10u) << "a large knife";
      g.session->PushDrag(chain);
      g.session->StepFrames(static_cast<int>(chain.size()) + 1);
      ASSERT_TRUE(g.session->State().IsKnifeCutting);
      g.session->StepFrames(50);  // the chain's own fall has ended its move
      ASSERT_TRUE(g.session->State().IsKnifeCutting) << "the strike comes after one second";
      EXPECT_TRUE(g.session->Context().inputLock.Holds(InputLockReason::Knife))
          << g.session->Context().inputLock.Describe();
      if (finger) {
        // Two touching cells of one colour on the board as it is now.
        std::vector<std::vector<int>> now =
            ChainFinder::Find(g.session->World(), g.Board().TileEntities, g.Board().Width, g.Board().Height);
        ASSERT_FALSE(now.empty());
        g.Point(PointerKind::Down, now[0][0]);
        g.Point(PointerKind::Move, now[0][1]);
        g.session->StepFrames(60);  // held through the strike and its refill
        EXPECT_FALSE(g.session->State().IsKnifeCutting);
        EXPECT_TRUE(g.session->Input()->selectedTiles.empty()) << "the press came while the board was shut";
        g.Point(PointerKind::Move, now[0][2]);
        g.Point(PointerKind::Up, now[0][2]);
        g.session->StepFrames(2);
      } else {
        g.session->StepFrames(64);
      }
      ASSERT_TRUE(g.session->RunUntilSettled());
      (finger ? got : expected) = BoardSnapshot::Take(*g.session);
      if (!finger)
        expectedMoves = g.session->MovesLeft();
      else
        EXPECT_EQ(g.session->MovesLeft(), expectedMoves) << "the finger made no move";
    }
    EXPECT_EQ(got, expected) << got.Diff(expected);
  }
}

}  // namespace
}  // namespace game::test
