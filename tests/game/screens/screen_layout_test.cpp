// Nothing a player must read hides behind something else: a banner advert's
// strip covers nothing of a level on any screen shape, and the coins and
// lives counters of the end-of-level popups sit clear of their title ribbon.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/level/GameScreen.h"
#include "game/level/LosePopup.h"
#include "game/level/OutOfMovesPopup.h"
#include "game/screens/AppDriver.h"
#include "game/screens/BuyCoinsWidget.h"
#include "game/screens/BuyLivesWidget.h"
#include "game/screens/GameLayout.h"
#include "game/screens/GameplayUI.h"
#include "game/services/AdService.h"

namespace game::test {
namespace {

bool RectsMeet(const fw::Rect& a, const fw::Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Every picture and text drawn under `w`, by name.
void DrawnWidgets(const fw::ui::Widget& w, std::vector<std::pair<std::string, fw::Rect>>& out) {
  if (!w.active) return;
  const auto* img = dynamic_cast<const fw::ui::Image*>(&w);
  const auto* text = dynamic_cast<const fw::ui::Text*>(&w);
  if ((img && (img->sprite.Valid() || img->color.a > 0)) || (text && !text->text.empty()))
    out.emplace_back(w.name, w.CanvasRect());
  for (const auto& c : w.Children()) DrawnWidgets(*c, out);
}

template <class T>
const T* FirstWidgetOf(const fw::ui::Widget& w) {
  if (const auto* t = dynamic_cast<const T*>(&w)) return t;
  for (const auto& c : w.Children())
    if (const T* t = FirstWidgetOf<T>(*c)) return t;
  return nullptr;
}

struct LayoutApp {
  LayoutApp(int w, int h, int level = 0) {
    AppDriverOptions o;
    o.pixelWidth = w;
    o.pixelHeight = h;
    o.directLevel = level;
    driver = std::make_unique<AppDriver>(o, out);
  }
  // Runs a line and lays the screen out as a drawn frame would.
  void Do(const std::string& line) {
    std::string error;
    ASSERT_TRUE(driver->Execute(line, error)) << line << ": " << error << "\n" << out.str();
    if (BaseScreen* s = driver->App().Screen()) s->UiCanvas().Layout();
  }
  std::ostringstream out;
  std::unique_ptr<AppDriver> driver;
};

TEST(ScreenLayout, ABannerCoversNothingOfALevel) {
  for (auto [w, h] : {std::pair{540, 960}, {320, 480}, {1080, 2400}, {768, 1024}, {1600, 900}, {1920, 1080}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    LayoutApp a(w, h, 2);
    a.Do("wait 4");
    GameScreen* g = a.driver->Game();
    ASSERT_TRUE(g && g->Hud());
    const GameLayout& l = g->Hud()->Layout();
    const fw::Rect banner{0, 0, l.canvas.x, AdService::BannerHeight};
    std::vector<std::pair<std::string, fw::Rect>> shown;
    DrawnWidgets(g->Hud()->Canvas().Root(), shown);
    if (const fw::ui::Widget* pause = g->UiCanvas().Root().Find("Pause"))
      shown.emplace_back("Pause", pause->CanvasRect());
    ASSERT_GT(shown.size(), 10u);
    for (const auto& [name, rc] : shown) EXPECT_FALSE(RectsMeet(rc, banner)) << name << " under the banner";
    // The board: the camera's view of its frame.
    const fw::Rect b = GameLayout::BoardBounds(*g->Session().Board());
    const fw::Vec2 corner = g->Session().Camera().WorldToScreen({b.x, b.y + b.h});
    EXPECT_GE(corner.y / l.scale, AdService::BannerHeight - 0.5f) << "the board's top under the banner";
  }
}

// The banner whose room every level keeps: shown in each level (not only
// the first of a run), never over the map.
TEST(ScreenLayout, ABannerShowsInEveryLevelAndNeverOnTheMap) {
  LayoutApp a(540, 960);  // a newcomer: straight into level 1
  int index = 0;          // today's daily reward taken: the map opens level 2's start popup at once
  a.driver->App().Econ().Daily().IsDailyReward(index);
  a.driver->App().Econ().Daily().RewardDailyToday();
  a.Do("wait 4");
  EXPECT_TRUE(a.driver->Ads().bannerShown) << "level 1";
  a.Do("autoplay");
  a.Do("tap Next");
  EXPECT_FALSE(a.driver->Ads().bannerShown) << "the map";
  a.Do("tap Play");  // level 2's start popup
  a.Do("wait 1");
  ASSERT_NE(a.driver->Game(), nullptr);
  EXPECT_TRUE(a.driver->Ads().bannerShown) << "level 2";
}

TEST(ScreenLayout, EndOfLevelCountersSitClearOfTheTitleRibbon) {
  for (auto [w, h] : {std::pair{540, 960}, {1600, 900}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    LayoutApp a(w, h);  // a newcomer: straight into level 1
    a.Do("wait 1");
    a.Do("autoplay weak");
    auto* oom = a.driver->App().Manager().GetDialog<OutOfMovesPopup>();
    ASSERT_TRUE(oom && oom->IsOpen());
    const fw::ui::Widget* ribbon = oom->Find("Ribbon");
    const fw::ui::Widget* coins = FirstWidgetOf<BuyCoinsWidget>(*oom);
    ASSERT_TRUE(ribbon && coins);
    EXPECT_FALSE(RectsMeet(coins->CanvasRect(), ribbon->CanvasRect())) << "the coins over \"Out of moves!\"";
    a.Do("tap Give up");
    auto* lose = a.driver->App().Manager().GetDialog<LosePopup>();
    ASSERT_TRUE(lose && lose->IsOpen());
    ribbon = lose->Find("Ribbon");
    const fw::ui::Widget* lives = FirstWidgetOf<BuyLivesWidget>(*lose);
    ASSERT_TRUE(ribbon && lives);
    EXPECT_FALSE(RectsMeet(lives->CanvasRect(), ribbon->CanvasRect())) << "the lives over \"Level failed\"";
  }
}

}  // namespace
}  // namespace game::test
