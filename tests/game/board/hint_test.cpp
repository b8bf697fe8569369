/*
 * Calls the hint's show and remove methods directly on a six-cell board, so no idle time has to
 * pass first. Showing lights a pooled marker over each listed fruit and puts its tile in the
 * pressed animation; removing clears the markers and brings the tiles back to idle. Hints and
 * chains light markers from the same pool, so a hint must not appear during a chain and must be
 * gone once one starts.
 */
#include <gtest/gtest.h>

#include "engine/scene/particle_effect.h"
#include "engine/tween/tween.h"
#include "game/board/BoardFixture.h"
#include "game/board/ObjectPool.h"
#include "game/board/TilePools.h"
#include "game/model/GameState.h"

namespace game::test {
namespace {

// Only active children count, so a spare marker left under the pool's object is ignored. The
// pointers are borrowed from the pool and must not outlive the fixture.
std::vector<fw::scene::GameObject*> ActiveMarkers(BoardFixture& f) {
  std::vector<fw::scene::GameObject*> out;
  for (auto& child : f.particlePools->SelectionParticlePool()->gameObject->Children())
    if (child->ActiveSelf() && child->GetComponent<PooledObject>()) out.push_back(child.get());
  return out;
}

// Cells are numbered row by row: with three columns, (0, 1) is cell 3 and (1, 0) is cell 1.
const std::vector<std::string> kBoard = {"R O S1", "R # ."};

TEST(MoveHint, MarksTheListedFruitsAndSkipsOtherCells) {
  BoardFixture f(Running(FixtureSystems::Moves));
  f.Start(kBoard);
  // Cells 2, 4 and 5 hold a blocker, a hole and nothing.
  f.hint->DisplaySuggetion({0, 3, 1, 2, 4, 5});

  EXPECT_TRUE(f.hint->isSuggestShowing);
  ASSERT_EQ(f.highlight->selectSegments.size(), 3u);
  // Segments follow the order of the list, not of the board: cell 3 was passed second, so its
  // marker comes before cell 1's.
  const std::pair<int, ColorTileType> marked[] = {
      {0, ColorTileType::Color1}, {3, ColorTileType::Color1}, {1, ColorTileType::Color2}};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    auto* marker = f.highlight->selectSegments[i];
    EXPECT_EQ(marker->transform.position, f.board->TilePositions[marked[i].first]);
    EXPECT_EQ(marker->GetComponent<fw::scene::ParticleEffect>()->startColor,
              f.particlePools->GetColorTile(marked[i].second));
  }
  EXPECT_EQ(ActiveMarkers(f).size(), 3u);
  EXPECT_EQ(f.AnimState({0, 0}), "Pressed");
  EXPECT_EQ(f.AnimState({0, 1}), "Pressed");
  EXPECT_EQ(f.AnimState({1, 0}), "Pressed");
  EXPECT_EQ(f.hint->suggestionAnim.size(), 3u);
}

TEST(MoveHint, NothingIsShownWhileDrawingOrLocked) {
  for (bool drawing : {true, false}) {
    SCOPED_TRACE(drawing ? "drawing a chain" : "input locked");
    BoardFixture f(Running(FixtureSystems::Moves));
    f.Start(kBoard);
    if (drawing)
      f.Press({0, 0});
    else
      f.ctx.inputLock.Lock(InputLockReason::ChainReleased);
    // A press lights a marker of its own, so the check compares with this count instead of zero.
    size_t before = ActiveMarkers(f).size();
    f.hint->DisplaySuggetion({0, 3});
    EXPECT_FALSE(f.hint->isSuggestShowing);
    EXPECT_EQ(ActiveMarkers(f).size(), before);
  }
}

TEST(MoveHint, RemovingAShownHintPutsItsTilesAtRest) {
  BoardFixture f(Running(FixtureSystems::Moves));
  f.Start(kBoard);
  f.hint->DisplaySuggetion({0, 3});
  f.hint->DestroySuggetion();
  EXPECT_FALSE(f.hint->isSuggestShowing);
  EXPECT_TRUE(ActiveMarkers(f).empty());
  EXPECT_EQ(f.AnimState({0, 0}), "Idle");
  EXPECT_EQ(f.AnimState({0, 1}), "Idle");
}

TEST(MoveHint, RemovingBeforeItShowsCancelsThePendingTimer) {
  BoardFixture f(Running(FixtureSystems::Moves));
  f.Start(kBoard);
  bool shown = false;
  // Stands in for the idle timer: six seconds of running would pass its five-second mark if the
  // removal had not cancelled it.
  f.state.SuggestSequence = fw::tween::Tweens().Sequence().AppendInterval(5).AppendCallback([&] { shown = true; });
  f.hint->DestroySuggetion();
  f.Run(6);
  EXPECT_FALSE(shown);
}

TEST(MoveHint, ThePressThatStartsAChainRemovesTheHintFirst) {
  BoardFixture f(Running(FixtureSystems::Moves));
  f.Start(kBoard);
  f.hint->DisplaySuggetion({0, 3});
  f.Press({1, 0});
  EXPECT_FALSE(f.hint->isSuggestShowing);
  // The hint lit cells 0 and 3 while the press lands on cell 1, so a leftover marker would raise
  // the count.
  ASSERT_EQ(ActiveMarkers(f).size(), 1u) << "only the chain's own marker";
  EXPECT_EQ(ActiveMarkers(f)[0]->transform.position, f.View({1, 0})->transform.position);
  EXPECT_EQ(f.AnimState({0, 0}), "Idle");
  EXPECT_EQ(f.AnimState({1, 0}), "Pressed");
}

}  // namespace
}  // namespace game::test
