// The reshuffle of a board without a possible move: the notice, the
// exchange of cells, and giving up after the last reshuffle.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/base/log.h"
#include "game/board/BoardFixture.h"
#include "game/level/BoardInvariants.h"
#include "game/model/GameState.h"
#include "game/model/GameplayConstants.h"

namespace game::test {
namespace {

// No equal colours touch; a stone, a hole and a hole image stay put.
const std::vector<std::string> kStuck = Grid({"R O S1 O", "Y #  Y G", "R O R %"});

std::vector<ColorTileType> Colours(BoardFixture& f) {
  std::vector<ColorTileType> out;
  for (fw::ecs::Entity e : f.board->TileEntities)
    if (const TileData* t = f.world.TryGet<TileData>(e)) out.push_back(t->Type);
  std::sort(out.begin(), out.end());
  return out;
}

// Every fruit's entity, position, world position and view agree on its cell.
void ExpectBoardConsistent(BoardFixture& f) {
  for (int i = 0; i < f.board->TileEntities.Length(); ++i) {
    fw::ecs::Entity e = f.board->TileEntities[i];
    if (!f.world.Has<TileData>(e)) continue;
    SCOPED_TRACE(i);
    EXPECT_EQ(f.world.Get<TilePosition>(e), (TilePosition{i % f.board->Width, i / f.board->Width}));
    const Translation& t = f.world.Get<Translation>(e);
    EXPECT_FLOAT_EQ(t.x, f.board->TilePositions[i].x);
    EXPECT_FLOAT_EQ(t.y, f.board->TilePositions[i].y);
    EXPECT_EQ(TileUtils::EntityOf(f.board->TileGos[i]), e);
  }
}

TEST(Reshuffle, ANoticeThenTheFruitExchangeCellsAndTheSearchRunsAgain) {
  BoardFixture f(Running(FixtureSystems::Settling));
  f.Build(kStuck);
  const std::vector<std::string> before = f.Rows();
  const std::vector<ColorTileType> colours = Colours(f);
  fw::ecs::Entity stone = f.At(2, 0), hole = f.At(1, 1), holeImage = f.At(3, 2);
  f.Enable({f.swap});
  f.world.CreateFrom(SwapTileEvent{});
  f.Step();

  EXPECT_EQ(f.Count<SwapTileEvent>(), 0);
  EXPECT_TRUE(f.state.IsSwapping);
  EXPECT_EQ(f.recording.noMoreMoves, 1);
  EXPECT_TRUE(f.input->IsInputLocked());
  EXPECT_TRUE(fw::log::TailContains("<color=yellow>Is swap </color>False"));
  f.Run(1.9f);
  EXPECT_EQ(f.Rows(), before);
  EXPECT_TRUE(f.state.IsSwapping);

  f.Run(0.2f);
  EXPECT_FALSE(f.state.IsSwapping);
  EXPECT_EQ(f.state.SwapCount, 1);
  EXPECT_EQ(f.Count<CheckPossibleMoveTag>(), 1);
  EXPECT_FALSE(f.input->IsInputLocked());
  EXPECT_NE(f.Rows(), before);  // seeded: this draw moves fruit
  EXPECT_EQ(Colours(f), colours);
  EXPECT_EQ(f.At(2, 0), stone);
  EXPECT_EQ(f.At(1, 1), hole);
  EXPECT_EQ(f.At(3, 2), holeImage);
  ExpectBoardConsistent(f);

  f.Run(0.4f);  // the views have slid to their new cells
  for (int i = 0; i < f.board->TileEntities.Length(); ++i)
    if (f.world.Has<TileData>(f.board->TileEntities[i])) {
      EXPECT_NEAR(f.board->TileGos[i]->transform.position.x, f.board->TilePositions[i].x, 1e-4) << i;
      EXPECT_NEAR(f.board->TileGos[i]->transform.position.y, f.board->TilePositions[i].y, 1e-4) << i;
    }
}

TEST(Reshuffle, EachFruitMovesAtMostOnceByExchangingWithOnePartner) {
  for (uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
    BoardFixture f(Running(FixtureSystems::Settling));
    f.Build(kStuck);
    fw::Random().Seed(seed);
    std::map<std::pair<uint32_t, uint32_t>, int> cellBefore;
    for (int i = 0; i < f.board->TileEntities.Length(); ++i)
      cellBefore[{f.board->TileEntities[i].Index, f.board->TileEntities[i].Version}] = i;
    f.swap->Swap();

    // from[i]: the cell the entity now in cell i came from. Pairwise
    // exchanges make it its own inverse.
    std::vector<int> from;
    for (fw::ecs::Entity e : f.board->TileEntities) from.push_back(cellBefore.at({e.Index, e.Version}));
    for (int i = 0; i < static_cast<int>(from.size()); ++i) EXPECT_EQ(from[from[i]], i) << "seed " << seed;
    ExpectBoardConsistent(f);
  }
}

TEST(Reshuffle, AWonLevelIsNotReshuffled) {
  BoardFixture f(Running(FixtureSystems::Settling));
  f.Build(kStuck);
  f.Enable({f.swap});
  f.state.IsPlayerWon = true;
  f.world.CreateFrom(SwapTileEvent{});
  f.Run(3.0f);
  EXPECT_EQ(f.Count<SwapTileEvent>(), 0);
  EXPECT_FALSE(f.state.IsSwapping);
  EXPECT_EQ(f.recording.noMoreMoves, 0);
  EXPECT_EQ(f.state.SwapCount, 0);
}

TEST(Reshuffle, AfterTheFifthReshuffleItGivesUpAndEndsTheMove) {
  BoardFixture f(Running(FixtureSystems::Settling));
  f.Build(kStuck);
  const std::vector<std::string> before = f.Rows();
  f.Enable({f.swap});
  f.state.SwapCount = GameplayConstants::GameOverSwapCount;
  f.world.CreateFrom(SwapTileEvent{});
  f.Run(3.0f);
  EXPECT_EQ(f.state.SwapCount, 6);
  EXPECT_EQ(f.Count<GravityFinishedEvent>(), 1);
  EXPECT_EQ(f.recording.noMoreMoves, 0);
  EXPECT_EQ(f.Rows(), before);
}

TEST(Reshuffle, FiveFailedReshufflesLeadToTheRestartQuestion) {
  BoardFixture f(Running(FixtureSystems::Settling));
  f.Build(Grid({"R O Y", "G B P"}));  // no reshuffle can make a group
  f.Enable({f.possible, f.swap, f.checkWin, f.matchEnd});
  f.world.CreateFrom(CheckPossibleMoveTag{});
  f.Run(20.0f);
  EXPECT_EQ(f.recording.noMoreMoves, 5);
  EXPECT_EQ(f.state.SwapCount, 6);
  EXPECT_EQ(f.recording.cantFind, 1);

  // The end of the next move asks again (the screen asks the player once).
  f.animate->OnGravityCompleted();
  EXPECT_EQ(f.recording.cantFind, 2);
  EXPECT_EQ(f.recording.lost, 0);
}

TEST(Reshuffle, HeldFruitStayOverTheCellsTheyCapSoTheBoardStaysSettled) {
  // A row of caged fruit caps the empty bottom row, which nothing may fill;
  // no two fruit of a colour touch, so the board is reshuffled, five times.
  // Moving a cage up let a free fruit stand over an empty cell with nothing
  // to make it fall.
  for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    SCOPED_TRACE(seed);
    FixtureOptions opt = Unwinnable();
    opt.seed = seed;
    auto f = BoardFixture::FromRows({"R G B", "Y P O", "cR cG cB", ".  .  ."}, opt);
    f->Seconds(14);
    ASSERT_EQ(f->session->State().SwapCount, 6) << "the five reshuffles have not run";
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 3; ++x) EXPECT_EQ(f->Token(x, y)[0] == 'c', y == 2) << x << "," << y << " " << f->Token(x, y);
    std::vector<std::string> holes;
    BoardInvariants::CheckFilled(*f->session, holes);
    EXPECT_TRUE(holes.empty()) << holes.front();
  }
}

}  // namespace
}  // namespace game::test
