/*
 * Releases long chains and follows the knife they start: the release clears the chain and places
 * the knife at its last tile, and about a second later the strike cuts the cells around it. The
 * strike, not the release, counts the move and asks for the check that closes it. Most cases run a
 * fixture in which nothing falls or refills, so the rows show exactly which cells were cut; the
 * last one plays a full level, where the board does refill.
 */
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "game/board/BoardFixture.h"
#include "game/model/Events.h"
#include "game/model/GameState.h"
#include "game/model/Requests.h"

namespace game::test {
namespace {

using fw::ecs::Entity;

// Seven tiles: along the top row, then down into (5, 1).
const std::vector<std::string> kSevenBoard = {
    "R R R R R R",
    "O O O O O R",
    "O O O O Y Y",
    "O O O O Y Y",
};
// The order matters: the last cell, (5, 1), is the centre of the strike. The diagonal is not used
// here, only steps to the right and one down.
const std::vector<Cell> kSeven = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {5, 1}};

TEST(Knife, ChainOfSevenCutsTheRingAroundItsLastTile) {
  BoardFixture f(Running(FixtureSystems::Moves));
  f.Start(kSevenBoard);
  fw::log::ClearTail();
  f.Chain(kSeven);

  EXPECT_TRUE(f.state.IsKnifeCutting);
  EXPECT_TRUE(fw::log::TailContains("create knife 1"));
  EXPECT_TRUE(f.ctx.boosterWave.exploding);
  EXPECT_EQ(f.Count<CheckGravityTag>(), 0u) << "the move is closed by the strike";
  EXPECT_EQ(f.Count<MatchHappenedEvent>(), 0u);
  fw::scene::GameObject* knife = f.scene.Find("Knife1");
  ASSERT_NE(knife, nullptr);
  // The chain's last tile may already be gone, so the cell's stored position is the fallback: (5,
  // 1) on a board six wide is cell 1 * 6 + 5 = 11.
  EXPECT_EQ(knife->WorldPosition(), f.View({5, 1}) ? f.View({5, 1})->WorldPosition() : f.board->TilePositions[11]);
  EXPECT_EQ(knife->transform.scale, (fw::Vec3{0.9f, 0.9f, 0}));

  // The two runs bracket the strike: nothing is cut at 0.9 s, and by 1.05 s it has landed.
  // Rounding in the frame steps makes a check at exactly one second fragile.
  f.Run(0.9f);
  EXPECT_EQ(f.Rows()[2], "O O O O Y Y") << "not yet";
  EXPECT_EQ(f.moves->numRemainingMoves, 20);
  f.Run(0.15f);
  // The ring covers columns 4 to 6 and rows 0 to 2. Column 6 is off the board and row 0 went with
  // the chain, so the strike itself takes (4, 1), (4, 2) and (5, 2).
  EXPECT_EQ(f.Rows(), (std::vector<std::string>{
                          ". . . . . .",
                          "O O O O . .",
                          "O O O O . .",
                          "O O O O Y Y",
                      }))
      << "the ring inside the board; the cells beyond the edge are skipped";
  EXPECT_FALSE(f.state.IsKnifeCutting);
  EXPECT_EQ(f.moves->numRemainingMoves, 19) << "counted once, at the strike";
  EXPECT_TRUE(f.input->IsInputLocked()) << "open at the end of move that the strike's settle calls";
  EXPECT_EQ(f.scene.Find("Knife1"), nullptr);
  // The requests stay in the world here, so both can be counted: one from the chain's release and
  // one from the strike.
  auto gravity = f.Events<ApplyGravityData>();
  ASSERT_EQ(gravity.size(), 2u);
  EXPECT_EQ(gravity[1].MatchDirection, MoveDirection::Vertical);
  EXPECT_EQ(f.Count<CheckGravityTag>(), 1u);
  EXPECT_EQ(f.Count<ResolveBoostersData>(), 0u);
  f.Run(0.35f);
  EXPECT_EQ(f.Count<ResolveBoostersData>(), 0u) << "no booster met: no request left to go stale";
}

// The knife's centre is (3, 2). Besides the ring in columns 2 to 4 and rows 1 to 3, it cuts the
// cells exactly two steps away along straight lines and diagonals, such as (1, 0), (3, 0) and (1,
// 2). Cells between those lines, such as (2, 0) and (1, 1), stay.
TEST(Knife, ChainOfTenCutsTheRingAndTheCellsTwoStepsAway) {
  BoardFixture f(Running(FixtureSystems::Moves));
  f.Start({
      "O O O O O O O",
      "O O O O O O O",
      "O O O R O O O",
      "O O O O R R O",
      "R R R R R R R",
  });
  fw::log::ClearTail();
  f.Chain({{0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 4}, {5, 3}, {4, 3}, {3, 2}});
  EXPECT_TRUE(fw::log::TailContains("create knife 2"));
  ASSERT_NE(f.scene.Find("Knife2"), nullptr);
  EXPECT_EQ(f.scene.Find("Knife2")->transform.scale, (fw::Vec3{1.2f, 1.2f, 0}));
  f.Run(1.05f);
  EXPECT_EQ(f.Rows(), (std::vector<std::string>{
                          "O . O . O . O",
                          "O O . . . O O",
                          "O . . . . . O",
                          "O O . . . . O",
                          ". . . . . . .",
                      }));
  EXPECT_EQ(f.moves->numRemainingMoves, 19);
}

TEST(Knife, CellsLeftToTheChainsBoostersAreNotCut) {
  struct Case {
    const char* name;
    Cell booster;
    BoosterType kind;
    std::vector<std::string> after;
  };
  // In the first case column 4 is spared, so (4, 1) and (4, 2) survive inside the ring and only
  // (5, 2) is cut. In the second the same kind of booster sits on the centre tile, and (5, 2) in
  // its column is cut all the same.
  const Case cases[] = {
      {"a vertical booster in the chain keeps its column",
       {4, 0},
       BoosterType::Vertical,
       {". . . . Rv .", "O O O O O .", "O O O O Y .", "O O O O Y Y"}},
      {"the chain's last tile protects nothing",
       {5, 1},
       BoosterType::Vertical,
       {". . . . . .", "O O O O . Rv", "O O O O . .", "O O O O Y Y"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BoardFixture f(Running(FixtureSystems::Moves));
    f.Start(kSevenBoard);
    f.MakeBooster(c.booster, c.kind);
    f.Chain(kSeven);
    f.Run(1.05f);
    EXPECT_EQ(f.Rows(), c.after);
  }
}

TEST(Knife, BoostersInTheAreaGoOffInsteadOfBeingCut) {
  BoardFixture f(Running(FixtureSystems::Moves));
  f.Start(kSevenBoard);
  // Both boosters lie inside the ring around (5, 1) but outside the chain. Their cells are 2 * 6 +
  // 4 = 16 and 2 * 6 + 5 = 17, the numbers looked for in the log below.
  Entity first = f.MakeBooster({4, 2}, BoosterType::Horizontal);
  Entity second = f.MakeBooster({5, 2}, BoosterType::Vertical);
  fw::log::ClearTail();
  f.Chain(kSeven);
  f.Run(1.05f);

  EXPECT_EQ(f.Rows()[1], "O O O O . .");
  EXPECT_EQ(f.Rows()[2], "O O O O Yh Yv") << "both boosters stay to go off";
  EXPECT_TRUE(f.world.Has<PendingBoosterData>(first)) << "the first found is due";
  EXPECT_FALSE(f.world.Has<PendingBoosterData>(second));
  // Just one booster is marked as due; the other waits in the wave's list.
  EXPECT_EQ(f.ctx.boosterWave.pending, std::vector<Entity>{second});
  EXPECT_TRUE(fw::log::TailContains("Booster data 16"));
  EXPECT_TRUE(fw::log::TailContains("Booster data 17"));
}

TEST(Knife, LastTileWithoutACellStartsNoKnifeAndTheMoveStillCounts) {
  BoardFixture f(Running(FixtureSystems::Moves));
  f.Start({"R R R R R R", "O O O O O R", "O O O O Y R", "O O O O Y Y"});
  std::vector<Cell> eight = kSeven;
  eight.push_back({5, 2});
  // The chain is drawn step by step because the last tile must lose its cell after it was selected
  // and before the finger lifts.
  f.Press(eight[0]);
  for (size_t i = 1; i < eight.size(); ++i) f.DragTo(eight[i]);
  ASSERT_EQ(f.input->selectedTiles.size(), 8u);
  // Seven tiles still have a cell: enough for a knife, but not on this one.
  f.world.Remove<TilePosition>(f.At({5, 2}));
  fw::log::ClearTail();
  f.Release();

  EXPECT_FALSE(f.state.IsKnifeCutting);
  EXPECT_FALSE(fw::log::TailContains("create knife"));
  EXPECT_FALSE(f.ctx.boosterWave.exploding);
  // With no strike to wait for, the release itself posts the check and the match event that the
  // knife case above holds back.
  EXPECT_EQ(f.Count<CheckGravityTag>(), 1u);
  EXPECT_EQ(f.Count<MatchHappenedEvent>(), 1u);
  f.Step();
  EXPECT_EQ(f.moves->numRemainingMoves, 19);
  f.Run(1.5f);
  // A ring around (5, 2) would have taken (4, 1) and the two cells at the end of the bottom row,
  // so these two rows show that no strike came.
  EXPECT_EQ(f.Rows()[1], "O O O O O .") << "nothing was cut";
  EXPECT_EQ(f.Rows()[3], "O O O O Y Y");
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

// Here gravity and refill run as well, so the three seconds cover the strike, the falls and the
// end of the move that opens the input again.
TEST(Knife, InAFullLevelTheStrikeClosesTheMove) {
  // A level that goes on: a won level keeps its board shut.
  auto f = BoardFixture::FromRows({"R R R R R R", "O O O O O R", "O O O O Y Y", "O O O O Y Y"}, Unwinnable());
  ASSERT_EQ(f->session->MovesLeft(), 20);
  f->Drag({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {5, 1}}, false);
  EXPECT_TRUE(f->session->State().IsKnifeCutting);
  EXPECT_EQ(f->session->MovesLeft(), 20) << "counted when the strike ends";
  f->Seconds(3);
  EXPECT_FALSE(f->session->State().IsKnifeCutting);
  EXPECT_EQ(f->session->MovesLeft(), 19);
  EXPECT_FALSE(f->session->Input()->IsInputLocked()) << f->session->Context().inputLock.Describe();
  for (const std::string& row : f->Rows()) EXPECT_EQ(row.find('.'), std::string::npos) << "the board refilled";
}

}  // namespace
}  // namespace game::test
