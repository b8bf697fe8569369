// Goal pictures flying from counted tiles to the top panel, through the
// in-level interface on a real board.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/board/BoardFixture.h"
#include "game/screens/GameplayUI.h"
#include "screen_fixture.h"

namespace game::test {
namespace {

FixtureOptions RedGoal(int amount) {
  FixtureOptions o;
  LevelGoalData red;
  red.Type = GoalType::CollectTiles;
  red.ColorTileType = ColorTileType::Color1;
  red.Amount = amount;
  o.goals = {red};
  return o;
}

struct Flights {
  Flights(const std::vector<std::string>& rows, FixtureOptions o)
      : f(std::make_unique<BoardFixture>(LevelFromRows(rows, o), o)) {
    hud = std::make_unique<GameplayUI>(*f->session, r, r.font);
    hud->Update(0);
  }
  ~Flights() {
    hud.reset();
    f.reset();
  }
  // Drags and plays on frame by frame with the interface; the most
  // pictures seen in flight at once.
  int DragAndWatch(const std::vector<std::pair<int, int>>& cells) {
    f->Drag(cells, false);
    int most = 0;
    for (int i = 0; i < 180; ++i) {
      f->session->Step();
      hud->Update(1 / 60.f);
      most = std::max(most, hud->GoalPicturesFlying());
    }
    return most;
  }
  ScreenRenderer r;
  std::unique_ptr<BoardFixture> f;
  std::unique_ptr<GameplayUI> hud;
};

TEST(GoalFx, EachCountedTileFliesAPictureAndTheCompletingFlightIsTheLast) {
  Flights t({"R R R R", "G B G B", "B G B G", "G B G B"}, RedGoal(4));
  EXPECT_EQ(t.DragAndWatch({{0, 0}, {1, 0}, {2, 0}, {3, 0}}), 4);
  EXPECT_EQ(t.hud->GoalPicturesFlying(), 0) << "every flight lands";
  EXPECT_TRUE(t.f->session->Goals().Entries()[0].goal.IsCompleted());
  EXPECT_EQ(t.hud->GoalPicturesMade(), 8u) << "eight ready, none more needed";
}

TEST(GoalFx, MoreThanEightAtOnceMakeMorePicturesWhichAreKept) {
  Flights t({"R R R R R", "R R R R R", "G B G B G", "B G B G B", "G B G B G"}, RedGoal(40));
  const int most = t.DragAndWatch({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {4, 1}, {3, 1}, {2, 1}, {1, 1}, {0, 1}});
  EXPECT_GE(most, 10);
  const size_t made = t.hud->GoalPicturesMade();
  EXPECT_GE(made, 10u);
  EXPECT_EQ(t.hud->GoalPicturesFlying(), 0);
}

}  // namespace
}  // namespace game::test
