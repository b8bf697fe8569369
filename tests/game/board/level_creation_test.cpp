/*
 * Builds small boards from text grids and checks what level creation leaves behind: views, their
 * entities, covers, pool counts and the first match event. Most tests call Build on a BoardFixture
 * and then read the flat cell arrays, where a cell sits at y * width + x. LevelCreationEvents
 * instead writes level files, posts CreateLevelEvent into the world and runs frames, so that the
 * systems load and build the level. The jelly tests turn a board back into text with JellyGrid and
 * compare it before and after a spread.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/entity_bridge.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/board/BoardFixture.h"
#include "game/board/UpdateRemainingMovesUiSystem.h"
#include "game/board/Views.h"
#include "game/model/Components.h"
#include "game/model/Events.h"
#include "game/model/WorldTransform.h"
#include "game/temp_assets.h"

namespace game::test {
namespace {

using fw::ecs::Entity;
using fw::scene::GameObject;

Entity ViewEntity(const GameObject* view) {
  auto* b = view ? view->GetComponent<fw::scene::EntityBridge>() : nullptr;
  return b ? b->GetEntity() : Entity::Null();
}

TEST(LevelCreation, EachCellKindGetsItsViewAndEntity) {
  BoardFixture f(Running(FixtureSystems::Creation));
  // Indexes 0 to 2 are fruit, hole and empty; 3 to 5 are hole image, stone and collectible.
  auto& b = f.Build({"Y # .", "% S1 C"});
  ASSERT_EQ(b.TileGos.size(), 6u);
  ASSERT_EQ(b.TilePositions.size(), 6u);
  ASSERT_EQ(b.Slots.size(), 6u);

  // Fruit, blocker, collectible, hole image: the cell holds the view's own entity.
  for (auto [x, y] : {std::pair{0, 0}, {0, 1}, {1, 1}, {2, 1}}) {
    SCOPED_TRACE(testing::Message() << "cell " << x << "," << y);
    const int i = y * 3 + x;
    ASSERT_NE(b.TileGos[i], nullptr);
    EXPECT_EQ(f.At(x, y), ViewEntity(b.TileGos[i]));
    ASSERT_NE(f.Get<TilePosition>(x, y), nullptr);
    EXPECT_EQ(*f.Get<TilePosition>(x, y), (TilePosition{x, y}));
    const Translation* t = f.Get<Translation>(x, y);
    ASSERT_NE(t, nullptr);
    EXPECT_FLOAT_EQ(t->x, b.TilePositions[i].x);
    EXPECT_FLOAT_EQ(t->y, b.TilePositions[i].y);
    EXPECT_NE(f.Get<LocalToWorld>(x, y), nullptr);
    EXPECT_FLOAT_EQ(b.TileGos[i]->WorldPosition().x, b.TilePositions[i].x);
  }
  EXPECT_EQ(f.Get<TileData>(0, 0)->Type, ColorTileType::Color3);
  EXPECT_EQ(f.Get<BlockerData>(1, 1)->Type, BlockerType::Stone);
  EXPECT_EQ(f.Get<CollectibleData>(2, 1)->Type, CollectibleType::Cake);
  EXPECT_NE(f.Get<HoleSlotData>(0, 1), nullptr);

  // A hole: an entity with only the hole mark, no view, no background.
  EXPECT_TRUE(f.world.Exists(f.At(1, 0)));
  EXPECT_NE(f.Get<HoleSlotData>(1, 0), nullptr);
  EXPECT_EQ(f.Get<TilePosition>(1, 0), nullptr);
  EXPECT_EQ(b.TileGos[1], nullptr);
  // Six cells less the plain hole make five, so the hole image and the empty cell both count here.
  EXPECT_EQ(b.Backgrounds.size(), 5u);
  // An empty cell: nothing at all.
  EXPECT_TRUE(f.At(2, 0).IsNull());
  EXPECT_EQ(b.TileGos[2], nullptr);
}

TEST(LevelCreation, OneCellBoardHasNoSpread) {
  BoardFixture f(Running(FixtureSystems::Creation));
  auto& b = f.Build({"R"});
  EXPECT_EQ(b.totalWidth, 0);
  EXPECT_EQ(b.totalHeight, 0);
  EXPECT_EQ(b.TileEntities.Length(), 1);
}

// Initialize takes a fruit from the Color1 pool, reads its sprite size and returns it, so the
// template has to be swapped before that call.
TEST(LevelCreation, PitchIsMeasuredFromTheFirstColourTile) {
  BoardFixture f(Running(FixtureSystems::Creation));
  // A fruit drawn twice as large makes a board twice as wide.
  ObjectPool* pool = f.tilePools->_dicColorTilePools[ColorTileType::Color1];
  // The pool receives a bare pointer below, so big must stay in scope while the pool can still
  // clone from it.
  auto big = pool->Template->Clone();
  big->GetComponent<fw::scene::SpriteRenderer>()->size = {2, 1.5f};
  pool->Template = big.get();
  f.board->Initialize();
  EXPECT_FLOAT_EQ(f.board->GetSpriteWidth(), 2.f);
  EXPECT_FLOAT_EQ(f.board->GetSpriteHeight(), 1.5f);
  EXPECT_FLOAT_EQ(f.board->spriteHalfWidth, 1.f);
  EXPECT_EQ(pool->ActiveCount(), 0u) << "the measured tile goes back to its pool";
  EXPECT_EQ(f.board->mainCamera, f.camera);
  EXPECT_TRUE(f.board->Enabled);
}

struct CoverCase {
  const char* cell;
  VinesCageType vines;
  bool blocked;
  bool slotView;  // a slot view of the cell's own kind
  bool covering;  // a covering shown on the fruit
};

// A cover written before the colour and one written after the slash can give the same vines type:
// cR and R/s10 both end as a blocked cage, but the second also has a slot view. Covers that are
// just pictures leave VinesType at None and the cell unblocked.
TEST(LevelCreation, CoversOverFruit) {
  const CoverCase cases[] = {
      {"vR", VinesCageType::Vines, false, false, true},  // vines: no slot pool, covering only
      {"cR", VinesCageType::Cage, true, false, true},
      {"R/s10", VinesCageType::Cage, true, true, true},  // ice cage
      {"jR", VinesCageType::Jelly, true, false, true},
      {"R/s15", VinesCageType::Jelly, true, true, true},  // ice jelly
      {"R/j2", VinesCageType::None, false, true, false},  // Jelly2 is only a picture
      {"R/j3", VinesCageType::None, false, true, false},  // Jelly3 too
      {"R/i2", VinesCageType::None, false, true, false},  // ice, two layers
  };
  for (const CoverCase& c : cases) {
    SCOPED_TRACE(c.cell);
    BoardFixture f(Running(FixtureSystems::Creation));
    auto& b = f.Build({c.cell});
    const TileData* data = f.Get<TileData>(0, 0);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->VinesType, c.vines);
    EXPECT_EQ(data->Type, ColorTileType::Color1) << "the colour is kept";
    EXPECT_EQ(f.Get<BlockerData>(0, 0) != nullptr, c.blocked);
    if (c.blocked) {
      EXPECT_EQ(f.Get<BlockerData>(0, 0)->Type, BlockerType::Block);
    }
    ASSERT_EQ(b.Slots[0] != nullptr, c.slotView);
    if (c.slotView) {
      EXPECT_EQ(b.Slots[0]->GetComponent<Slot>()->Type, f.level->Tiles[0].SlotType);
      EXPECT_FLOAT_EQ(b.Slots[0]->WorldPosition().y, b.TilePositions[0].y);
    }
    EXPECT_EQ(b.TileGos[0]->GetComponent<Tile>()->HasCovering(), c.covering);
  }
}

// Stone, collectible, hole and empty cell each carry a slot mark in the text, but none of them
// gets a slot view, and the collectible must not become blocked through its mark.
TEST(LevelCreation, CoversAuthoredOffFruitAreDropped) {
  BoardFixture f(Running(FixtureSystems::Creation));
  auto& b = f.Build({"S1/s7 C/s8 #/i1 ./s10"});
  for (int i = 0; i < 4; ++i) EXPECT_EQ(b.Slots[i], nullptr) << "cell " << i;
  EXPECT_EQ(f.Get<BlockerData>(0, 0)->Type, BlockerType::Stone);
  EXPECT_EQ(f.Get<BlockerData>(1, 0), nullptr);
  EXPECT_EQ(f.Get<TileData>(0, 0), nullptr);
}

TEST(LevelCreation, BlockingSlotLearnsItsCell) {
  BoardFixture f(Running(FixtureSystems::Creation, {SlotType::Ice}));
  auto& b = f.Build({"R O", "Y R/i1"});
  ASSERT_NE(b.Slots[3], nullptr);
  const BlockSlotData* block = f.world.TryGet<BlockSlotData>(ViewEntity(b.Slots[3]));
  ASSERT_NE(block, nullptr);
  // The slot stores the flat index: row 1, column 1 on a board two wide is 1 * 2 + 1 = 3.
  EXPECT_EQ(block->tilePosition, 3);
}

// Numbered marks pick from the pool order drawn for the level and wrap round: with three colours,
// ?1 to ?4 take positions 0, 1, 2 and 0. A bare ? may be any of the level's colours.
TEST(LevelCreation, RandomColourCellsFollowTheLevelOrder) {
  BoardFixture f(Running(FixtureSystems::Creation));
  auto lvl = MakeLevel({"?1 ?2 ?3 ?4 ?"});
  auto& b = f.Build(lvl);
  const auto& order = f.tilePools->RandomizedColorTilePools();
  ASSERT_EQ(order.size(), 3u);
  for (int x = 0; x < 4; ++x) {
    auto* pooled = b.TileGos[x]->GetComponent<PooledObject>();
    EXPECT_EQ(pooled->Pool, order[x % 3]) << "cell " << x;
  }
  ColorTileType random = f.Get<TileData>(4, 0)->Type;
  EXPECT_NE(std::find(lvl->AvailableColors.begin(), lvl->AvailableColors.end(), random), lvl->AvailableColors.end());
}

// Creation stops at the first cell it cannot build, keeps the cells before it, logs an error and
// still runs the later steps. The short level lacks its fourth tile, so indexes 0 to 2 are filled;
// the blockview level fails at index 1, so index 0 alone is filled.
TEST(LevelCreation, DamagedCellsStopTileCreationWithTheLevelNamed) {
  struct Case {
    const char* name;
    int keep;  // cells past this one have nothing
  };
  for (Case c : {Case{"short", 3}, Case{"blockview", 1}}) {
    SCOPED_TRACE(c.name);
    BoardFixture f(Running(FixtureSystems::Creation));
    fw::log::ClearTail();
    auto lvl = MakeLevel({"R O", "Y R"}, "77");
    // Zero beforehand, so the 5 expected at the end proves the camera step ran after the failure.
    f.camera->orthographicSize = 0;
    if (std::string(c.name) == "short") lvl->Tiles.pop_back();
    // The fixed Block mark has no view of its own to take.
    else
      lvl->Tiles[1] = ParseCell("X");
    auto& b = f.Build(lvl);
    ASSERT_EQ(b.TileGos.size(), 4u);
    ASSERT_EQ(b.TilePositions.size(), 4u);
    ASSERT_EQ(b.Slots.size(), 4u);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(b.TileGos[i] != nullptr, i < c.keep) << "cell " << i;
      EXPECT_EQ(!b.TileEntities[i].IsNull(), i < c.keep) << "cell " << i;
    }
    EXPECT_TRUE(fw::log::TailContains("CreateTiles", fw::log::Level::Error));
    if (c.keep == 3) {
      EXPECT_TRUE(fw::log::TailContains("level 77", fw::log::Level::Error));
    }
    // The later steps still ran.
    EXPECT_FLOAT_EQ(f.camera->orthographicSize, 5.f);
    EXPECT_FALSE(f.tilePools->GetBorderTerrain()->points.empty());
  }
}

TEST(LevelCreation, RestartPutsEverythingBackAndBuildsOnce) {
  BoardFixture f(Running(FixtureSystems::Creation));
  auto lvl = MakeLevel({"R # O", "cO R C"});
  lvl->Goals.push_back({GoalType::CollectCollectibles});
  auto& b = f.Build(lvl);
  const size_t entities = f.world.Count();
  // One change on the view and one on the entity, since a restart could clear one and leave the
  // other.
  b.TileGos[0]->GetComponent<Tile>()->AddBooster(BoosterType::Cross);
  f.world.Add(b.TileEntities[0], GravityTag{});

  b.OnGameRestarted();
  EXPECT_EQ(f.world.Count(), entities) << "no hole markers or views left over";
  size_t active = 0;
  for (ObjectPool* p : f.tilePools->AllPools()) active += p->ActiveCount();
  // The fruit are R, O, the caged O and R; the hole has no background, so 6 - 1 = 5. Leftovers
  // from the first build would push the sum above 10.
  EXPECT_EQ(active, 4u /*tiles*/ + 1 /*collectible*/ + 5 /*background*/);
  EXPECT_EQ(b.Arrows.size(), 3u);
  EXPECT_FALSE(f.world.Has<GravityTag>(b.TileEntities[0]));
  EXPECT_FALSE(b.TileGos[0]->GetComponent<Tile>()->BoosterShown());
  EXPECT_EQ(f.Get<TileData>(0, 1)->VinesType, VinesCageType::Cage);
}

// Levels loaded by number through the asset folder.
class LevelCreationEvents : public testing::Test {
 protected:
  void SetUp() override {
    assets.Write("levels/501.json", R"({"Width":2,"Height":1,"Moves":11,"Goals":[],"AvailableColors":[0,1],
      "Tiles":[{"TileType":0},{"TileType":0,"ColorTileType":1}]})");
    assets.Write("levels/502.json", R"({"Width":3,"Height":2,"Moves":17,"Goals":[],"AvailableColors":[0,1],
      "Tiles":[{"TileType":0},{"TileType":0},{"TileType":0},{"TileType":0},{"TileType":0},{"TileType":4}]})");
    moves = &f.systems.Add<UpdateRemainingMovesUiSystem>(&f.ctx);
    f.systems.Resolve();
    f.board->Initialize();
  }
  // Systems run before tweens, so a timer started by a build already receives this call's dt, and
  // an event made by a tween waits for the next Frame before a system sees it. The default of 0
  // builds without moving timers.
  void Frame(float dt = 0) {
    f.systems.Update();
    fw::tween::Tweens().Update(dt);
  }
  size_t ActiveFruit() {
    size_t n = 0;
    for (auto& item : f.tilePools->_colorTilePools) n += item.pool->ActiveCount();
    return n;
  }

  // Declared before the board fixture, so it is constructed first and destroyed last.
  TempAssets assets;
  BoardFixture f{Running(FixtureSystems::Creation)};
  UpdateRemainingMovesUiSystem* moves = nullptr;
};

// Both events are consumed, but the last one decides: 502 alone has five fruit, while building
// both would give 2 + 5 = 7.
TEST_F(LevelCreationEvents, TwoEventsInOneFrameBuildTheLastLevelOnce) {
  f.world.CreateFrom(CreateLevelEvent{501});
  f.world.CreateFrom(CreateLevelEvent{502});
  Frame();
  ASSERT_NE(f.board->levelData, nullptr);
  EXPECT_EQ(f.board->levelData->Name, "502");
  EXPECT_EQ(f.board->Width, 3);
  EXPECT_EQ(ActiveFruit(), 5u) << "one board, not two";
  EXPECT_EQ(f.world.CountWith<CreateLevelEvent>(), 0u);
  EXPECT_EQ(moves->NumRemainingMoves(), 17);

  // One first MatchEndEvent, 2.5 s after the build.
  Frame(2.4f);
  EXPECT_EQ(f.world.CountWith<MatchEndEvent>(), 0u);
  Frame(0.2f);
  EXPECT_EQ(f.world.CountWith<MatchEndEvent>(), 1u);
  Frame(5.f);
  EXPECT_EQ(f.world.CountWith<MatchEndEvent>(), 1u);
}

TEST_F(LevelCreationEvents, AttemptBudgetLeavesTheCachedLevelAlone) {
  // Shown in place of the file's 11 moves. The level object must keep its 11, or a later attempt
  // would start from the wrong count.
  f.board->AttemptMoves = 16;
  f.world.CreateFrom(CreateLevelEvent{501});
  Frame();
  EXPECT_EQ(moves->NumRemainingMoves(), 16);
  EXPECT_EQ(f.board->levelData->Moves, 11);
}

TEST_F(LevelCreationEvents, TimerDoesNothingOnceTheBoardIsGone) {
  f.world.CreateFrom(CreateLevelEvent{501});
  Frame();
  // The timer is already running at this point; its callback has to cope with a missing context
  // when the 2.5 seconds are up.
  SetCtx(nullptr);
  Frame(3.f);
  EXPECT_EQ(f.world.CountWith<MatchEndEvent>(), 0u);
}

TEST_F(LevelCreationEvents, MissingLevelBuildsNothing) {
  // No file was written for 503. Nothing is built, so no timer starts and no match event comes
  // even after 3 seconds.
  f.world.CreateFrom(CreateLevelEvent{503});
  Frame();
  EXPECT_EQ(f.board->levelData, nullptr);
  EXPECT_TRUE(LoggedError("level 503"));
  EXPECT_EQ(ActiveFruit(), 0u);
  Frame(3.f);
  EXPECT_EQ(f.world.CountWith<MatchEndEvent>(), 0u);
}

// Jelly rules. Boards are read back as grids: J jelly, C caged, V vines,
// o plain fruit, B blocker, # hole, . empty.
std::string JellyGrid(BoardFixture& f) {
  std::string out;
  auto& b = *f.board;
  for (int y = 0; y < b.Height; ++y) {
    for (int x = 0; x < b.Width; ++x) {
      Entity e = f.At(x, y);
      char c = '.';
      // TileData is tested first because caged and jelly fruit can carry BlockerData as well; B
      // therefore means a blocker without fruit. The letter is picked by the enum's number, so the
      // string must follow the order None, Vines, Cage, Jelly.
      if (const TileData* t = f.world.TryGet<TileData>(e))
        c = "oVCJ"[static_cast<int>(t->VinesType)];
      else if (f.world.Has<BlockerData>(e))
        c = 'B';
      else if (f.world.Has<HoleSlotData>(e))
        c = '#';
      out += c;
    }
    // The line break makes a row one character longer than the board: on a board three wide, cell
    // x, y is at y * 4 + x.
    out += '\n';
  }
  return out;
}

// The jelly at index 3 has holes above and below and a caged fruit to its right, so no neighbour
// can take it. The plain fruit in the last column is out of reach.
TEST(LevelJelly, BoxedInJellySpreadsNothing) {
  BoardFixture f(Running(FixtureSystems::Creation));
  f.Build({"# S1 R", "jR cR .", "# vR O"});
  const std::string before = JellyGrid(f);
  EXPECT_EQ(before, "#Bo\nJC.\n#Vo\n");
  // Repeated because the spread picks at random, so one quiet call would prove little.
  for (int i = 0; i < 20; ++i) f.board->SpawnRandomJelly();
  EXPECT_EQ(JellyGrid(f), before);
}

TEST(LevelJelly, SpreadCoversOneOrthogonalNeighbourWithoutFixingIt) {
  BoardFixture f(Running(FixtureSystems::Creation));
  f.Build({"R O Y", "O jR O", "Y O R"});
  fw::log::ClearTail();
  f.board->SpawnRandomJelly();
  const std::string grid = JellyGrid(f);
  EXPECT_EQ(std::count(grid.begin(), grid.end(), 'J'), 2);
  for (size_t corner : {0u, 2u, 8u, 10u}) EXPECT_EQ(grid[corner], 'o') << grid;
  EXPECT_TRUE(fw::log::TailContains("Create jelly"));
  for (int i : {1, 3, 5, 7}) {
    const TileData* t = f.world.TryGet<TileData>(f.board->TileEntities[i]);
    if (t->VinesType != VinesCageType::Jelly) continue;
    // Jelly authored in the level blocks its cell, as in CoversOverFruit; jelly that spread does
    // not.
    EXPECT_FALSE(f.world.Has<BlockerData>(f.board->TileEntities[i]));
    EXPECT_TRUE(f.board->TileGos[i]->GetComponent<Tile>()->HasCovering());
  }
}

// The vector comparison also fixes the order up, down, left, right, with missing or unfit sides
// left out.
TEST(LevelJelly, NeighboursAreUpDownLeftRightPlainFruitOnly) {
  BoardFixture f(Running(FixtureSystems::Creation));
  f.Build({"R R R", "vR R R", ". R S1"});
  // Cell 4 (the centre): up 1, down 7, left 3 (vines), right 5.
  EXPECT_EQ(f.board->GetNomalTileNeighbour(4), (std::vector<int>{1, 7, 5}));
  EXPECT_EQ(f.board->GetNomalTileNeighbour(0), (std::vector<int>{1}));
  // Cell 8 is a blocker itself, yet its neighbours are still listed: up 8 - 3 = 5, left 8 - 1 = 7.
  EXPECT_EQ(f.board->GetNomalTileNeighbour(8), (std::vector<int>{5, 7}));
  EXPECT_TRUE(f.board->GetNomalTileNeighbour(99).empty());
}

TEST(LevelJelly, CheckJellyAndBoughtJelly) {
  BoardFixture f(Running(FixtureSystems::Creation));
  f.Build({"S1 R", "cR ."});
  EXPECT_FALSE(f.state.HasJelly);
  // Only one fruit is plain; a bought jelly must land on it.
  f.board->SpawnRandomJellyOnTile();
  EXPECT_EQ(JellyGrid(f), "BJ\nC.\n");
  f.board->CheckJelly();
  EXPECT_TRUE(f.state.HasJelly);
  // No plain fruit left: nothing happens.
  f.board->SpawnRandomJellyOnTile();
  EXPECT_EQ(JellyGrid(f), "BJ\nC.\n");

  BoardFixture g(Running(FixtureSystems::Creation));
  g.Build({"R/s15 O"});
  EXPECT_TRUE(g.state.HasJelly) << "level creation checks for jelly";
}

}  // namespace
}  // namespace game::test
