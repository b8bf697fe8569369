/*
 * Checks how views move between a pool and the board: made when the stack is empty, given a fresh
 * entity when taken, stripped of it when returned. The ObjectPool tests use PoolFixture's own bare
 * template. The TilePools tests go on to lookup by kind and to the order of random colours, which
 * is kept in preferences as a count and one key per position. Store and Stored write and read that
 * list around TilePools::Initialize, so a test can plant an order before the call and compare it
 * afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "engine/scene/entity_bridge.h"
#include "engine/store/prefs.h"
#include "game/board/BoardFixture.h"
#include "game/board/Views.h"
#include "game/model/Components.h"
#include "game/model/PrefKeys.h"

namespace game::test {
namespace {

using fw::scene::EntityBridge;
using fw::scene::GameObject;

// A pool of plain fruit views in the fixture's scene.
struct PoolFixture : BoardFixture {
  PoolFixture() : BoardFixture(Running(FixtureSystems::Creation)) {
    // A taken view's new entity starts from these values, so a test that alters the entity can see
    // them come back.
    templ.AddComponent<EntityBridge>()->With(TileData{ColorTileType::Color2, VinesCageType::None});
    pool = scene.Create("TestPool")->AddComponent<ObjectPool>(&templ, 0);
  }
  fw::ecs::Entity EntityOf(GameObject* v) { return v->GetComponent<EntityBridge>()->GetEntity(); }

  // The pool clones through a pointer to this object, so a component added before the first
  // GetObject appears on the views it makes.
  GameObject templ{"Fruit"};
  ObjectPool* pool = nullptr;
};

TEST(ObjectPool, MakesWhenEmptyAndReusesWhatComesBack) {
  PoolFixture f;
  GameObject* a = f.pool->GetObject();
  EXPECT_EQ(f.pool->MadeCount(), 1u);
  EXPECT_TRUE(a->ActiveSelf());
  EXPECT_EQ(a->GetComponent<PooledObject>()->Pool, f.pool);
  fw::ecs::Entity first = f.EntityOf(a);
  ASSERT_TRUE(f.world.Exists(first));
  // The entity is altered in two ways, a changed value and an added component; both have to be
  // gone after reuse.
  f.world.Get<TileData>(first).VinesType = VinesCageType::Jelly;
  f.world.Add(first, GravityTag{});

  f.pool->ReturnObject(a);
  EXPECT_FALSE(a->ActiveSelf());
  EXPECT_FALSE(f.world.Exists(first)) << "returning destroys the entity";
  // A second return has to be ignored; stacking the view twice would later hand one object to two
  // owners.
  f.pool->ReturnObject(a);
  EXPECT_EQ(f.pool->InactiveCount(), 1u) << "returned twice, stacked once";

  GameObject* again = f.pool->GetObject();
  EXPECT_EQ(again, a);
  EXPECT_EQ(f.pool->MadeCount(), 1u);
  fw::ecs::Entity fresh = f.EntityOf(again);
  EXPECT_EQ(f.world.Get<TileData>(fresh).VinesType, VinesCageType::None) << "the template's values come back";
  EXPECT_FALSE(f.world.Has<GravityTag>(fresh));
}

TEST(ObjectPool, WarmUpResetAndStrangers) {
  PoolFixture f;
  f.pool->InitialSize = 3;
  const size_t entities = f.world.Count();
  f.pool->Initialize();
  EXPECT_EQ(f.pool->InactiveCount(), 3u);
  EXPECT_EQ(f.world.Count(), entities) << "warm views have no entity";

  std::vector<GameObject*> taken;
  for (int i = 0; i < 5; ++i) taken.push_back(f.pool->GetObject());
  EXPECT_EQ(f.pool->MadeCount(), 5u);
  EXPECT_EQ(f.pool->ActiveCount(), 5u);
  // Leaves Reset with four active views and one already stacked, which must end as five and not
  // six.
  f.pool->ReturnObject(taken[0]);
  f.pool->Reset();
  EXPECT_EQ(f.pool->ActiveCount(), 0u);
  EXPECT_EQ(f.pool->InactiveCount(), 5u);
  EXPECT_EQ(f.world.Count(), entities);

  // A view no pool made is left alone.
  GameObject* stranger = f.scene.Create("Stranger");
  f.pool->ReturnObject(stranger);
  EXPECT_TRUE(stranger->ActiveSelf());
  EXPECT_EQ(f.pool->InactiveCount(), 5u);
}

TEST(ObjectPool, AutoKillReturnsAfterItsDelay) {
  PoolFixture f;
  f.templ.AddComponent<AutoKillPooled>(0.5f);
  GameObject* fx = f.pool->GetObject();
  f.scene.Update(0.3f);
  EXPECT_TRUE(fx->ActiveSelf());
  f.scene.Update(0.3f);
  EXPECT_FALSE(fx->ActiveSelf());
  EXPECT_EQ(f.pool->InactiveCount(), 1u);
  // Taken again, the clock starts over.
  f.pool->GetObject();
  // The view had run for 0.6 seconds before its return; a clock that kept that time would end it
  // again at once.
  f.scene.Update(0.3f);
  EXPECT_TRUE(fx->ActiveSelf());
}

ColorTileType FruitColour(BoardFixture& f, GameObject* view) {
  return f.world.Get<TileData>(view->GetComponent<EntityBridge>()->GetEntity()).Type;
}

// Numbers are zero-based enum values, so 3 means Color4. Keys beyond the new count are not removed
// here.
void Store(const std::vector<int>& colours) {
  fw::Prefs().SetInt(NumAvailableColorsKey, static_cast<int>(colours.size()));
  for (size_t i = 0; i < colours.size(); ++i) fw::Prefs().SetInt(AvailableColorKey(static_cast<int>(i)), colours[i]);
}

std::vector<int> Stored() {
  std::vector<int> out;
  for (int i = 0; i < fw::Prefs().GetInt(NumAvailableColorsKey); ++i)
    out.push_back(fw::Prefs().GetInt(AvailableColorKey(i)));
  return out;
}

// The stored list holds exactly the level's colours, so Initialize keeps it. RandomColor1 reads
// position 0, and numbers past the end wrap round.
TEST(TilePools, StoredColourOrderMapsRandomColours) {
  BoardFixture f(Running(FixtureSystems::Creation));
  LevelData level;
  level.AvailableColors = {ColorTileType::Color1, ColorTileType::Color4, ColorTileType::Color6};
  Store({3, 0, 5});  // Color4, Color1, Color6
  f.tilePools->Initialize(level);
  EXPECT_EQ(FruitColour(f, f.tilePools->GetRandomColorTile(RandomColorTileType::RandomColor1)), ColorTileType::Color4);
  EXPECT_EQ(FruitColour(f, f.tilePools->GetRandomColorTile(RandomColorTileType::RandomColor2)), ColorTileType::Color1);
  EXPECT_EQ(FruitColour(f, f.tilePools->GetRandomColorTile(RandomColorTileType::RandomColor5)), ColorTileType::Color1)
      << "4 mod 3 = 1";
  for (int i = 0; i < 10; ++i) {
    ColorTileType c = FruitColour(f, f.tilePools->GetRandomColorTile());
    EXPECT_TRUE(c == ColorTileType::Color1 || c == ColorTileType::Color4 || c == ColorTileType::Color6);
  }
  EXPECT_EQ(Stored(), (std::vector<int>{3, 0, 5}));
}

TEST(TilePools, ColourOrderThatDoesNotFitTheLevelIsRedrawn) {
  struct Case {
    const char* name;
    std::vector<int> stored;  // empty: nothing stored
  };
  // A stored list fits only when it holds each of the level's colours once. The repeat has the
  // right length and no foreign colour, so neither a count nor a membership test would reject it.
  const Case cases[] = {
      {"absent", {}},
      {"other colours", {1, 2, 4, 0}},
      {"one short", {3, 0}},
      {"a repeat", {3, 3, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BoardFixture f(Running(FixtureSystems::Creation));
    LevelData level;
    level.AvailableColors = {ColorTileType::Color1, ColorTileType::Color4, ColorTileType::Color6};
    const auto authored = level.AvailableColors;
    if (!c.stored.empty()) Store(c.stored);
    f.tilePools->Initialize(level);
    EXPECT_EQ(level.AvailableColors, authored) << "the shared description is not shuffled";
    // The pools follow the stored order, which is an order of the level's colours.
    std::vector<int> stored = Stored();
    ASSERT_EQ(stored.size(), 3u);
    // Matters for the row that stored four entries: the key at position 3 must be erased when a
    // shorter order is written.
    EXPECT_FALSE(fw::Prefs().HasKey(AvailableColorKey(3)));
    std::vector<int> sorted = stored;
    std::sort(sorted.begin(), sorted.end());
    // Sorted first, because the new order is random; 0, 3 and 5 are Color1, Color4 and Color6.
    EXPECT_EQ(sorted, (std::vector<int>{0, 3, 5}));
    const auto& pools = f.tilePools->RandomizedColorTilePools();
    ASSERT_EQ(pools.size(), 3u);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(pools[i], f.tilePools->_dicColorTilePools[static_cast<ColorTileType>(stored[i])]);
  }
}

TEST(TilePools, MissingKindsAndFirstEntryWins) {
  BoardFixture f(Running(FixtureSystems::Creation));
  LevelData empty;
  // No colours means no random pools, so both forms of GetRandomColorTile throw.
  f.tilePools->Initialize(empty);
  EXPECT_THROW(f.tilePools->GetRandomColorTile(), std::exception);
  EXPECT_THROW(f.tilePools->GetRandomColorTile(RandomColorTileType::RandomColor1), std::exception);
  EXPECT_THROW(f.tilePools->GetBlocker(BlockerType::Block), std::exception);
  EXPECT_EQ(f.tilePools->GetSlot(SlotType::Vines), nullptr) << "slots may have no pool";
  EXPECT_NE(f.tilePools->GetSlot(SlotType::Ice), nullptr);

  ObjectPool* first = f.tilePools->_dicColorTilePools[ColorTileType::Color1];
  ObjectPool* second = f.tilePools->_dicColorTilePools[ColorTileType::Color2];
  f.tilePools->_colorTilePools.push_back({ColorTileType::Color1, second});
  // Lookups go through the maps, so the entry pushed onto the list counts only after a rebuild.
  f.tilePools->BuildMaps();
  EXPECT_EQ(f.tilePools->_dicColorTilePools[ColorTileType::Color1], first);
  EXPECT_EQ(FruitColour(f, f.tilePools->GetColorTile(ColorTileType::Color1)), ColorTileType::Color1);
}

TEST(TilePools, TileViewComesBackClean) {
  BoardFixture f(Running(FixtureSystems::Creation));
  GameObject* v = f.tilePools->GetColorTile(ColorTileType::Color3);
  // This pointer stays usable across the return because the pool hands the same view back, which
  // is asserted below.
  Tile* tile = v->GetComponent<Tile>();
  EXPECT_TRUE(tile->AddBooster(BoosterType::Horizontal));
  EXPECT_FALSE(tile->AddBooster(BoosterType::Cross)) << "one booster per tile";
  EXPECT_TRUE(tile->horizontalArrows->ActiveSelf());
  EXPECT_FALSE(tile->verticalArrows->ActiveSelf()) << "the refused booster changed nothing";
  tile->OnVines(f.tilePools->GetCageUI());
  v->transform.scale = {1.4f, 1.4f, 1};

  v->GetComponent<PooledObject>()->Pool->ReturnObject(v);
  GameObject* again = f.tilePools->GetColorTile(ColorTileType::Color3);
  ASSERT_EQ(again, v);
  EXPECT_FALSE(tile->BoosterShown());
  EXPECT_FALSE(tile->HasCovering());
  EXPECT_EQ(v->transform.scale.x, 1.f);
}

TEST(PoolCatalogues, SpritesAndTints) {
  TileSpriteList list;
  // Two entries for one kind: the first wins, and a kind with no entry throws.
  list.slotSprs = {{SlotType::Ice, "ice_a"}, {SlotType::Ice, "ice_b"}};
  EXPECT_EQ(list.GetSlotSpr(SlotType::Ice), "ice_a");
  EXPECT_THROW(list.GetSlotSpr(SlotType::Cage), std::out_of_range);
  EXPECT_THROW(list.GetCollectibleTileSpr(CollectibleType::Donut), std::out_of_range);

  BoardFixture f(Running(FixtureSystems::Creation));
  // Tints are indexed by the enum's number, so Color5 is at 4; 6 is one past Color6 and throws.
  f.particlePools->colors[4] = {0.1f, 0.2f, 0.3f, 1};
  EXPECT_EQ(f.particlePools->GetColorTile(ColorTileType::Color5), (fw::Color{0.1f, 0.2f, 0.3f, 1}));
  EXPECT_THROW(f.particlePools->GetColorTile(static_cast<ColorTileType>(6)), std::out_of_range);
  EXPECT_NE(f.particlePools->GetBlockerParticles(BlockerType::Wood), nullptr);
}

}  // namespace
}  // namespace game::test
