/*
 * Follows a booster from the mark shown while a chain is drawn, through its creation from an
 * AddBoosterData request, to the cells it hits when it goes off. To fire, a booster needs
 * PendingBoosterData on its entity as well as a ResolveBoostersData request in the world. The hit
 * lands 0.2 s later, and the wave then asks for gravity. Boosters met on the way are passed on
 * through the shared boosterWave context, whose queue and flags several tests set or read
 * directly. Most tests run without falls, so emptied cells stay visible in the rows.
 */
#include <gtest/gtest.h>

#include "game/board/BoardFixture.h"
#include "game/board/BoosterCreationSystem.h"
#include "game/board/BoosterResolutionSystem.h"
#include "game/model/Events.h"
#include "game/model/GameState.h"
#include "game/model/Requests.h"

namespace game::test {
namespace {

using fw::ecs::Entity;

// A missing part counts as hidden, just like an inactive one, so the tests need no null check of
// their own.
bool Shown(fw::scene::GameObject* part) { return part && part->ActiveSelf(); }

// The preview depends on the current length and on the last step only, so it must be taken back
// when the chain shrinks and worked out again when it grows in another direction.
TEST(BoosterPreview, FollowsTheChainsLastTile) {
  BoardFixture f(Running(FixtureSystems::Moves));
  f.Start({"R R R R R R", "O O O O R O"});
  f.Press({0, 0});
  // The press and four drags make five tiles, the shortest chain that gives a booster.
  for (int x = 1; x <= 4; ++x) f.DragTo({x, 0});
  Tile* last = f.View({4, 0})->GetComponent<Tile>();
  EXPECT_EQ(f.preview->lastBooster, last) << "five tiles, horizontal last step";
  EXPECT_TRUE(Shown(last->booster));
  EXPECT_TRUE(Shown(last->horizontalArrows));
  EXPECT_FALSE(Shown(last->verticalArrows));

  f.DragTo({3, 0});  // step back to four tiles: too short
  EXPECT_FALSE(Shown(last->booster));
  EXPECT_EQ(f.preview->lastBooster, nullptr);

  // Five tiles again, but now the last step goes from (3, 0) to (4, 1). A step down and to the
  // right counts as DiagonalLeft.
  f.DragTo({4, 1});  // down and to the right
  Tile* diag = f.View({4, 1})->GetComponent<Tile>();
  EXPECT_TRUE(Shown(diag->diagonalLeftArrows));
  f.Release();
  EXPECT_EQ(f.preview->lastBooster, nullptr);
}

// This drag would show horizontal arrows on an ordinary tile. The last tile's own vertical arrows
// must survive, because they show a real booster and not a preview.
TEST(BoosterPreview, NotShownOnATileThatAlreadyCarriesABooster) {
  BoardFixture f(Running(FixtureSystems::Moves));
  f.Start({"R R R R R"});
  f.MakeBooster({4, 0}, BoosterType::Vertical);
  f.Press({0, 0});
  for (int x = 1; x <= 4; ++x) f.DragTo({x, 0});
  Tile* last = f.View({4, 0})->GetComponent<Tile>();
  EXPECT_EQ(f.preview->lastBooster, nullptr);
  EXPECT_TRUE(Shown(last->verticalArrows)) << "its own mark stays as it was";
  EXPECT_FALSE(Shown(last->horizontalArrows));
}

// Length is decisive from 7 up, where the direction no longer matters: 7 vertical is a Cross, not
// a Vertical. Only sizes 5 and 6 take their kind from the direction, and 4 gives nothing.
TEST(BoosterCreation, KindComesFromLengthThenDirection) {
  struct Row {
    int size;
    MoveDirection dir;
    BoosterType kind;  // Normal: none made
  };
  // Thresholds of the shipped tuning: line 5, cross 7, star 9.
  const Row table[] = {
      {4, MoveDirection::Horizontal, BoosterType::Normal},
      {5, MoveDirection::Horizontal, BoosterType::Horizontal},
      {6, MoveDirection::Vertical, BoosterType::Vertical},
      {5, MoveDirection::DiagonalLeft, BoosterType::DiagonalLeft},
      {5, MoveDirection::DiagonalRight, BoosterType::DiagonalRight},
      {7, MoveDirection::Vertical, BoosterType::Cross},
      {8, MoveDirection::DiagonalRight, BoosterType::Cross},
      {9, MoveDirection::Horizontal, BoosterType::Star},
      {14, MoveDirection::Vertical, BoosterType::Star},
  };
  for (const Row& r : table) {
    SCOPED_TRACE(testing::Message() << r.size << " " << ToString(r.dir));
    BoardFixture f(Running(FixtureSystems::Moves));
    f.Start({"R O"});
    Entity e = f.At({0, 0});
    f.world.Add(e, AddBoosterData{r.size, r.dir});
    f.Step();
    EXPECT_FALSE(f.world.Has<AddBoosterData>(e)) << "the request is used up";
    const BoosterData* b = f.world.TryGet<BoosterData>(e);
    // The component and the mark on the view are checked together, since a booster that exists but
    // is not shown, or the reverse, would mislead the player.
    if (r.kind == BoosterType::Normal) {
      EXPECT_EQ(b, nullptr);
      EXPECT_FALSE(Shown(f.View({0, 0})->GetComponent<Tile>()->booster));
    } else {
      ASSERT_NE(b, nullptr);
      EXPECT_EQ(b->Type, r.kind);
      EXPECT_TRUE(Shown(f.View({0, 0})->GetComponent<Tile>()->booster));
    }
  }
}

// Size 9 would make a Star on a plain fruit. Here the booster keeps its kind and the wood gets
// none, yet both requests are removed, so they cannot take effect later.
TEST(BoosterCreation, RequestOnABlockerOrABoosterIsDropped) {
  BoardFixture f(Running(FixtureSystems::Moves));
  f.Start({"R W1"});
  Entity booster = f.MakeBooster({0, 0}, BoosterType::Vertical);
  Entity wood = f.At({1, 0});
  f.world.Add(booster, AddBoosterData{9, MoveDirection::Horizontal});
  f.world.Add(wood, AddBoosterData{9, MoveDirection::Horizontal});
  f.Step();
  EXPECT_EQ(f.world.Get<BoosterData>(booster).Type, BoosterType::Vertical);
  EXPECT_FALSE(f.world.Has<BoosterData>(wood));
  EXPECT_EQ(f.Count<AddBoosterData>(), 0u);
}

// Cells of each kind for a booster at (1, 1) of this board: the knife's
// protection list and the cells actually hit when it goes off.
TEST(BoosterLines, CellsOfEachKindAndWhereHolesAreLeftOut) {
  // Cells are numbered row by row with four to a row, so (1, 1) is 5 and the holes are 2, 7 and 8.
  const std::vector<std::string> rows = {"R R # R", "R R R #", "# R R R"};
  struct Row {
    BoosterType kind;
    std::vector<int> protect;
    std::vector<int> hit;
  };
  // The row's protection list keeps hole 7 while its hit list leaves it out; the diagonals leave
  // out holes 2 and 8 in both. Repeats are kept, and Star is simply the row, the column and the
  // two diagonals one after another, so code that reads these lists must cope with the same cell
  // coming up several times.
  const Row table[] = {
      {BoosterType::Horizontal, {4, 5, 6, 7}, {4, 5, 6}},
      {BoosterType::Vertical, {1, 5, 9}, {1, 5, 9}},
      {BoosterType::DiagonalLeft, {5, 5, 0, 5, 10}, {5, 5, 0, 5, 10}},
      {BoosterType::DiagonalRight, {5, 5}, {5, 5}},
      {BoosterType::Cross, {4, 5, 6, 7, 1, 5, 9}, {4, 5, 6, 1, 5, 9}},
      {BoosterType::Star, {4, 5, 6, 7, 1, 5, 9, 5, 5, 0, 5, 10, 5, 5}, {4, 5, 6, 1, 5, 9, 5, 5, 0, 5, 10, 5, 5}},
      {BoosterType::Normal, {}, {}},
  };
  for (const Row& r : table) {
    SCOPED_TRACE(ToString(r.kind));
    BoardFixture f(Running(FixtureSystems::Moves));
    f.Start(rows);
    // For Normal the entity still gets a real booster, so the empty lists come from the kind
    // passed in and not from a missing component.
    Entity e = f.MakeBooster({1, 1}, r.kind == BoosterType::Normal ? BoosterType::Horizontal : r.kind);
    EXPECT_EQ(f.release->GetIndexResolveBooster(e, r.kind), r.protect);
    f.resolution->ResolveBooster(e, BoosterData{r.kind});
    EXPECT_EQ(f.resolution->indexes, r.hit);
  }
}

// The entity is checked before the kind: Horizontal would otherwise give the cells of the row.
TEST(BoosterLines, NoCellsForAnEntityWithoutABooster) {
  BoardFixture f(Running(FixtureSystems::Moves));
  f.Start({"R R"});
  EXPECT_TRUE(f.release->GetIndexResolveBooster(f.At({0, 0}), BoosterType::Horizontal).empty());
}

// Fires the due booster in `cell` and lets its hit land.
void Fire(BoardFixture& f, Cell cell, BoosterType kind) {
  Entity e = f.MakeBooster(cell, kind);
  // The mark and the request are both needed; a request that finds no due booster is dropped.
  f.world.Add(e, PendingBoosterData{});
  f.world.CreateFrom(ResolveBoostersData{});
  // Long enough for the hit, which lands after 0.2 s.
  f.Run(0.3f);
}

struct HitCase {
  const char* name;
  std::vector<std::string> rows;
  Cell booster;
  BoosterType kind;
  std::vector<std::string> after;
};

// A hit takes one layer: Stone2 becomes Stone1, and a cage goes while its fruit stays. The star at
// (0, 0) clears row 0, column 0 and the diagonal to (2, 2), which leaves only (2, 1) and (1, 2).
TEST(BoosterResolution, LinesHitEveryCellButHoles) {
  const HitCase cases[] = {
      {"a row with a hole in the middle",
       {"O O # O O", "Y Y Y Y Y"},
       {0, 0},
       BoosterType::Horizontal,
       {". . # . .", "Y Y Y Y Y"}},
      {"a column with a Stone2 weakens it",
       {"O S2", "Y O", "Y O"},
       {1, 2},
       BoosterType::Vertical,
       {"O S1", "Y .", "Y ."}},
      {"a caged fruit on the line keeps the fruit", {"O cY O"}, {0, 0}, BoosterType::Horizontal, {". Y ."}},
      {"a star in a corner: row, column and the one diagonal that fits",
       {"O O O", "O O O", "O O O"},
       {0, 0},
       BoosterType::Star,
       {". . .", ". . O", ". O ."}},
  };
  for (const HitCase& c : cases) {
    SCOPED_TRACE(c.name);
    BoardFixture f(Running(FixtureSystems::Moves));
    f.Start(c.rows);
    // Drops whatever was recorded during the start, so that the count below belongs to this one
    // booster.
    f.sounds->Clear();
    Fire(f, c.booster, c.kind);
    EXPECT_EQ(f.Rows(), c.after);
    EXPECT_EQ(f.sounds->Count("Booster"), 1);
    EXPECT_FALSE(f.ctx.boosterWave.exploding) << "no further booster met";
  }
}

// Three moments matter: the request is used up in the first frame, the cells empty after 0.2 s,
// and only later does the wave end with a single gravity request. IsBoosting spans all of it, so
// the flag and the request show when the wave is over.
TEST(BoosterResolution, OneBoosterTimeline) {
  BoardFixture f(Running(FixtureSystems::Moves));
  f.Start({"O O O"});
  Entity e = f.MakeBooster({0, 0}, BoosterType::Horizontal);
  f.world.Add(e, PendingBoosterData{});
  f.world.CreateFrom(ResolveBoostersData{});
  f.Step();
  EXPECT_TRUE(f.state.IsBoosting);
  EXPECT_EQ(f.Count<ResolveBoostersData>(), 0u) << "requests are used up at once";
  EXPECT_EQ(f.Rows()[0], "Oh O O") << "the hit lands 0.2 s later";
  f.Run(0.22f);
  EXPECT_EQ(f.Rows()[0], ". . .");
  EXPECT_EQ(f.Count<ApplyGravityData>(), 0u);
  f.Run(0.3f);
  EXPECT_FALSE(f.state.IsBoosting);
  auto gravity = f.Events<ApplyGravityData>();
  // A fatal check, because the next line reads the first element.
  ASSERT_EQ(gravity.size(), 1u);
  EXPECT_EQ(gravity[0].MatchSize, 0);
}

// Looks at the board in the frame a hit lands, after the timers and before
// any system has answered it.
class HitWatch : public fw::ecs::System {
 public:
  HitWatch(BoardFixture& f, Entity fired, Entity next) : f_(f), fired_(fired), next_(next) { AlwaysUpdate = true; }
  std::string Name() const override { return "BoosterHitWatch"; }
  // The resolution system makes the next link due in the very frame of the hit and clears
  // selectedBooster. The snapshot has to be taken before that, or the state in between would never
  // be seen.
  std::vector<std::string> UpdateBefore() const override {
    return {"LevelCreationSystem", "UpdateRemainingMovesUiSystem", "BoosterCreationSystem", "BoosterResolutionSystem"};
  }
  bool landed = false;
  Entity selected;
  std::vector<Entity> pending;
  std::string row;
  bool exploding = false, chainResolving = false, nextDue = false;

 protected:
  void OnUpdate() override {
    // The fired booster's own cell is hit too, so its entity vanishing marks the landing. This
    // does not work for a booster under jelly, which survives its own hit. The landed flag keeps
    // the first snapshot from being overwritten.
    if (landed || f_.world.Exists(fired_)) return;
    landed = true;
    selected = f_.resolution->selectedBooster;
    // A copy, since the queue may change later in the same frame.
    pending = f_.ctx.boosterWave.pending;
    row = f_.Rows()[0];
    exploding = f_.ctx.boosterWave.exploding;
    chainResolving = f_.ctx.boosterWave.chainResolving;
    nextDue = f_.world.Has<PendingBoosterData>(next_);
  }

 private:
  BoardFixture& f_;
  Entity fired_, next_;
};

TEST(BoosterResolution, BoostersMetOnTheLinesQueueInOrder) {
  // X fires along the row and meets A, B, C in this order.
  BoardFixture f(Running(FixtureSystems::Moves));
  f.Start({"O O O O O"});
  Entity a = f.MakeBooster({1, 0}, BoosterType::Vertical);
  Entity b = f.MakeBooster({2, 0}, BoosterType::Vertical);
  Entity c = f.MakeBooster({3, 0}, BoosterType::Vertical);
  Entity x = f.MakeBooster({0, 0}, BoosterType::Horizontal);
  HitWatch& hit = f.systems.Add<HitWatch>(f, x, a);
  f.world.Add(x, PendingBoosterData{});
  f.ctx.boosterWave.exploding = true;  // as the move that queued X did
  f.world.CreateFrom(ResolveBoostersData{});
  // The limit of 60 frames ends the loop if the hit never lands; the check after it then fails,
  // because X still exists.
  for (int i = 0; i < 60 && !hit.landed; ++i) f.Step();
  ASSERT_FALSE(f.world.Exists(x)) << "X's own cell is hit";

  EXPECT_EQ(hit.selected, a) << "the first met is the next link";
  // Those after the first go to the front one by one: B gives {B}, then C gives {C, B}.
  EXPECT_EQ(hit.pending, (std::vector<Entity>{c, b})) << "the others at the front, last met first";
  // Boosters on the line are not cleared by the hit, only queued, while the plain fruit in the
  // last cell goes.
  EXPECT_EQ(hit.row, ". Ov Ov Ov .");
  EXPECT_TRUE(hit.exploding);
  EXPECT_TRUE(hit.chainResolving);
  EXPECT_FALSE(hit.nextDue);

  // The same frame's quiet update makes the link due.
  EXPECT_TRUE(f.world.Has<PendingBoosterData>(a));
  EXPECT_FALSE(f.world.Has<PendingBoosterData>(b));
  EXPECT_TRUE(f.resolution->selectedBooster.IsNull());
  EXPECT_FALSE(f.ctx.boosterWave.chainResolving);
}

// Two different reasons not to fire, with different results: without a due booster the request is
// dropped, but on an unsettled board it is kept and works as soon as the board is quiet.
TEST(BoosterResolution, WaitsForADueBoosterAndAQuietBoard) {
  BoardFixture f(Running(FixtureSystems::Moves));
  f.Start({"O O O"});
  f.world.CreateFrom(ResolveBoostersData{});
  f.Run(1);
  // Kept, it would fire the next booster that becomes due in the middle of
  // that booster's wave.
  EXPECT_EQ(f.Count<ResolveBoostersData>(), 0u) << "no booster due: the request is stale and dropped";
  EXPECT_EQ(f.sounds->Count("Booster"), 0);

  // Stands for a fall in progress. Nothing in this fixture uses it up, so the wait lasts until the
  // test destroys it.
  Entity falling = f.world.CreateFrom(ApplyGravityData{});
  Entity e = f.MakeBooster({0, 0}, BoosterType::Horizontal);
  f.world.Add(e, PendingBoosterData{});
  f.world.CreateFrom(ResolveBoostersData{});
  f.Run(1);
  EXPECT_EQ(f.sounds->Count("Booster"), 0) << "the board is still settling";
  f.world.Destroy(falling);
  // No new request is made here: the one from before the wait fires the booster.
  f.Run(0.3f);
  EXPECT_EQ(f.sounds->Count("Booster"), 1);
  EXPECT_EQ(f.Rows()[0], ". . .");
}

TEST(BoosterResolution, ABoosterThatWentOffIsNeverQueuedAgain) {
  // J survives its own blast under jelly; if it is then queued again (as a
  // knife or bomb may do) the next booster's line hits it as a fruit.
  BoardFixture f(Running(FixtureSystems::Moves));
  f.Start({"O Y O"});
  Entity j = f.MakeBooster({0, 0}, BoosterType::Horizontal);
  // The jelly takes the hit in place of the tile, so J keeps both its entity and its booster after
  // going off.
  f.world.Get<TileData>(j).VinesType = VinesCageType::Jelly;
  f.MakeBooster({2, 0}, BoosterType::Horizontal);
  f.world.Add(j, PendingBoosterData{});
  f.world.CreateFrom(ResolveBoostersData{});
  f.Run(0.3f);
  ASSERT_EQ(f.Rows()[0], "Oh . Oh") << "the jelly went, J stayed";
  ASSERT_TRUE(f.resolution->HasFired(j));

  // Without this J would still count as due, and the request below could pick it in place of the
  // second booster.
  f.world.Remove<PendingBoosterData>(j);
  f.ctx.boosterWave.pending.push_back(j);
  // Nothing falls in this fixture, so gravity requests are removed by hand; one left over would
  // hold the next booster back. This is repeated after the half second, in which the first wave
  // may still ask for its own.
  f.world.ForEach(fw::ecs::With<ApplyGravityData>{}, [&](Entity e, ApplyGravityData&) { f.world.Destroy(e); });
  f.Run(0.5f);
  f.world.ForEach(fw::ecs::With<ApplyGravityData>{}, [&](Entity e, ApplyGravityData&) { f.world.Destroy(e); });
  f.world.CreateFrom(ResolveBoostersData{});
  f.Run(0.3f);  // the second booster goes off and meets J

  EXPECT_EQ(f.Rows()[0], ". . .");
  // J's entry in the queue is gone as well, and J was not taken as the next link although it still
  // carried a booster when it was hit.
  EXPECT_TRUE(f.ctx.boosterWave.pending.empty());
  EXPECT_TRUE(f.resolution->selectedBooster.IsNull());
  EXPECT_FALSE(f.ctx.boosterWave.exploding);
}

// Needs the fixture with falls, because the second booster waits for a real settle after the first
// wave. Only the chain order decides which goes first, as both are vertical and lie in the same
// row.
TEST(BoosterResolution, TwoBoostersOfAChainFireInChainOrderInSeparateWaves) {
  BoardFixture f(Running(FixtureSystems::MovesAndFalls));
  f.Start({"O Y O Y", "Y O Y O", "R R R R"}, {ColorTileType::Color2, ColorTileType::Color3});
  Entity a = f.MakeBooster({0, 2}, BoosterType::Vertical);
  Entity b = f.MakeBooster({2, 2}, BoosterType::Vertical);
  f.Chain({{0, 2}, {1, 2}, {2, 2}, {3, 2}});

  int goneA = -1, goneB = -1;
  // Notes the first frame in which each booster is gone and stops once both are; the frame limit
  // keeps a booster that never fires from hanging the test.
  for (int frame = 0; frame < 60 * 6 && (goneA < 0 || goneB < 0); ++frame) {
    f.Step();
    if (goneA < 0 && !f.world.Exists(a)) goneA = frame;
    if (goneB < 0 && !f.world.Exists(b)) goneB = frame;
  }
  ASSERT_GE(goneA, 0);
  ASSERT_GE(goneB, 0);
  EXPECT_LT(goneA, goneB);
  // Two boosters fired in one wave would vanish together or nearly so. A gap of at least 30 frames
  // leaves room for the first wave's end and its settle.
  EXPECT_GE(goneB - goneA, 30) << "the second waits until the first wave has settled";
  EXPECT_EQ(f.sounds->Count("Booster"), 2);
}

}  // namespace
}  // namespace game::test
