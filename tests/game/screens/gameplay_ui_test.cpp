// The in-level interface against a real level played headless: what the
// widgets show as the board changes, and where taps go.
#include "game/screens/GameplayUI.h"

#include <gtest/gtest.h>

#include "game/board/BoardFixture.h"
#include "game/powerups/PowerupController.h"
#include "screen_fixture.h"

namespace game::test {
namespace {

// Holds a board's session and, once Build has run, the interface on top of it. The two steps are
// separate so that a test can set stock or level flags before the widgets first read them.
struct HudBoard {
  explicit HudBoard(std::shared_ptr<LevelData> level, FixtureOptions opt = {})
      : f(std::make_unique<BoardFixture>(std::move(level), opt)) {}
  void Build() {
    // The interface keeps working on the fixture's session and on `r`, so both must outlive it.
    // Update(0) then runs one pass in which no time goes by, so no animation has moved when the
    // test starts looking.
    hud = std::make_unique<GameplayUI>(*f->session, r, r.font);
    hud->Update(0);
  }
  // A press and release on a widget's centre; returns whether the
  // interface took the press.
  bool Tap(const fw::ui::Widget& w) {
    return TapAt({w.CanvasRect().x + w.CanvasRect().w / 2, w.CanvasRect().y + w.CanvasRect().h / 2});
  }
  bool TapAt(fw::Vec2 canvasPoint) {
    // Widget rectangles are in canvas units while pointer events are in screen pixels, so the
    // point is converted before it is injected.
    fw::Vec2 p = hud->Canvas().CanvasToScreen(canvasPoint);
    input.Inject(fw::input::PointerEvent::Down, p);
    input.Inject(fw::input::PointerEvent::Up, p);
    input.BeginFrame();
    hud->HandlePointer(input);
    // The press was injected first, so it is event 0. Its `consumed` flag is what decides whether
    // the board would still get the touch.
    bool taken = input.Events()[0].consumed;
    hud->Update(1 / 60.f);
    return taken;
  }
  // The interface goes before the session it was built on.
  ~HudBoard() {
    hud.reset();
    f.reset();
  }
  ScreenRenderer r;
  std::unique_ptr<BoardFixture> f;
  std::unique_ptr<GameplayUI> hud;
  fw::input::PointerInput input;
};

// No two equal letters touch along a row or a column.
const std::vector<std::string> kPlain = {"R G B", "G B R", "B R G"};

TEST(GameplayUI, StarMarkersSitAtTheThresholdsAlongTheBar) {
  struct Case {
    int s1, s2, s3;
    float q1, q2, q3;
  };
  // Each fraction is the star's score divided by the three-star score: 600 / 1500 = 0.4 and 1000 /
  // 1500 = 2/3, with the third star at the bar's end.
  const Case cases[] = {
      {1000, 2000, 3000, 1 / 3.f, 2 / 3.f, 1},
      {600, 1000, 1500, 0.4f, 2 / 3.f, 1},
      {0, 0, 0, 0, 0, 0},  // no three-star score: every marker at the start
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.s1 << "/" << c.s2 << "/" << c.s3);
    FixtureOptions opt;
    opt.star1 = c.s1, opt.star2 = c.s2, opt.star3 = c.s3;
    HudBoard h(LevelFromRows(kPlain, opt), opt);
    h.Build();
    const fw::Rect bar = h.hud->BarRect();
    // The bar must be wide enough for the half-unit tolerance to mean something: at 100 units,
    // markers at 0.4 and 2/3 are more than 26 apart.
    ASSERT_GT(bar.w, 100);
    EXPECT_NEAR(h.hud->StarX(1), bar.x + bar.w * c.q1, 0.5f);
    EXPECT_NEAR(h.hud->StarX(2), bar.x + bar.w * c.q2, 0.5f);
    EXPECT_NEAR(h.hud->StarX(3), bar.x + bar.w * c.q3, 0.5f);
    for (int n = 1; n <= 3; ++n) EXPECT_FALSE(h.hud->StarLit(n)) << "nothing earned at score 0";
    EXPECT_EQ(h.hud->BarFill(), 0);
  }
}

TEST(GameplayUI, GoalsMovesAndScoreFollowThePlay) {
  FixtureOptions opt;
  opt.moves = 10;
  LevelGoalData reds;
  reds.Type = GoalType::CollectTiles;
  reds.ColorTileType = ColorTileType::Color1;
  reds.Amount = 5;
  opt.goals = {reds};
  opt.colors = {ColorTileType::Color4, ColorTileType::Color5};  // refills never add red
  HudBoard h(LevelFromRows({"R R R G", "G B G B", "R R R B"}, opt), opt);
  h.Build();
  ASSERT_EQ(h.hud->Goals().size(), 1u);
  // The view is held by reference over both drags, so this test also relies on the interface
  // keeping its goal views in place.
  const GameplayUI::GoalView& goal = h.hud->Goals()[0];
  EXPECT_EQ(h.hud->TitleText(), "Level 999");
  EXPECT_EQ(h.hud->MovesText(), "10");
  EXPECT_EQ(goal.count.text->text, "5");
  EXPECT_TRUE(goal.count.text->active);
  EXPECT_FALSE(goal.tick->active);

  // Cells are {column, row} with row 0 at the top, so this chain is the bottom row. Three of five
  // reds are counted, which leaves 2.
  h.f->Drag({{0, 2}, {1, 2}, {2, 2}});
  h.hud->Update(0.1f);
  EXPECT_EQ(goal.count.text->text, "2");
  EXPECT_EQ(h.hud->MovesText(), "9");
  // The score counts up to the new value over 0.4 s.
  EXPECT_LT(std::stoi(h.hud->ScoreText()), h.f->session->Score());
  EXPECT_GT(std::stoi(h.hud->ScoreText()), 0);
  // With the 0.1 s above this makes the full 0.4 s of the count, so the shown score must now equal
  // the real one.
  h.hud->Update(0.3f);
  EXPECT_EQ(h.hud->ScoreText(), std::to_string(h.f->session->Score()));
  EXPECT_GT(h.f->session->Score(), 0);
  EXPECT_FLOAT_EQ(h.hud->BarFill(), h.f->session->ScoreBar().Fill());

  // The reds of the top row have fallen into row 1.
  h.f->Drag({{0, 1}, {1, 1}, {2, 1}});
  h.hud->Update(0.1f);
  EXPECT_FALSE(goal.count.text->active) << "a met goal shows its tick instead of a count";
  EXPECT_TRUE(goal.tick->active);
  EXPECT_EQ(h.hud->MovesText(), "8");
}

// The counter drops in the frame the finger lets go, for a plain chain and
// for a knife chain (whose move the game counts when the knife strikes, a
// second later), and drops only once.
TEST(GameplayUI, MovesCounterDropsInTheFrameOfTheRelease) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    std::vector<std::pair<int, int>> chain;
  } cases[] = {
      {"three fruits", {"R R R G", "G B G B", "B G B G"}, {{0, 0}, {1, 0}, {2, 0}}},
      {"seven fruits with a knife",
       {"R R R R", "G B R R", "B G R B", "G B G B"},
       {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {2, 1}, {2, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FixtureOptions opt = Unwinnable();
    opt.moves = 10;
    HudBoard h(LevelFromRows(c.rows, opt), opt);
    h.Build();
    GameSession& s = *h.f->session;
    s.PushDrag(c.chain, 2);
    // The text is checked before each step, because the last pass of this loop is the one that
    // handles the release. The drop to 9 is therefore first looked for right after the loop.
    while (s.PointerPending()) {
      EXPECT_EQ(h.hud->MovesText(), "10") << "not while the chain is drawn";
      s.Step();
      h.hud->Update(1 / 60.f);
    }
    EXPECT_EQ(h.hud->MovesText(), "9") << "the frame of the release";
    // 150 frames are 2.5 s, long enough to take in the knife's strike, where a second drop would
    // show.
    for (int frame = 0; frame < 150; ++frame) {
      s.Step();
      h.hud->Update(1 / 60.f);
      ASSERT_EQ(h.hud->MovesText(), "9") << "frame " << frame << " after the release";
    }
    // The session's own count has caught up too, so the shown 9 was not only the interface running
    // ahead.
    EXPECT_EQ(s.MovesLeft(), 9);
  }
}

TEST(GameplayUI, PowerupBarShowsStockLocksAndArmsOnATap) {
  auto level = LevelFromRows(kPlain);
  // Only these two powerups are allowed in the level, so Swap stays locked whatever its stock.
  level->IsCrusherAvailable = level->IsBombAvailable = true;
  HudBoard h(level);
  PowerupController& pc = h.f->session->Powerups();
  PowerupController::SetStock(PowerupType::Crusher, 2);
  PowerupController::SetStock(PowerupType::Bomb, 0);
  // Initialize comes after the stock and the level's flags are set, and Build after that, so the
  // bar is built on the final state.
  pc.Initialize(*level);
  h.Build();
  const auto& crusher = h.hud->Powerups().Button(PowerupType::Crusher);
  const auto& bomb = h.hud->Powerups().Button(PowerupType::Bomb);
  const auto& swap = h.hud->Powerups().Button(PowerupType::Swap);
  EXPECT_TRUE(crusher.picture->active);
  EXPECT_TRUE(crusher.bubble->active);
  EXPECT_EQ(crusher.amount.text->text, "2");
  EXPECT_FALSE(crusher.more->active);
  EXPECT_TRUE(bomb.more->active) << "none in stock: the get-more badge";
  EXPECT_FALSE(bomb.bubble->active);
  EXPECT_FALSE(swap.picture->active) << "not in this level: locked";
  EXPECT_EQ(swap.button->sprite, h.r.FindSprite("powerup_locked"));

  EXPECT_TRUE(h.Tap(*crusher.button)) << "the board never sees a tap on the bar";
  EXPECT_EQ(pc.GetPowerUpSelected(), PowerupType::Crusher);
  // The session and the interface have separate clocks: frames move the first, and the 0.5 s
  // update below brings the overlay to its full alpha.
  h.f->Frames(30);
  h.hud->Update(0.5f);
  EXPECT_EQ(h.hud->OverlayText(), "Select a tile");
  EXPECT_NEAR(h.hud->OverlayAlpha(), PowerupOverlay::ImageAlpha, 1e-3);
  // Arming already takes one from the shown stock, 2 to 1, before any tile is chosen; the second
  // tap gives it back.
  EXPECT_EQ(crusher.amount.text->text, "1");
  EXPECT_EQ(bomb.button->color.r, 0.5f) << "the others grey while one is armed";
  EXPECT_EQ(crusher.button->color.r, 1.f);

  EXPECT_TRUE(h.Tap(*crusher.button));
  EXPECT_EQ(pc.GetPowerUpSelected(), PowerupType::NONE);
  h.hud->Update(0.1f);
  EXPECT_EQ(crusher.amount.text->text, "2") << "disarming gives the item back";
  EXPECT_EQ(bomb.button->color.r, 1.f);
  // Both taps count, the one that arms and the one that disarms.
  EXPECT_EQ(h.hud->Powerups().Taps(), 2);
}

TEST(GameplayUI, OutcomeBannerHoldsTheBoardUntilItsButton) {
  HudBoard h(LevelFromRows(kPlain));
  h.Build();
  int pressed = 0;
  // The same height is tapped with and without the banner: first the press is left for the board,
  // later the banner takes it.
  EXPECT_FALSE(h.TapAt({270, 600})) << "the board's area is the board's";
  h.hud->ShowOutcome("Level complete!", 2, "Next level", [&] { ++pressed; });
  h.hud->Update(1);
  EXPECT_TRUE(h.hud->OutcomeShown());
  EXPECT_TRUE(h.TapAt({40, 600})) << "the banner's shade takes taps meant for the board";
  // A tap on the shade is swallowed but is no answer; only the button runs the callback.
  EXPECT_EQ(pressed, 0);
  fw::ui::Widget* button = h.hud->Canvas().Root().Find("Outcome")->Find("Button");
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(h.Tap(*button));
  EXPECT_EQ(pressed, 1);
}

}  // namespace
}  // namespace game::test
