// The refill drops new fruit into what gravity left empty and asks for one
// more settle until it places nothing; blocker conversion pins fruit in
// blocking slots.
#include <gtest/gtest.h>

#include <set>

#include "engine/base/log.h"
#include "engine/scene/sprite_renderer.h"
#include "game/board/BoardFixture.h"

namespace game::test {
namespace {

// Adds one for a line that holds the needle and zero otherwise, so a line counts once even if the
// text occurs in it twice. The log tail is shared state: a test that wants an exact count clears
// it first.
int CountLogLines(const std::string& needle) {
  int n = 0;
  for (const auto& line : fw::log::Tail()) n += line.text.find(needle) != std::string::npos;
  return n;
}

using EntityId = std::pair<uint32_t, uint32_t>;

// An entity is identified by index and version together, so a new entity that reuses the index of
// a destroyed one still shows up as different. Empty cells hold a null entity and are left out.
std::set<EntityId> EntityIds(BoardFixture& f) {
  std::set<EntityId> ids;
  for (fw::ecs::Entity e : f.board->TileEntities)
    if (!e.IsNull()) ids.insert({e.Index, e.Version});
  return ids;
}

// Nothing can drop past the stone into (1,1), so the top fruit of the right column slides there
// diagonally. That leaves (2,0) as the one cell open from above, and the refill has one fruit to
// place.
TEST(Refill, AColumnCappedByStoneGetsNothingNewAndIsFilledFromTheSide) {
  BoardFixture f(Running(FixtureSystems::Settling));
  f.Build(Grid({"R S1 Y", "R .  Y"}));
  fw::ecs::Entity stone = f.At(1, 0), rightTop = f.At(2, 0);
  // Taken before the systems run, so the later comparison can tell placed fruit from fruit that
  // only moved.
  std::set<EntityId> before = EntityIds(f);
  f.Enable({f.gravity, f.fill});
  f.world.CreateFrom(ApplyGravityData{});
  f.Run(0.2f);

  EXPECT_EQ(f.At(1, 0), stone);
  EXPECT_EQ(f.At(1, 1), rightTop);  // slid in under the stone
  // Exactly one new fruit, in the right column's top cell.
  std::vector<EntityId> added;
  for (const EntityId& id : EntityIds(f))
    if (!before.count(id)) added.push_back(id);
  ASSERT_EQ(added.size(), 1u);
  ASSERT_NE(f.Get<TileData>(2, 0), nullptr);
  EXPECT_TRUE(f.world.Has<GravityTag>(f.At(2, 0)));
}

// The three empty cells sit above a fruit that already rests on a hole, so gravity moves nothing
// and the refill alone accounts for the result of this one frame.
TEST(Refill, NewTilesOfAColumnStartStackedAboveTheBoardByTheirCount) {
  BoardFixture f(Running(FixtureSystems::Settling));
  f.Build(Grid({".", ".", ".", "O", "#"}));
  f.Enable({f.gravity, f.fill});
  f.world.CreateFrom(ApplyGravityData{});
  f.Step();

  EXPECT_EQ(f.Token(0, 3), "O");
  EXPECT_EQ(f.Token(0, 4), "#");
  for (int y = 0; y < 3; ++y) {
    SCOPED_TRACE(y);
    fw::ecs::Entity e = f.At(0, y);
    ASSERT_TRUE(f.world.Exists(e));
    fw::scene::GameObject* view = f.board->TileGos[f.Index(0, y)];
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TileUtils::EntityOf(view), e);
    const fw::Vec3 cell = f.board->TilePositions[f.Index(0, y)];
    const float h = view->GetComponent<fw::scene::SpriteRenderer>()->BoundsSize().y;
    // The offset is the number of new tiles in the column, the same for each of them. The tile for
    // row 0 starts three sprite heights above row 0 and the tile for row 2 three above row 2, so
    // they keep their spacing while they fall.
    EXPECT_FLOAT_EQ(view->transform.position.y, cell.y + 3 * h);
    EXPECT_FLOAT_EQ(view->transform.position.x, cell.x);
    // The entity's data names the destination at once; only the view starts higher up and has to
    // catch up.
    const Translation& t = f.world.Get<Translation>(e);
    EXPECT_FLOAT_EQ(t.x, cell.x);
    EXPECT_FLOAT_EQ(t.y, cell.y);
    EXPECT_EQ(f.world.Get<TilePosition>(e), (TilePosition{0, y}));
    EXPECT_TRUE(f.world.Has<GravityTag>(e));
    EXPECT_TRUE(f.world.Has<LocalToWorld>(e));
  }
}

TEST(Refill, TheNewTileInTheAnchorCellCarriesTheBoosterMark) {
  BoardFixture f(Running(FixtureSystems::Settling));
  f.Build(Grid({".", ".", "."}));
  f.Enable({f.gravity, f.fill});
  // The request carries a match of 5 anchored at cell index 2. The board is one cell wide, so that
  // is (0,2), and the refill must pass size and direction on to the tile it puts there and to no
  // other.
  f.world.CreateFrom(ApplyGravityData{5, 2, MoveDirection::DiagonalRight});
  f.Step();

  const AddBoosterData* mark = f.Get<AddBoosterData>(0, 2);
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->MatchSize, 5);
  EXPECT_EQ(mark->MatchDirection, MoveDirection::DiagonalRight);
  EXPECT_EQ(f.Get<AddBoosterData>(0, 1), nullptr);
}

TEST(Refill, TheSettleLoopEndsWhenARefillPlacesNothing) {
  BoardFixture f(Running(FixtureSystems::Settling));
  f.Build(Grid({"R S1 Y", "R .  Y"}));
  f.Enable({f.gravity, f.fill});
  fw::log::ClearTail();
  f.world.CreateFrom(ApplyGravityData{});
  std::vector<bool> asked;
  for (int i = 0; i < 5; ++i) {
    f.Step();
    asked.push_back(f.Count<ApplyGravityData>() > 0);
  }
  // In the first frame the fruit slides, the refill fills (2,0) and asks for another settle. In
  // the second, gravity runs again, the refill finds nothing to place and leaves no request, so
  // gravity stays idle from then on: two log lines in five frames.
  EXPECT_EQ(asked, (std::vector<bool>{true, false, false, false, false}));
  EXPECT_EQ(CountLogLines("Update GravitySystem"), 2);
  EXPECT_EQ(f.Count<FillEmptySlotsData>(), 0);
}

TEST(Refill, AFullBoardPlacesNothing) {
  BoardFixture f(Running(FixtureSystems::Settling));
  f.Build(Grid({"R O", "Y G"}));
  f.fill->Initialize();
  // Called directly, without a frame, because the return value is what tells whether anything was
  // placed.
  EXPECT_FALSE(f.fill->CreateNewTilesInEmptySlots(FillEmptySlotsData{}));
}

TEST(BlockConvert, FruitComingToStandInABlockingSlotIsPinned) {
  BoardFixture f(Running(FixtureSystems::Settling, {SlotType::Ice}));
  f.Build(Grid({"O", "R/i1"}));
  f.Enable({f.blockConvert});
  f.Step();
  EXPECT_EQ(f.Rows(), Grid({"O", "R/i1"}));
  EXPECT_NE(f.Get<BlockerData>(0, 1), nullptr) << "held in place";

  // The pinned fruit goes; the one above falls into the blocking slot.
  TileUtils::ReturnToPool(f.board->TileGos[1]);
  // Both the view and the entity reference have to go, or the cell would not count as empty. Index
  // 1 is (0,1) on this one-wide board.
  f.board->TileEntities[1] = fw::ecs::Entity::Null();
  f.Enable({f.gravity});
  f.world.CreateFrom(ApplyGravityData{});
  f.Step();
  // The refill is not switched on, so the top cell stays empty. The fruit that fell is pinned
  // within the same frame.
  EXPECT_EQ(f.Rows(), Grid({".", "O/i1"}));
  EXPECT_EQ(f.Get<BlockerData>(0, 1)->Type, BlockerType::Block);
}

TEST(BlockConvert, ASlotNamingACellOffTheBoardIsReportedOnce) {
  BoardFixture f(Running(FixtureSystems::Settling));
  f.Build(Grid({"R"}));
  f.Enable({f.blockConvert});
  fw::log::ClearTail();
  f.world.CreateFrom(BlockSlotData{99});
  f.Step();
  f.Step();
  // The request names cell 99 on a board of one cell. Two frames run but a single line is logged,
  // so the bad request is not reported again in each frame.
  EXPECT_EQ(CountLogLines("BlockConvertSystem: blocking slot names cell 99"), 1);
  EXPECT_EQ(f.Get<BlockerData>(0, 0), nullptr);
}

}  // namespace
}  // namespace game::test
