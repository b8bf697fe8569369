// The buy-jelly offer when the last jelly of an open jelly goal is gone:
// once an attempt, a loss after a bought jelly runs out too, and a new
// attempt (a new game state) is offered again.
#include <gtest/gtest.h>

#include "../board/RecordingScreen.h"
#include "game/board/GameContext.h"
#include "game/goals/GoalsModel.h"
#include "game/model/GameState.h"

namespace game::test {
namespace {

class JellyScreen : public RecordingScreen {
 public:
  void OpenBuyJellyPopup() override { ++offers; }
  void OpenLosePopup() override { ++losses; }
  int offers = 0, losses = 0;
};

struct JellyGoal {
  JellyGoal() {
    LevelData level;
    LevelGoalData g;
    g.Type = GoalType::CollectSlots;
    g.SlotType = SlotType::Jelly;
    g.Amount = 3;
    level.Goals.push_back(g);
    screen.goals.Initialize(level, {});
    ctx.screen = &screen;
    ctx.gameState = &state;
    screen.goals.ctx = &ctx;
  }
  void LastJellyGone() { screen.goals.OnJellyDestroyed(); }
  JellyScreen screen;
  GameState state;
  GameContext ctx;
};

TEST(JellyOffer, OfferedOnceAnAttemptThenABoughtJellyRunningOutLoses) {
  JellyGoal t;
  struct Step {
    int boughtBefore;  // 1: the player took the offer just before
    int offers, losses, marker;
  };
  const Step steps[] = {{0, 1, 0, 1}, {0, 1, 0, 1}, {1, 1, 1, 2}, {0, 1, 1, 2}};
  int i = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(++i);
    if (s.boughtBefore) t.state.showBuyJelly = -1;  // what the popup's buy answer writes
    t.LastJellyGone();
    EXPECT_EQ(t.screen.offers, s.offers);
    EXPECT_EQ(t.screen.losses, s.losses);
    EXPECT_EQ(t.state.showBuyJelly, s.marker);
  }
  GameState next;  // the next attempt's
  t.ctx.gameState = &next;
  t.LastJellyGone();
  EXPECT_EQ(t.screen.offers, 2);
  EXPECT_EQ(next.showBuyJelly, 1);
  EXPECT_EQ(t.state.showBuyJelly, 2) << "the last attempt's marker is its own";
}

TEST(JellyOffer, NoOfferWhileJellyIsLeftOrTheGoalIsMet) {
  JellyGoal t;
  t.state.HasJelly = true;
  t.LastJellyGone();
  t.state.HasJelly = false;
  t.screen.goals.Entries()[0].goal.UpdateAmount(-3);
  t.LastJellyGone();
  EXPECT_EQ(t.screen.offers, 0);
  EXPECT_EQ(t.state.showBuyJelly, 0);
}

}  // namespace
}  // namespace game::test
