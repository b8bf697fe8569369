// The three parts of the game screen's top panel on their own: the star
// markers, the score that counts up, and the goals with their flights.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ui/canvas.h"
#include "game/board/BoardFixture.h"
#include "game/screens/GoalsWidget.h"
#include "game/screens/ScoreWidget.h"
#include "game/screens/StarWidget.h"
#include "game/services/SoundRecorder.h"
#include "screen_fixture.h"

namespace game::test {
namespace {

TEST(StarWidget, ChimesOnceEachTimeItIsReached) {
  ScreenRenderer r;
  SoundRecorder sounds;
  fw::ui::Canvas canvas;
  StarWidget a(canvas.Root(), r, 1), b(canvas.Root(), r, 2);
  // Frame by frame: whether each star is reached, and the chimes heard then.
  struct Frame {
    bool a, b;
    int chimes;
  };
  const Frame frames[] = {
      {false, false, 0}, {true, false, 1},   // reached: one chime
      {true, false, 0},  {true, false, 0},   // held lit: silent, however long
      {true, true, 1},   {false, false, 0},  // dark again: silent
      {true, true, 2},                       // both reached in one frame: one chime each
  };
  for (const Frame& f : frames) {
    sounds.Clear();
    a.Sync({10, 10}, f.a);
    b.Sync({20, 10}, f.b);
    canvas.Update(1 / 60.f);
    EXPECT_EQ(sounds.Count("StarProgressBar"), f.chimes);
    EXPECT_EQ(a.Lit(), f.a);
    EXPECT_EQ(a.Marker().sprite, r.FindSprite(f.a ? "star_on" : "star_off"));
  }
  EXPECT_EQ(a.Pops(), 2);
  EXPECT_EQ(b.Pops(), 2);
}

TEST(ScoreWidget, CountsUpFromWhatItShowsAndLandsOnTheScore) {
  ScreenRenderer r;
  fw::ui::Canvas canvas;
  ScoreWidget score(canvas.Root(), r, r.font, {300, 100}, {200, 20});
  auto shown = [&] { return std::stoi(score.Text()); };
  score.Update(0, 0, 0);
  EXPECT_EQ(score.Text(), "0");
  EXPECT_FALSE(score.Counting());

  score.Update(0.2f, 1000, 0.5f);  // half way through the count
  EXPECT_EQ(shown(), 500);
  EXPECT_FLOAT_EQ(score.Fill(), 0.5f) << "the bar follows the score at once";
  // A second chain scores mid-count: the count goes on from 500, never back.
  score.Update(0.1f, 2000, 0.7f);
  EXPECT_EQ(shown(), 875);
  score.Update(0.3f, 2000, 0.7f);
  EXPECT_EQ(shown(), 2000);
  EXPECT_FALSE(score.Counting());
  // A frame after a long sleep lands at once, with no overshoot.
  score.Update(5.f, 2500, 0.8f);
  EXPECT_EQ(shown(), 2500);

  const fw::Vec2 start = score.MarkerAt(0), end = score.MarkerAt(1);
  EXPECT_FLOAT_EQ(start.x, 200);
  EXPECT_FLOAT_EQ(end.x, 400);
}

FixtureOptions RedAndGreenGoals(int reds, int greens) {
  FixtureOptions o;
  LevelGoalData red, green;
  red.Type = green.Type = GoalType::CollectTiles;
  red.ColorTileType = ColorTileType::Color1;
  green.ColorTileType = ColorTileType::Color2;
  red.Amount = reds;
  green.Amount = greens;
  o.goals = {red, green};
  o.colors = {ColorTileType::Color4, ColorTileType::Color5};  // refills add neither
  return o;
}

// Only the goal whose count moved swells; a met goal swaps its count for a
// tick once; and each counted fruit's picture lands on its own goal's slot.
TEST(GoalsWidget, EachGoalFollowsOnlyItsOwnCount) {
  ScreenRenderer r;
  FixtureOptions opt = RedAndGreenGoals(3, 9);
  BoardFixture f(LevelFromRows({"R R R B", "G G G B", "B Y B Y"}, opt), opt);
  fw::ui::Canvas canvas({540, 960}, fw::ui::FitMode::Expand);
  canvas.Resize(f.session->Camera().screenWidth, f.session->Camera().screenHeight);
  fw::ui::Widget* flights = canvas.Root().AddChild<fw::ui::Widget>("Flights");
  flights->Stretch();
  GoalsWidget goals(canvas.Root(), *flights, r, r.font, *f.session, 100, 440, 100);
  auto frame = [&] {
    goals.Update(1 / 60.f, canvas);
    canvas.Update(1 / 60.f);
    canvas.Layout();
  };
  frame();
  ASSERT_EQ(goals.Goals().size(), 2u);
  const GoalsWidget::GoalView &red = goals.Goals()[0], &green = goals.Goals()[1];
  EXPECT_LT(red.slot->position.x, green.slot->position.x);
  EXPECT_EQ(red.picture->GetAnimator()->State(), "Idle") << "nothing counted yet, nothing swells";

  f.Drag({{0, 0}, {1, 0}, {2, 0}}, false);
  int most = 0;
  for (int i = 0; i < 150; ++i) {
    f.session->Step();
    frame();
    most = std::max(most, goals.PicturesFlying());
    EXPECT_EQ(green.picture->GetAnimator()->State(), "Idle") << "frame " << i << ": the green count did not";
  }
  EXPECT_EQ(red.picture->GetAnimator()->State(), "Bump") << "the red count moved";
  EXPECT_EQ(most, 3);
  EXPECT_EQ(goals.PicturesFlying(), 0);
  EXPECT_TRUE(red.tick->active);
  EXPECT_FALSE(red.count.text->active);
  EXPECT_FALSE(green.tick->active);
  EXPECT_EQ(green.count.text->text, "9");
}

}  // namespace
}  // namespace game::test
