/*
 * Plays short pointer gestures on small boards written as rows of tokens and checks what the chain
 * input makes of them. A press starts a chain, each drag step may extend or shorten it, and the
 * release either drops it or turns it into a move: cells emptied, gravity requested, input locked.
 * The checks read the chain in the input system, the highlight's segments, the requests and events
 * in the world, and the sounds played. The fixture runs the move systems without a refill, so
 * emptied cells stay visible as dots after a release.
 */
#include "game/board/ChainInputSystem.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/particle_effect.h"
#include "engine/tween/tween.h"
#include "game/board/BoardFixture.h"
#include "game/board/ObjectPool.h"
#include "game/board/TilePools.h"
#include "game/model/Events.h"
#include "game/model/GameState.h"
#include "game/model/Requests.h"

namespace game::test {
namespace {

using fw::ecs::Entity;

// Counts come from the pools, not from the highlight's own lists, so a marker or line that was
// dropped from a list but not returned still shows up.
size_t Markers(BoardFixture& f) { return f.particlePools->SelectionParticlePool()->ActiveCount(); }
size_t Lines(BoardFixture& f) { return f.particlePools->SelectionLinePool()->ActiveCount(); }

TEST(ChainInput, ChainOfTwoChangesNothing) {
  BoardFixture f(Running(FixtureSystems::Moves));
  f.Start({"R R R", "O O O"});
  // Kept to compare after the release: two tiles are one short of a move, so the board, requests,
  // input lock, animations and highlight must all end as if nothing was pressed.
  auto before = f.Rows();
  f.Chain({{0, 0}, {1, 0}});

  EXPECT_EQ(f.Rows(), before);
  EXPECT_EQ(f.Count<ApplyGravityData>(), 0u);
  EXPECT_EQ(f.Count<CheckGravityTag>(), 0u);
  EXPECT_EQ(f.Count<MatchHappenedEvent>(), 0u);
  EXPECT_FALSE(f.input->IsInputLocked());
  EXPECT_EQ(f.AnimState({0, 0}), "Idle");
  EXPECT_EQ(f.AnimState({1, 0}), "Idle");
  EXPECT_TRUE(f.input->selectedTiles.empty());
  EXPECT_EQ(Markers(f), 0u);
  EXPECT_EQ(Lines(f), 0u);
}

TEST(ChainInput, ChainOfThreeStartsAMove) {
  BoardFixture f(Running(FixtureSystems::Moves));
  f.Start({"R R O", "O O R"});
  f.Chain({{0, 0}, {1, 0}, {2, 1}});

  EXPECT_EQ(f.Rows(), (std::vector<std::string>{". . O", "O O ."}));
  EXPECT_EQ(f.Count<TileDestroyedEvent>(), 3u);
  auto gravity = f.Events<ApplyGravityData>();
  ASSERT_EQ(gravity.size(), 1u);
  EXPECT_EQ(gravity[0].MatchSize, 3);
  // Cell (2,1) on a board three wide has index 1 * 3 + 2 = 5. The last step, from (1,0), went
  // right and down, hence DiagonalLeft below.
  EXPECT_EQ(gravity[0].MatchIndex, 5) << "anchor: the last plain tile's cell";
  EXPECT_EQ(gravity[0].MatchDirection, MoveDirection::DiagonalLeft);
  EXPECT_EQ(f.Count<CheckGravityTag>(), 1u);
  EXPECT_EQ(f.Count<MatchHappenedEvent>(), 1u);
  EXPECT_TRUE(f.input->IsInputLocked()) << "until the end of the move";
  EXPECT_EQ(Markers(f), 0u);
  EXPECT_EQ(Lines(f), 0u);
  EXPECT_EQ(f.sounds->Count("TileMatch"), 1);
}

TEST(ChainInput, DraggingBackOverTheTileBeforeTheLastRemovesTheLast) {
  BoardFixture f(Running(FixtureSystems::Moves));
  f.Start({"R R", "R R"});
  f.Press({0, 0});
  f.DragTo({1, 0});
  f.DragTo({1, 1});
  ASSERT_EQ(f.input->selectedTiles.size(), 3u);
  Entity a = f.At({0, 0}), b = f.At({1, 0});

  // Cell (0,0) touches (1,1) diagonally and has the right colour, so only its being in the chain
  // already keeps it from being added again.
  f.DragTo({0, 0});  // an earlier chain tile next to the last: no loop, no change
  EXPECT_EQ(f.input->selectedTiles.size(), 3u);
  EXPECT_EQ(Lines(f), 2u);

  // Forgets the three selection sounds, so the silence checked at the end covers the step back
  // alone.
  f.sounds->Clear();
  f.DragTo({1, 0});  // the tile before the last: step back
  EXPECT_EQ(f.ChainEntities(), (std::vector<Entity>{a, b}));
  EXPECT_EQ(f.AnimState({1, 1}), "Idle");
  EXPECT_EQ(Lines(f), 1u);
  EXPECT_EQ(Markers(f), 2u);
  // A chain of n tiles has n markers but n - 1 lines: two tiles are left here, joined by one line.
  EXPECT_EQ(f.highlight->lineSegments.size(), 1u);
  EXPECT_EQ(f.highlight->selectSegments.size(), 2u);
  EXPECT_EQ(f.highlight->lastSegmentPos, f.View({1, 0})->transform.position);
  // The remaining pair was joined by a horizontal step, so Vertical can only be left over from the
  // removed step down to (1,1).
  EXPECT_EQ(f.input->lastMoveDirection, MoveDirection::Vertical) << "a step back keeps the last direction";
  EXPECT_TRUE(f.sounds->Played().empty()) << "stepping back is silent";
}

TEST(ChainInput, InvalidTilesUnderThePointerAreIgnored) {
  BoardFixture f(Running(FixtureSystems::Moves));
  f.Start({"R O S1", "R # R", "R R R"});
  f.Press({0, 0});
  const std::pair<Cell, const char*> ignored[] = {
      {{1, 0}, "another colour"}, {{2, 0}, "a blocker"}, {{1, 1}, "a hole"}, {{2, 2}, "two cells away"}};
  for (auto [cell, why] : ignored) {
    SCOPED_TRACE(why);
    f.DragTo(cell);
    EXPECT_EQ(f.input->selectedTiles.size(), 1u);
  }
  // The next tile is judged against the last accepted one, (0,0), and not against the cells the
  // pointer crossed meanwhile.
  f.DragTo({0, 1});
  EXPECT_EQ(f.input->selectedTiles.size(), 2u) << "the chain waited for a valid tile";
}

TEST(ChainInput, DiagonalStepsCrossTheCornersOfHoles) {
  BoardFixture f(Running(FixtureSystems::Moves));
  // Both cells beside each diagonal step are holes: (1,0) and (0,1) for the first step, (1,0) and
  // (2,1) for the second.
  f.Start({"R # R", "# R #"});
  f.Chain({{0, 0}, {1, 1}, {2, 0}});
  EXPECT_EQ(f.Rows(), (std::vector<std::string>{". # .", "# . #"}));
}

TEST(ChainInput, LastStepDirection) {
  // A diagonal step to the right is DiagonalLeft, up or down; to the left DiagonalRight.
  const std::pair<Cell, MoveDirection> table[] = {
      {{1, 0}, MoveDirection::Vertical},      {{1, 2}, MoveDirection::Vertical},
      {{0, 1}, MoveDirection::Horizontal},    {{2, 1}, MoveDirection::Horizontal},
      {{2, 0}, MoveDirection::DiagonalLeft},  {{2, 2}, MoveDirection::DiagonalLeft},
      {{0, 0}, MoveDirection::DiagonalRight}, {{0, 2}, MoveDirection::DiagonalRight},
  };
  for (auto [to, dir] : table) {
    SCOPED_TRACE(testing::Message() << "step to " << to.first << "," << to.second);
    // A new board for each step, so every direction is measured from a chain holding just the
    // centre tile.
    BoardFixture f(Running(FixtureSystems::Moves));
    f.Start({"R R R", "R R R", "R R R"});
    f.Press({1, 1});
    f.DragTo(to);
    EXPECT_EQ(f.input->lastMoveDirection, dir);
  }
}

TEST(ChainInput, SelectionSoundFollowsTheChainLengthUpToEleven) {
  BoardFixture f(Running(FixtureSystems::Moves));
  f.Start({"R R R R", "R R R R", "R R R R", "R R R R"});
  // Odd rows run right to left, so the path goes from (3,0) to (3,1) and each cell is a neighbour
  // of the one before.
  std::vector<Cell> snake;
  for (int y = 0; y < 4; ++y)
    for (int i = 0; i < 4; ++i) snake.push_back({y % 2 ? 3 - i : i, y});
  // Thirteen tiles go two past the limit: lengths 12 and 13 must repeat FruitSelect_11.
  snake.resize(13);
  f.Press(snake[0]);
  for (size_t i = 1; i < snake.size(); ++i) f.DragTo(snake[i]);
  std::vector<std::string> expected;
  for (int n = 1; n <= 13; ++n) expected.push_back("FruitSelect_" + std::to_string(std::min(n, 11)));
  EXPECT_EQ(f.sounds->Played(), expected);
}

TEST(ChainInput, ChainOfBoostersOnlyAsksForTheirResolution) {
  BoardFixture f(Running(FixtureSystems::Moves));
  f.Start({"R R R", "O O O"});
  Entity a = f.MakeBooster({0, 0}, BoosterType::Vertical);
  Entity b = f.MakeBooster({1, 0}, BoosterType::Vertical);
  Entity c = f.MakeBooster({2, 0}, BoosterType::Vertical);
  auto before = f.Rows();
  f.Chain({{0, 0}, {1, 0}, {2, 0}});

  EXPECT_EQ(f.Rows(), before) << "boosters go off later, not at the release";
  EXPECT_EQ(f.Count<ResolveBoostersData>(), 1u);
  auto gravity = f.Events<ApplyGravityData>();
  ASSERT_EQ(gravity.size(), 1u);
  // The chain holds no plain tile to serve as the anchor; the index is 0 here, not the last cell's
  // 2.
  EXPECT_EQ(gravity[0].MatchIndex, 0);
  EXPECT_EQ(f.Count<MatchHappenedEvent>(), 1u) << "the move counts";
  // The first booster in chain order is due; the others wait in order.
  EXPECT_TRUE(f.world.Has<PendingBoosterData>(a));
  EXPECT_FALSE(f.world.Has<PendingBoosterData>(b));
  EXPECT_EQ(f.ctx.boosterWave.pending, (std::vector<Entity>{b, c}));
  EXPECT_TRUE(f.ctx.boosterWave.exploding);
}

TEST(ChainInput, NothingHappensWhileTheBoardIsClosed) {
  struct Closed {
    const char* why;
    std::function<void(BoardFixture&)> close;
  };
  const Closed cases[] = {
      {"input locked", [](BoardFixture& f) { f.ctx.inputLock.Lock(InputLockReason::ChainReleased); }},
      {"a popup is open", [](BoardFixture& f) { f.state.IsPopup = true; }},
      {"the end-of-level sequence plays", [](BoardFixture& f) { f.state.IsPlayingEndGameSequence = true; }},
      {"no moves left", [](BoardFixture& f) { f.moves->numRemainingMoves = 0; }},
  };
  for (const Closed& c : cases) {
    SCOPED_TRACE(c.why);
    BoardFixture f(Running(FixtureSystems::Moves));
    f.Start({"R R R"});
    // The board is closed after the start but before the press, so no chain may begin at all. A
    // chain already begun is treated differently, as the next test shows.
    c.close(f);
    f.Chain({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_TRUE(f.input->selectedTiles.empty());
    EXPECT_EQ(Markers(f), 0u);
    EXPECT_EQ(f.Rows()[0], "R R R");
    EXPECT_EQ(f.Count<ApplyGravityData>(), 0u);
    f.state.Reset();
  }
}

TEST(ChainInput, AChainInProgressSurvivesALock) {
  BoardFixture f(Running(FixtureSystems::Moves));
  f.Start({"R R R R"});
  f.Press({0, 0});
  f.DragTo({1, 0});
  f.ctx.inputLock.Lock(InputLockReason::ChainReleased);
  f.DragTo({2, 0});
  f.Release();  // ignored while locked
  EXPECT_EQ(f.input->selectedTiles.size(), 2u);
  f.ctx.inputLock.Unlock(InputLockReason::ChainReleased);
  // No pointer event is pushed here: the frame alone picks up the position left at (2,0) and adds
  // the third tile.
  f.Step();  // the drag resumes where the pointer is
  EXPECT_EQ(f.input->selectedTiles.size(), 3u);
  // The release made under the lock did not end the chain, so a second one is needed to play the
  // three tiles.
  f.Release();
  EXPECT_EQ(f.Rows()[0], ". . . R");
}

TEST(ChainInput, PressDuringTheTutorialEndsIt) {
  BoardFixture f(Running(FixtureSystems::Moves));
  f.Start({"R R R"});
  int destroyed = 0;
  f.input->destroyTutorial = [&] { ++destroyed; };
  bool tutorialShown = false;
  f.state.IsTutorial = true;
  f.state.TutorialSequence =
      fw::tween::Tweens().Sequence().AppendInterval(2.5f).AppendCallback([&] { tutorialShown = true; });
  f.Press({1, 0});
  EXPECT_FALSE(f.state.IsTutorial);
  EXPECT_EQ(destroyed, 1);
  // Three seconds outlast the 2.5 second interval, so the callback would have run by now had the
  // press not stopped the sequence.
  f.Run(3);
  EXPECT_FALSE(tutorialShown) << "the pending start timer was stopped";
}

// W for a renderer at full colour, G for a dimmed one, - for no view.
std::vector<std::string> Shades(BoardFixture& f) {
  std::vector<std::string> rows;
  for (int y = 0; y < f.board->Height; ++y) {
    std::string row;
    for (int x = 0; x < f.board->Width; ++x) {
      auto* v = f.View({x, y});
      auto* r = v ? v->GetComponent<fw::scene::SpriteRenderer>() : nullptr;
      // Anything but opaque white counts as dimmed, which leaves the exact dim colour out of the
      // test.
      row += (x ? " " : "") + std::string(!r ? "-" : r->color == fw::Color{1, 1, 1, 1} ? "W" : "G");
    }
    rows.push_back(row);
  }
  return rows;
}

TEST(ChainInput, PathHighlightDimsWhatTheChainCannotReach) {
  BoardFixture f(Running(FixtureSystems::Moves));
  f.Start({"R R O R", "O S1 R #", "R R O O"});
  f.MakeBooster({1, 2}, BoosterType::Horizontal);
  f.MakeBooster({3, 2}, BoosterType::Horizontal);
  f.Press({0, 0});
  // Lit: the colour-0 fruits connected through 8-neighbour steps, the
  // booster among them included. Blockers and boosters never dim.
  EXPECT_EQ(Shades(f), (std::vector<std::string>{"W W G W", "G W W -", "W W G W"}));
  // One tile makes no move, but its release must still lift the dimming.
  f.Release();
  EXPECT_EQ(Shades(f), (std::vector<std::string>{"W W W W", "W W W -", "W W W W"}));
}

TEST(ChainInput, SegmentsAndMarkersAreDrawnInTheChainColour) {
  BoardFixture f(Running(FixtureSystems::Moves));
  f.Start({"G R", "R G"});
  f.Press({0, 0});
  f.DragTo({1, 1});
  ASSERT_EQ(f.highlight->lineSegments.size(), 1u);
  ASSERT_EQ(f.highlight->selectSegments.size(), 2u);
  fw::Color tint = f.particlePools->GetColorTile(ColorTileType::Color4);
  fw::Vec3 from = f.View({0, 0})->transform.position, to = f.View({1, 1})->transform.position;
  fw::Vec3 d = to - from;

  auto* seg = f.highlight->lineSegments[0];
  // The segment is placed on the older tile and stretched towards the new one, not centred between
  // them.
  EXPECT_EQ(seg->transform.position, from);
  // Rotation is in degrees. Turning the up axis (0, 1) by r gives (-sin r, cos r), which the next
  // two checks compare with the unit vector between the tiles.
  const float r = seg->transform.rotation * 3.14159265f / 180;
  EXPECT_NEAR(-std::sin(r), d.x / d.Length(), 1e-4) << "the segment's up axis points at the new tile";
  EXPECT_NEAR(std::cos(r), d.y / d.Length(), 1e-4);
  EXPECT_FLOAT_EQ(seg->transform.scale.x, 2);
  // Length follows the real distance, so a diagonal step gets a longer segment than a straight
  // one.
  EXPECT_FLOAT_EQ(seg->transform.scale.y, d.Length() / 1.5f);
  EXPECT_EQ(seg->GetComponent<SelectionLine>()->_sprite->color, tint);
  EXPECT_EQ(f.highlight->selectSegments[1]->transform.position, to);
  EXPECT_EQ(f.highlight->selectSegments[1]->GetComponent<fw::scene::ParticleEffect>()->startColor, tint);
}

TEST(ChainInput, ContinuingALostLevelAbandonsTheChain) {
  BoardFixture f(Running(FixtureSystems::Moves));
  f.Start({"R R R", "O O O"});
  f.Press({0, 0});
  f.DragTo({1, 0});
  // Locks the input in mid-chain, so the restart has both a held chain and a lock to undo.
  f.ctx.inputLock.Lock(InputLockReason::ChainReleased);
  f.input->OnGameRestarted();
  EXPECT_FALSE(f.input->isDraggingInput);
  EXPECT_FALSE(f.input->IsInputLocked());
  EXPECT_TRUE(f.input->selectedTiles.empty());
  EXPECT_EQ(f.AnimState({1, 0}), "Idle");
  EXPECT_EQ(Markers(f) + Lines(f), 0u);
  // The orange row was out of reach of the red chain; full colour here shows that the dimming went
  // with the chain.
  EXPECT_EQ(Shades(f)[1], "W W W");
}

}  // namespace
}  // namespace game::test
