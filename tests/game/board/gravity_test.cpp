// Gravity settles the board in one update: straight falls, falls through
// holes, slides under fixed obstacles, and the requests it consumes and posts.
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "game/board/ApplyGravityJob.h"
#include "game/board/BoardFixture.h"

namespace game::test {
namespace {

struct SettleCase {
  const char* name;
  std::vector<std::string> before;
  std::vector<std::string> after;
};

void PrintTo(const SettleCase& c, std::ostream* os) { *os << c.name; }

class GravitySettle : public ::testing::TestWithParam<SettleCase> {};

TEST_P(GravitySettle, BoardAfterOneUpdate) {
  const SettleCase& c = GetParam();
  BoardFixture f(Running(FixtureSystems::Settling));
  f.Build(c.before);
  f.Enable({f.gravity});
  f.world.CreateFrom(ApplyGravityData{});
  f.Step();
  EXPECT_EQ(f.Rows(), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, GravitySettle,
    ::testing::Values(
        // A chain of three out of a plain column: three tiles drop three rows.
        SettleCase{"StraightDown", Grid({"R", "O", "Y", ".", ".", "."}), Grid({".", ".", ".", "R", "O", "Y"})},
        SettleCase{"ThroughAHole", Grid({"O", "Y", "#", "."}), Grid({".", "O", "#", "Y"})},
        // Fruit at the stone's row on both sides: the right one slides in.
        SettleCase{"SideSlideTieGoesRight", Grid({"O S1 Y", "G .  B"}), Grid({"O S1 .", "G Y B"})},
        // The right neighbour's fruit is two rows further up: the left wins.
        // The left column and the right one then settle straight down.
        SettleCase{"SideSlideShorterCountWins", Grid({"P G Y", "B B .", "O S1 .", "R .  G"}),
                   Grid({".  G .", "P B .", "B S1 Y", "R O G"})},
        // Wood falls like a tile; stone, jam and caged fruit stay.
        SettleCase{"OnlyWoodFalls", Grid({"W1 S1 J cO", ".  .  .  ."}), Grid({".  S1 J cO", "W1 .  .  ."})},
        // A tile reaches a gap two columns away through an empty neighbour.
        SettleCase{"SlideFromTwoColumnsAway", Grid({"S1 S1 B", "S1 .  S1", ".  S1 G"}),
                   Grid({"S1 S1 .", "S1 .  S1", "B S1 G"})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Gravity, MovedTileTakesTheCellsWorldPositionAndIsTaggedForTheFall) {
  BoardFixture f(Running(FixtureSystems::Settling));
  f.Build(Grid({"R", "O", "."}));
  fw::ecs::Entity top = f.At(0, 0), middle = f.At(0, 1);
  f.Enable({f.gravity});
  f.world.CreateFrom(ApplyGravityData{});
  f.Step();

  for (int y : {1, 2}) {
    const Translation& t = f.world.Get<Translation>(f.At(0, y));
    fw::Vec3 cell = f.board->TilePositions[f.Index(0, y)];
    EXPECT_FLOAT_EQ(t.x, cell.x);
    EXPECT_FLOAT_EQ(t.y, cell.y);
    EXPECT_EQ(f.world.Get<TilePosition>(f.At(0, y)), (TilePosition{0, y}));
    EXPECT_TRUE(f.world.Has<GravityTag>(f.At(0, y)));
  }
  EXPECT_EQ(f.At(0, 1), top);
  EXPECT_EQ(f.At(0, 2), middle);
  EXPECT_TRUE(fw::log::TailContains("Update GravitySystem"));
}

TEST(Gravity, TilesThatStayAreNotTagged) {
  BoardFixture f(Running(FixtureSystems::Settling));
  f.Build(Grid({"R .", "O Y"}));
  f.Enable({f.gravity});
  f.world.CreateFrom(ApplyGravityData{});
  f.Step();
  EXPECT_EQ(f.Count<GravityTag>(), 0);
}

TEST(Gravity, TwoRequestsInAFrameMakeOneSettleWithTheFirstRequestsValues) {
  BoardFixture f(Running(FixtureSystems::Settling));
  f.Build(Grid({"R O", "Y G", ".  B"}));
  f.Enable({f.gravity});
  f.world.CreateFrom(ApplyGravityData{4, f.Index(0, 2), MoveDirection::Vertical});
  f.world.CreateFrom(ApplyGravityData{6, f.Index(1, 2), MoveDirection::Horizontal});
  f.Step();

  EXPECT_EQ(f.Count<ApplyGravityData>(), 0);
  ASSERT_EQ(f.Count<FillEmptySlotsData>(), 1);
  fw::ecs::Entity fillEvent = f.world.Entities(fw::ecs::MakeQuery(fw::ecs::With<FillEmptySlotsData>{})).front();
  const FillEmptySlotsData& fill = f.world.Get<FillEmptySlotsData>(fillEvent);
  EXPECT_EQ(fill.MatchIndex, f.Index(0, 2));
  EXPECT_EQ(fill.MatchSize, 4);
  EXPECT_EQ(fill.MatchDirection, MoveDirection::Vertical);

  // The booster mark goes to the tile that fell into the anchor cell.
  ASSERT_EQ(f.Count<AddBoosterData>(), 1);
  const AddBoosterData* mark = f.Get<AddBoosterData>(0, 2);
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->MatchSize, 4);
  EXPECT_EQ(mark->MatchDirection, MoveDirection::Vertical);
}

TEST(Gravity, AnAnchorOutsideTheBoardMarksNothingButStillAsksForTheRefill) {
  for (int anchor : {-1, 4, 1000}) {
    BoardFixture f(Running(FixtureSystems::Settling));
    f.Build(Grid({"R O", ".  Y"}));
    f.Enable({f.gravity});
    f.world.CreateFrom(ApplyGravityData{5, anchor, MoveDirection::Horizontal});
    f.Step();
    EXPECT_EQ(f.Count<AddBoosterData>(), 0) << anchor;
    EXPECT_EQ(f.Count<FillEmptySlotsData>(), 1) << anchor;
  }
}

TEST(Gravity, AnAnchorThatAlreadyCarriesAMarkKeepsIt) {
  BoardFixture f(Running(FixtureSystems::Settling));
  f.Build(Grid({"R"}));
  f.world.Add(f.At(0, 0), AddBoosterData{7, MoveDirection::DiagonalLeft});
  f.Enable({f.gravity});
  f.world.CreateFrom(ApplyGravityData{3, 0, MoveDirection::Vertical});
  f.Step();
  EXPECT_EQ(f.Get<AddBoosterData>(0, 0)->MatchSize, 7);
}

TEST(Gravity, WithoutABoardTheRequestIsDroppedAndTheFailureLogged) {
  BoardFixture f(Running(FixtureSystems::Settling));  // never built
  f.Enable({f.gravity});
  fw::log::ClearTail();
  f.world.CreateFrom(ApplyGravityData{});
  f.Step();
  EXPECT_EQ(f.Count<ApplyGravityData>(), 0);
  EXPECT_EQ(f.Count<FillEmptySlotsData>(), 0);
  EXPECT_TRUE(fw::log::TailContains("Update GravitySystem: board array", fw::log::Level::Error));
}

TEST(Gravity, ASideSearchThatRunsOutCountsOneStepPerTryAfterTheFirst) {
  // Column 1 capped by a stone with holes either side: three rows examined
  // (count 3), then the tries at the cap's row (3), again (4) and the row
  // below (5). The count decides between two side candidates further out,
  // so one step too many swaps which fruit slides in.
  BoardFixture f(Running(FixtureSystems::Settling));
  f.Build(Grid({"# S1 #", "# .  #", "# .  #"}));
  ApplyGravityJob job;
  job.Tiles = &f.board->TileEntities;
  job.World = &f.world;
  job.Width = 3;
  job.Height = 3;
  EXPECT_EQ(job.FindTileForEmptySlot(1, 2, 0), std::make_pair(-1, 5));
  EXPECT_EQ(job.FindTileForEmptySlot(1, 1, 0), std::make_pair(-1, 3)) << "one row examined, one try at the cap";
}

}  // namespace
}  // namespace game::test
