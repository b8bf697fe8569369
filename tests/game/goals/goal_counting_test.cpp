/*
 * Plays short chains, or puts events straight into the session's world, and checks what they do to
 * goals, score, moves and the verdict. Each destroyed fruit travels as an event: a later step
 * lowers the matching goals, adds ten points and consumes it. Ended moves are events too, and the
 * verdict falls once the last move is used up. Goal amounts count down, so the number read back is
 * what is still missing.
 */
#include <gtest/gtest.h>

#include "game/board/BoardFixture.h"
#include "game/board/UpdateRemainingMovesUiSystem.h"
#include "game/model/Events.h"

using namespace game;
using namespace game::test;

namespace {
LevelGoalData Tiles(ColorTileType c, int amount) {
  LevelGoalData g;
  g.Type = GoalType::CollectTiles;
  g.ColorTileType = c;
  g.Amount = amount;
  return g;
}
LevelGoalData Score(int amount) {
  LevelGoalData g;
  g.Type = GoalType::CollectScores;
  g.Amount = amount;
  return g;
}
// Refills draw from colours that never join the chains under test.
FixtureOptions Opts(std::vector<LevelGoalData> goals, int moves = 20) {
  FixtureOptions o;
  o.goals = std::move(goals);
  o.moves = moves;
  o.colors = {ColorTileType::Color4, ColorTileType::Color5, ColorTileType::Color6};
  return o;
}
// The red fruit fill the top row, so a chain of them leaves cells that only the refill can fill.
const std::vector<std::string> kFiveRed = {"R R R R R", "G B P G B", "B P G B P"};
}  // namespace

TEST(GoalCounting, AChainCountsItsFruitForEveryMatchingGoal) {
  auto f = BoardFixture::FromRows(kFiveRed, Opts({Tiles(ColorTileType::Color1, 20), Tiles(ColorTileType::Color1, 7),
                                                  Tiles(ColorTileType::Color2, 4)}));
  f->Drag({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
  auto& e = f->session->Goals().Entries();
  ASSERT_EQ(e.size(), 3u);
  // Five fruit go: 20 - 5 = 15 here and 7 - 5 = 2 for the second goal, while the other colour
  // keeps its 4. The score gains 5 * 10 and one move is spent.
  EXPECT_EQ(e[0].goal.Amount(), 15);
  EXPECT_EQ(e[1].goal.Amount(), 2) << "two goals of one colour both count";
  EXPECT_EQ(e[2].goal.Amount(), 4);
  EXPECT_EQ(f->session->Score(), 50);
  EXPECT_EQ(f->session->MovesLeft(), 19);
}

TEST(GoalCounting, CoveredFruitEventsAreDestroyedWithoutCounting) {
  auto f = BoardFixture::FromRows(kFiveRed, Opts({Tiles(ColorTileType::Color1, 20)}));
  // A fruit destroyed while caged must not lower the goal, so of these two events only the second
  // counts: 20 - 1 = 19.
  f->session->World().CreateFrom(TileDestroyedEvent{ColorTileType::Color1, {}, VinesCageType::Cage});
  f->session->World().CreateFrom(TileDestroyedEvent{ColorTileType::Color1, {}, VinesCageType::None});
  f->Frames(1);
  EXPECT_EQ(f->session->Goals().Entries()[0].goal.Amount(), 19);
  EXPECT_EQ(f->session->World().CountWith<TileDestroyedEvent>(), 0u) << "the tracker consumes every event";
  EXPECT_EQ(f->session->Score(), 20) << "the score counts every destroyed-tile event";
}

TEST(GoalCounting, ScoreGoalCompletesInTheFrameTheTargetIsReached) {
  auto f = BoardFixture::FromRows(kFiveRed, Opts({Score(40), Tiles(ColorTileType::Color1, 30)}));
  // Three fruit make 30 points, ten short of the goal. The colour goal of 30 is there to stay
  // open, so that reaching the score does not complete the level.
  f->Drag({{0, 0}, {1, 0}, {2, 0}}, /*settle=*/false);
  EXPECT_FALSE(f->session->Goals().Entries()[0].goal.IsCompleted()) << "30 points are below the target";
  f->Settle();
  f->Drag({{0, 1}, {3, 1}}, true);  // not a chain: nothing changes
  EXPECT_EQ(f->session->Score(), 30);
  // One more event adds the missing ten points, and a single frame has to be enough to update both
  // the score and the goal.
  f->session->World().CreateFrom(TileDestroyedEvent{ColorTileType::Color1, {}, VinesCageType::None});
  f->Frames(1);
  EXPECT_EQ(f->session->Score(), 40);
  EXPECT_TRUE(f->session->Goals().Entries()[0].goal.IsCompleted());
}

TEST(GoalCounting, MovesCountOncePerFrameHoweverManyMovesEnded) {
  auto f = BoardFixture::FromRows(kFiveRed, Opts({Tiles(ColorTileType::Color1, 30)}));
  int before = f->session->MovesLeft();
  f->session->World().CreateFrom(MatchHappenedEvent{});
  f->session->World().CreateFrom(MatchHappenedEvent{});
  f->session->World().CreateFrom(MatchHappenedEvent{});
  f->Frames(1);
  // Three events waiting in the same frame cost one move, and all three are consumed, so none is
  // left to cost another in the next frame.
  EXPECT_EQ(f->session->MovesLeft(), before - 1);
  EXPECT_EQ(f->session->World().CountWith<MatchHappenedEvent>(), 0u);
}

TEST(Verdict, TheLastMoveThatMeetsTheGoalsWinsAndOneThatMissesLoses) {
  struct Case {
    int goalAmount;
    Outcome expected;
  };
  // Both cases spend their only move on the same chain of three. A goal of 3 reaches zero and
  // wins; a goal of 4 is left with 1 and loses.
  for (Case c : {Case{3, Outcome::Won}, Case{4, Outcome::Lost}}) {
    auto f = BoardFixture::FromRows(kFiveRed, Opts({Tiles(ColorTileType::Color1, c.goalAmount)}, /*moves=*/1));
    f->Drag({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_EQ(f->screen.outcome, c.expected) << "goal of " << c.goalAmount;
    // The sum also catches a verdict given twice, or a win followed by a loss, which the outcome
    // alone would not show.
    EXPECT_EQ(f->screen.wins + f->screen.losses, 1) << "exactly one verdict";
    EXPECT_EQ(f->session->MovesLeft(), 0);
  }
}
