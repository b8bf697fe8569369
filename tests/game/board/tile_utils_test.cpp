#include "game/board/TileUtils.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "game/board/chain_fixture.h"
#include "game/model/Events.h"
#include "game/model/WorldTransform.h"

namespace game::test {
namespace {

using fw::ecs::Entity;

struct DestroyCase {
  const char* name;
  std::vector<std::string> rows;
  std::vector<int> indices;
  bool isBooster;
  std::vector<std::string> after;
  std::vector<BlockerType> blockerEvents;
  std::vector<std::string> sounds;
};

// Which blockers a hit damages, and how far: one case per rule.
TEST(TileUtils, DestroyTilesDamagesTheRightBlockersOnce) {
  const DestroyCase cases[] = {
      {"chain beside a Stone3 weakens it one level",
       {"C0 C0 C0", "B5 C1 C1"},
       {0, 1, 2},
       false,
       {". . .", "B3 C1 C1"},
       {BlockerType::Stone3},
       {"TileMatch"}},
      {"three chain cells touching one wood remove it once",
       {"C1 C0 C1", "C0 B2 C0"},
       {1, 3, 5},
       false,
       {"C1 . C1", ". . ."},
       {BlockerType::Wood},
       {"Wood", "TileMatch"}},
      {"a stone diagonal to the chain is not touched",
       {"C0 C1", "C1 B1"},
       {0},
       false,
       {". C1", "C1 B1"},
       {},
       {"TileMatch"}},
      {"a booster line turns a jam into a fruit",
       {"C0 B7 C0"},
       {0, 1, 2},
       true,
       {". C4 ."},
       {BlockerType::Jam},
       {"Jelly", "TileMatch"}},
      {"a booster only damages blockers on its line, not beside it",
       {"C0 B1", "B5 C0"},
       {0},
       true,
       {". B1", "B5 C0"},
       {},
       {"TileMatch"}},
      {"a caged fruit's Block mark is never damage: the cage stays beside a chain",
       {"C0 C0/8"},
       {0},
       false,
       {". C0/Cage"},
       {},
       {"TileMatch"}},
      {"a booster line over a caged fruit takes the cage, not a blocker level",
       {"C0/8 C1"},
       {0},
       true,
       {"C0 C1"},
       {},
       {"TileMatch"}},
      {"a collectible in the area stays", {"C0 K0 C0"}, {0, 1, 2}, false, {". K0 ."}, {}, {"TileMatch"}},
  };
  for (const DestroyCase& c : cases) {
    SCOPED_TRACE(c.name);
    ChainFixture f;
    auto& b = f.Start(c.rows, {ColorTileType::Color5});
    TileUtils::DestroyTiles(c.indices, b.TileEntities, b.TileGos, b.Slots, f.particlePools, b.Width, b.Height,
                            c.isBooster);
    EXPECT_EQ(f.Tokens(), c.after);
    std::vector<BlockerType> got;
    for (auto& ev : f.Events<BlockerDestroyedEvent>()) got.push_back(ev.Type);
    EXPECT_EQ(got, c.blockerEvents);
    EXPECT_EQ(f.sounds.Played(), c.sounds);
  }
}

struct BlockerHit {
  BlockerType before;
  const char* after;  // token left in the cell
  std::vector<std::string> sounds;
};

TEST(TileUtils, BlockerDamageTable) {
  const BlockerHit table[] = {
      {BlockerType::Stone3, "B3", {}},     {BlockerType::Stone2, "B1", {}}, {BlockerType::Stone, ".", {"Stone"}},
      {BlockerType::Wood3, "B4", {}},      {BlockerType::Wood2, "B2", {}},  {BlockerType::Wood, ".", {"Wood"}},
      {BlockerType::Jam, "C4", {"Jelly"}},
  };
  for (const BlockerHit& h : table) {
    SCOPED_TRACE(ToString(h.before));
    ChainFixture f;
    auto& b = f.Start({"C0 B" + std::to_string(static_cast<int>(h.before))}, {ColorTileType::Color5});
    fw::Vec3 cell = b.TilePositions[1];
    Translation oldPos = *f.world.TryGet<Translation>(f.At({1, 0}));

    TileUtils::DestroyBlocker(1, b.TileEntities, b.TileGos, f.particlePools);

    EXPECT_EQ(f.Tokens()[0], std::string("C0 ") + h.after);
    EXPECT_EQ(f.sounds.Played(), h.sounds);
    auto events = f.Events<BlockerDestroyedEvent>();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Type, h.before);
    EXPECT_EQ(events[0].pos, cell);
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
    ChainFixture f;
    auto& b = f.Start({"C2/8 C0"});
    Entity fruit = f.At({0, 0});
    ASSERT_NE(f.world.TryGet<BlockerData>(fruit), nullptr);

    TileUtils::DestroyTiles({0}, b.TileEntities, b.TileGos, b.Slots, f.particlePools, b.Width, b.Height, false);
    EXPECT_EQ(f.Tokens()[0], "C2 C0") << "the cage goes, the fruit stays";
    EXPECT_EQ(f.At({0, 0}), fruit);
    EXPECT_EQ(f.world.TryGet<BlockerData>(fruit), nullptr) << "no longer held in place";
    auto slots = f.Events<SlotDestroyedEvent>();
    ASSERT_EQ(slots.size(), 1u);
    EXPECT_EQ(slots[0].Type, SlotType::Cage);
    EXPECT_EQ(f.Count<TileDestroyedEvent>(), 0u);
  }
  {
    // A cell listed twice is hit twice in one call.
    ChainFixture f;
    auto& b = f.Start({"C2/8 C0"});
    TileUtils::DestroyTiles({0, 0}, b.TileEntities, b.TileGos, b.Slots, f.particlePools, b.Width, b.Height, true);
    EXPECT_EQ(f.Tokens()[0], ". C0");
    auto tiles = f.Events<TileDestroyedEvent>();
    ASSERT_EQ(tiles.size(), 1u);
    EXPECT_EQ(tiles[0].Type, ColorTileType::Color3);
    EXPECT_EQ(f.Events<SlotDestroyedEvent>().size(), 1u);
  }
}

TEST(TileUtils, FruitOnIce3LeavesIce2Behind) {
  ChainFixture f;
  fw::log::ClearTail();
  auto& b = f.Start({"C1/5 C0"});
  ASSERT_NE(b.Slots[0], nullptr);
  fw::Vec3 cell = b.TilePositions[0];

  TileUtils::DestroyTiles({0}, b.TileEntities, b.TileGos, b.Slots, f.particlePools, b.Width, b.Height, false);

  EXPECT_EQ(f.Tokens()[0], ". C0");
  ASSERT_EQ(f.Events<TileDestroyedEvent>().size(), 1u);
  auto slots = f.Events<SlotDestroyedEvent>();
  ASSERT_EQ(slots.size(), 1u);
  EXPECT_EQ(slots[0].Type, SlotType::Ice3);
  EXPECT_EQ(slots[0].pos, cell);
  ASSERT_NE(b.Slots[0], nullptr);
  EXPECT_EQ(b.Slots[0]->GetComponent<Slot>()->Type, SlotType::Ice2);
  EXPECT_EQ(b.Slots[0]->WorldPosition(), cell);
  EXPECT_TRUE(fw::log::TailContains("Destroy slot Ice3"));
  EXPECT_EQ(f.sounds.Played(), std::vector<std::string>{"TileMatch"});
}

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
    ChainFixture f;
    auto& b = f.Start({"C0/" + std::to_string(static_cast<int>(r.before))});
    ASSERT_NE(b.Slots[0], nullptr);
    TileUtils::DestroySlot(0, b.Slots[0], b.Slots, f.particlePools);
    if (r.after == SlotType::Normal) {
      EXPECT_EQ(b.Slots[0], nullptr);
    } else {
      ASSERT_NE(b.Slots[0], nullptr);
      EXPECT_EQ(b.Slots[0]->GetComponent<Slot>()->Type, r.after);
    }
    EXPECT_EQ(f.Events<SlotDestroyedEvent>().size(), 1u);
    EXPECT_EQ(f.sounds.Played(), r.sounds);
    EXPECT_EQ(f.Tokens()[0], "C0") << "the fruit is not the slot's to remove";
  }
}

TEST(TileUtils, OnlyTheCrusherRuleCollectsACollectible) {
  ChainFixture f;
  auto& b = f.Start({"C0 K1"});
  TileUtils::DestroyTile(1, b.TileEntities, b.TileGos, b.Slots, f.particlePools, false);
  EXPECT_EQ(f.Tokens()[0], "C0 K1");
  TileUtils::DestroyTile(1, b.TileEntities, b.TileGos, b.Slots, f.particlePools, true);
  EXPECT_EQ(f.Tokens()[0], "C0 .");
  auto got = f.Events<CollectibleCollectedEvent>();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].Type, CollectibleType::Cupcake);
  EXPECT_EQ(b.TileGos[1], nullptr);
}

TEST(TileUtils, NeighboursComeInFixedOrderAndSkipOnlyEmptyCells) {
  ChainFixture f;
  auto& b = f.Start({"C0 # C0", ". C0 C0", "C0 C0 C0"});
  EXPECT_EQ(TileUtils::GetNeighbours(4, b.TileEntities, 3, 3, true), (std::vector<int>{1, 7, 5, 0, 2, 6, 8}))
      << "up (a hole counts), down, right, then the diagonals; the empty left cell is left out";
  EXPECT_EQ(TileUtils::GetNeighbours(4, b.TileEntities, 3, 3, false), (std::vector<int>{1, 7, 5}));
  EXPECT_EQ(TileUtils::GetNeighbours(0, b.TileEntities, 3, 3, true), (std::vector<int>{1, 4}));
  EXPECT_EQ(TileUtils::GetNeighbours(8, b.TileEntities, 3, 3, true), (std::vector<int>{5, 7, 4}));
}

}  // namespace
}  // namespace game::test
