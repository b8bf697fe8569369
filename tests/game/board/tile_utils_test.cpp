/*
 * Hits cells of a built board by calling the tile helpers directly, then reads the outcome back as
 * printed tokens, world events and played sounds. A hit takes one layer: a strong stone, wood or
 * ice gives way to the next weaker one, and the last layer leaves the cell or slot empty. A cage
 * takes the hit in place of its fruit, while ice wears down together with the fruit on it. Events
 * name the type as it was before the hit, not what is left. The helpers change the board's entity,
 * view and slot arrays in place, so each case builds a fresh board.
 */
#include "game/board/TileUtils.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "game/board/BoardFixture.h"
#include "game/model/Events.h"
#include "game/model/WorldTransform.h"

namespace game::test {
namespace {

using fw::ecs::Entity;

// One call to DestroyTiles with the full outcome expected from it. Both boards are written in
// printer tokens, a string per row.
struct DestroyCase {
  const char* name;
  std::vector<std::string> rows;
  // Row by row cell numbers, y * width + x: on a board three wide, 4 is the middle cell of the
  // second row.
  std::vector<int> indices;
  // False is a chain, which also damages blockers sharing an edge with a listed cell. True is a
  // booster, which damages only the blockers on the listed cells themselves.
  bool isBooster;
  std::vector<std::string> after;
  // Types before the hit, so a Stone3 that becomes a Stone2 is listed as Stone3.
  std::vector<BlockerType> blockerEvents;
  std::vector<std::string> sounds;
};

// Which blockers a hit damages, and how far: one case per rule.
TEST(TileUtils, DestroyTilesDamagesTheRightBlockersOnce) {
  // In the wood case the chain cells 1, 3 and 5 lie above, left and right of the wood at 4. The
  // damage is gathered per call, so the wood yields one event and one sound instead of three.
  const DestroyCase cases[] = {
      {"chain beside a Stone3 weakens it one level",
       {"R R R", "S3 O O"},
       {0, 1, 2},
       false,
       {". . .", "S2 O O"},
       {BlockerType::Stone3},
       {"TileMatch"}},
      {"three chain cells touching one wood remove it once",
       {"O R O", "R W1 R"},
       {1, 3, 5},
       false,
       {"O . O", ". . ."},
       {BlockerType::Wood},
       {"Wood", "TileMatch"}},
      {"a stone diagonal to the chain is not touched", {"R O", "O S1"}, {0}, false, {". O", "O S1"}, {}, {"TileMatch"}},
      {"a booster line turns a jam into a fruit",
       {"R J R"},
       {0, 1, 2},
       true,
       {". B ."},
       {BlockerType::Jam},
       {"Jelly", "TileMatch"}},
      {"a booster only damages blockers on its line, not beside it",
       {"R S1", "S3 R"},
       {0},
       true,
       {". S1", "S3 R"},
       {},
       {"TileMatch"}},
      {"a caged fruit's Block mark is never damage: the cage stays beside a chain",
       {"R cR"},
       {0},
       false,
       {". cR"},
       {},
       {"TileMatch"}},
      {"a booster line over a caged fruit takes the cage, not a blocker level",
       {"cR O"},
       {0},
       true,
       {"R O"},
       {},
       {"TileMatch"}},
      {"a collectible in the area stays", {"R C R"}, {0, 1, 2}, false, {". C ."}, {}, {"TileMatch"}},
  };
  for (const DestroyCase& c : cases) {
    SCOPED_TRACE(c.name);
    BoardFixture f(Running(FixtureSystems::Moves));
    // Color5 is the only colour on offer, which makes the fruit left by a jam predictable: it
    // prints as B.
    auto& b = f.Start(c.rows, {ColorTileType::Color5});
    TileUtils::DestroyTiles(c.indices, b.TileEntities, b.TileGos, b.Slots, f.particlePools, b.Width, b.Height,
                            c.isBooster);
    EXPECT_EQ(f.Rows(), c.after);
    std::vector<BlockerType> got;
    for (auto& ev : f.Events<BlockerDestroyedEvent>()) got.push_back(ev.Type);
    EXPECT_EQ(got, c.blockerEvents);
    // The order matters: the blocker's sound comes before TileMatch. TileMatch is heard once per
    // call, however many fruit go, and even when the hit only took a cage.
    EXPECT_EQ(f.sounds->Played(), c.sounds);
  }
}

// The outcome of a single hit on one blocker; a dot as the token means that the cell ends up
// empty.
struct BlockerHit {
  BlockerType before;
  const char* after;  // token left in the cell
  std::vector<std::string> sounds;
};

// Stone and wood step down one level per hit and are silent until the last level breaks. A jam has
// one level and leaves a fruit instead of an empty cell.
TEST(TileUtils, BlockerDamageTable) {
  const BlockerHit table[] = {
      {BlockerType::Stone3, "S2", {}},    {BlockerType::Stone2, "S1", {}}, {BlockerType::Stone, ".", {"Stone"}},
      {BlockerType::Wood3, "W2", {}},     {BlockerType::Wood2, "W1", {}},  {BlockerType::Wood, ".", {"Wood"}},
      {BlockerType::Jam, "B", {"Jelly"}},
  };
  for (const BlockerHit& h : table) {
    SCOPED_TRACE(ToString(h.before));
    BoardFixture f(Running(FixtureSystems::Moves));
    // Indexed by the numeric value of BlockerType, so the order must follow the enum: "S3" stands
    // at 5, which has to be the value of Stone3. Reordering the enum would build the wrong boards.
    static const char* const kBlocker[] = {"X", "S1", "W1", "S2", "W2", "S3", "W3", "J"};
    auto& b = f.Start({std::string("R ") + kBlocker[static_cast<int>(h.before)]}, {ColorTileType::Color5});
    fw::Vec3 cell = b.TilePositions[1];
    // Copied before the hit, because the blocker's entity and its components may be gone
    // afterwards.
    Translation oldPos = *f.world.TryGet<Translation>(f.At({1, 0}));

    TileUtils::DestroyBlocker(1, b.TileEntities, b.TileGos, f.particlePools);

    EXPECT_EQ(f.Rows()[0], std::string("R ") + h.after);
    EXPECT_EQ(f.sounds->Played(), h.sounds);
    auto events = f.Events<BlockerDestroyedEvent>();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Type, h.before);
    EXPECT_EQ(events[0].pos, cell);
    // A last level has no replacement, so the checks below do not apply. A jam does go on to them,
    // since its fruit takes the cell.
    if (std::string(h.after) == ".") {
      EXPECT_EQ(b.TileGos[1], nullptr);
      continue;
    }
    // The replacement takes over the old one's cell and place.
    Entity n = f.At({1, 0});
    ASSERT_TRUE(f.world.Exists(n));
    EXPECT_EQ(TileUtils::EntityOf(b.TileGos[1]), n);
    EXPECT_EQ(*f.world.TryGet<TilePosition>(n), (TilePosition{1, 0}));
    EXPECT_FLOAT_EQ(f.world.TryGet<Translation>(n)->x, oldPos.x);
    EXPECT_NE(f.world.TryGet<LocalToWorld>(n), nullptr);
    EXPECT_EQ(b.TileGos[1]->WorldPosition(), cell);
  }
}

TEST(TileUtils, CagedFruitLosesItsCageThenLeavesOnTheSecondHit) {
  {
    BoardFixture f(Running(FixtureSystems::Moves));
    auto& b = f.Start({"cY R"});
    Entity fruit = f.At({0, 0});
    ASSERT_NE(f.world.TryGet<BlockerData>(fruit), nullptr);

    TileUtils::DestroyTiles({0}, b.TileEntities, b.TileGos, b.Slots, f.particlePools, b.Width, b.Height, false);
    EXPECT_EQ(f.Rows()[0], "Y R") << "the cage goes, the fruit stays";
    // The very same entity is left in the cell; freeing a fruit does not create it anew.
    EXPECT_EQ(f.At({0, 0}), fruit);
    EXPECT_EQ(f.world.TryGet<BlockerData>(fruit), nullptr) << "no longer held in place";
    auto slots = f.Events<SlotDestroyedEvent>();
    ASSERT_EQ(slots.size(), 1u);
    EXPECT_EQ(slots[0].Type, SlotType::Cage);
    // Goals count fruit by this event, so taking off a cage must not send one.
    EXPECT_EQ(f.Count<TileDestroyedEvent>(), 0u);
  }
  {
    // A cell listed twice is hit twice in one call.
    BoardFixture f(Running(FixtureSystems::Moves));
    auto& b = f.Start({"cY R"});
    // Repeated indices are not merged: the first 0 takes the cage, the second destroys the freed
    // fruit. That gives one slot event and one tile event.
    TileUtils::DestroyTiles({0, 0}, b.TileEntities, b.TileGos, b.Slots, f.particlePools, b.Width, b.Height, true);
    EXPECT_EQ(f.Rows()[0], ". R");
    auto tiles = f.Events<TileDestroyedEvent>();
    ASSERT_EQ(tiles.size(), 1u);
    EXPECT_EQ(tiles[0].Type, ColorTileType::Color3);
    EXPECT_EQ(f.Events<SlotDestroyedEvent>().size(), 1u);
  }
}

// Unlike a cage, ice does not shield its fruit. One hit destroys the fruit and also takes the ice
// from level 3 to 2.
TEST(TileUtils, FruitOnIce3LeavesIce2Behind) {
  BoardFixture f(Running(FixtureSystems::Moves));
  fw::log::ClearTail();
  auto& b = f.Start({"O/i3 R"});
  ASSERT_NE(b.Slots[0], nullptr);
  fw::Vec3 cell = b.TilePositions[0];

  TileUtils::DestroyTiles({0}, b.TileEntities, b.TileGos, b.Slots, f.particlePools, b.Width, b.Height, false);

  EXPECT_EQ(f.Rows()[0], "./i2 R");
  ASSERT_EQ(f.Events<TileDestroyedEvent>().size(), 1u);
  auto slots = f.Events<SlotDestroyedEvent>();
  ASSERT_EQ(slots.size(), 1u);
  EXPECT_EQ(slots[0].Type, SlotType::Ice3);
  EXPECT_EQ(slots[0].pos, cell);
  ASSERT_NE(b.Slots[0], nullptr);
  EXPECT_EQ(b.Slots[0]->GetComponent<Slot>()->Type, SlotType::Ice2);
  EXPECT_EQ(b.Slots[0]->WorldPosition(), cell);
  EXPECT_TRUE(fw::log::TailContains("Destroy slot Ice3"));
  // The ice makes no sound here because a layer is left; its own sound belongs to the last one.
  EXPECT_EQ(f.sounds->Played(), std::vector<std::string>{"TileMatch"});
}

// Ice steps down through its levels and sounds only when the last is gone. Jelly2 does not step
// down to a weaker jelly: one hit clears the slot, silently.
TEST(TileUtils, SlotLayersComeOffOneAtATime) {
  struct Row {
    SlotType before;
    SlotType after;  // Normal: gone
    std::vector<std::string> sounds;
  };
  const Row table[] = {{SlotType::Ice3, SlotType::Ice2, {}},
                       {SlotType::Ice2, SlotType::Ice, {}},
                       {SlotType::Ice, SlotType::Normal, {"Ice"}},
                       {SlotType::Jelly2, SlotType::Normal, {}}};
  for (const Row& r : table) {
    SCOPED_TRACE(ToString(r.before));
    BoardFixture f(Running(FixtureSystems::Moves));
    // The "s" token picks a slot type by its enum number, which lets one loop build each row of
    // the table.
    auto& b = f.Start({"R/s" + std::to_string(static_cast<int>(r.before))});
    ASSERT_NE(b.Slots[0], nullptr);
    TileUtils::DestroySlot(0, b.Slots[0], b.Slots, f.particlePools);
    // A cleared slot is a null entry in the array, not a slot object of type Normal.
    if (r.after == SlotType::Normal) {
      EXPECT_EQ(b.Slots[0], nullptr);
    } else {
      ASSERT_NE(b.Slots[0], nullptr);
      EXPECT_EQ(b.Slots[0]->GetComponent<Slot>()->Type, r.after);
    }
    EXPECT_EQ(f.Events<SlotDestroyedEvent>().size(), 1u);
    EXPECT_EQ(f.sounds->Played(), r.sounds);
    const std::string cell = f.Rows()[0];
    // Keeps what stands before the slash, so "R/i2" gives "R". Without a slot there is no slash,
    // find returns npos and substr keeps the whole string.
    EXPECT_EQ(cell.substr(0, cell.find('/')), "R") << "the fruit is not the slot's to remove";
  }
}

// The last argument decides: with false the hit leaves the collectible where it is, with true it
// is removed and reported as collected.
TEST(TileUtils, OnlyTheCrusherRuleCollectsACollectible) {
  BoardFixture f(Running(FixtureSystems::Moves));
  auto& b = f.Start({"R K"});
  TileUtils::DestroyTile(1, b.TileEntities, b.TileGos, b.Slots, f.particlePools, false);
  EXPECT_EQ(f.Rows()[0], "R K");
  TileUtils::DestroyTile(1, b.TileEntities, b.TileGos, b.Slots, f.particlePools, true);
  EXPECT_EQ(f.Rows()[0], "R .");
  auto got = f.Events<CollectibleCollectedEvent>();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].Type, CollectibleType::Cupcake);
  EXPECT_EQ(b.TileGos[1], nullptr);
}

// Results are compared as ordered lists, so a change in the order of directions fails here even if
// the same cells are found.
TEST(TileUtils, NeighboursComeInFixedOrderAndSkipOnlyEmptyCells) {
  BoardFixture f(Running(FixtureSystems::Moves));
  auto& b = f.Start({"R # R", ". R R", "R R R"});
  EXPECT_EQ(TileUtils::GetNeighbours(4, b.TileEntities, 3, 3, true), (std::vector<int>{1, 7, 5, 0, 2, 6, 8}))
      << "up (a hole counts), down, right, then the diagonals; the empty left cell is left out";
  EXPECT_EQ(TileUtils::GetNeighbours(4, b.TileEntities, 3, 3, false), (std::vector<int>{1, 7, 5}));
  // In the corner, cells off the board are dropped, and so is the empty cell 3 below. What remains
  // is 1 to the right and the diagonal 4.
  EXPECT_EQ(TileUtils::GetNeighbours(0, b.TileEntities, 3, 3, true), (std::vector<int>{1, 4}));
  EXPECT_EQ(TileUtils::GetNeighbours(8, b.TileEntities, 3, 3, true), (std::vector<int>{5, 7, 4}));
}

}  // namespace
}  // namespace game::test
