// The level map as a player meets it, through the whole game: the page it
// opens on, what each button shows, locked levels, gifts, paging by drag,
// flick, arrows and keys, and the next level's start popup after a win.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/level/StartGamePopup.h"
#include "game/model/PrefKeys.h"
#include "game/screens/AlertPopup.h"
#include "game/screens/AppDriver.h"
#include "game/screens/GameApp.h"
#include "game/screens/LevelNoMapScreen.h"
#include "game/services/SoundRecorder.h"

namespace game::test {
namespace {

struct MapRun {
  explicit MapRun(int existing = 600) {
    // The map with `existing` level files (the shipped ones may be fewer).
    driver.App().RegisterScreen("Level", [existing](GameApp& a) {
      return std::make_unique<LevelNoMapScreen>(a, [existing](int n) { return n <= existing; });
    });
    // Today's daily reward already taken, so the map opens nothing by itself
    // (the reward on the map is the economy's tests' business).
    int index = 0;
    driver.App().Econ().Daily().IsDailyReward(index);
    driver.App().Econ().Daily().RewardDailyToday();
  }
  void Do(const std::string& line) {
    std::string error;
    ASSERT_TRUE(driver.Execute(line, error)) << line << ": " << error << "\n" << out.str();
    driver.Settle();
  }
  // Opens the map as a returning player whose progress is `nextLevel`.
  LevelNoMapScreen* Open(int nextLevel) {
    driver.Store().SetInt(NextLevelKey, nextLevel);
    driver.App().Manager().OnLoadScene("Level");
    driver.Settle();
    return Map();
  }
  LevelNoMapScreen* Map() { return dynamic_cast<LevelNoMapScreen*>(driver.App().Screen()); }
  LevelNoMapButton& Button(int level) { return *Map()->levelBtns[static_cast<size_t>(level - 1)]; }
  // A finger on the map, in canvas units of the 540 x 960 screen.
  void Finger(fw::input::PointerEvent::Kind kind, fw::Vec2 canvasPoint) {
    fw::input::PointerInput in;
    in.Inject(kind, Map()->UiCanvas().CanvasToScreen(canvasPoint));
    in.BeginFrame();
    driver.App().HandlePointer(in);
    driver.App().Step(1 / 60.f);
  }
  void Drag(float dx, int frames) {
    const fw::Vec2 from{380, 500};
    Finger(fw::input::PointerEvent::Down, from);
    for (int i = 1; i <= frames; ++i)
      Finger(fw::input::PointerEvent::Move, {from.x + dx * i / frames, from.y + 4.f * i});
    Finger(fw::input::PointerEvent::Up, {from.x + dx, from.y + 4.f * frames});
    driver.Settle();
  }
  std::ostringstream out;
  AppDriver driver{AppDriverOptions{}, out};
};

TEST(LevelMap, AStoreOfSixHundredWonLevels) {
  MapRun run;
  run.driver.Store().SetInt(NextLevelKey, 601);
  for (int n = 1; n <= 600; ++n) run.driver.Store().SetInt(LevelStarsKey(n), 1 + n % 3);
  LevelNoMapScreen* map = run.Open(601);
  ASSERT_NE(map, nullptr);
  ASSERT_EQ(map->levelBtns.size(), 600u);
  EXPECT_EQ(map->ShownPage(), 14);  // every level won: the last page
  EXPECT_NE(run.out.str().find("== page 15"), std::string::npos);
  run.Do("key pageup");
  for (int i = 0; i < 14; ++i) run.Do("key left");
  EXPECT_EQ(map->ShownPage(), 0);
  for (int n = 1; n <= 40; ++n) {
    const LevelNoMapButton& b = run.Button(n);
    EXPECT_FALSE(b.isLock) << n;
    EXPECT_FALSE(b.tranLock->active) << n;
    EXPECT_EQ(b.txtLevel->text, std::to_string(n));
    int lit = 0;
    for (auto* s : b.starOns) lit += s->active;
    EXPECT_EQ(lit, 1 + n % 3) << n;
    EXPECT_EQ(b.isGift, n % 7 == 0) << n;
    EXPECT_FALSE(b.isCurrent) << n;
  }
  run.Do("key pagedown");
  for (int i = 0; i < 20; ++i) run.Do("key right");  // stops at the last page
  EXPECT_EQ(map->ShownPage(), 14);
  const LevelNoMapButton& last = run.Button(600);
  EXPECT_FALSE(last.isLock);
  EXPECT_EQ(last.txtLevel->text, "600");
  EXPECT_TRUE(last.starOns[0]->active);
  EXPECT_FALSE(last.starOns[1]->active);
}

TEST(LevelMap, AFreshStoreOpensOnlyLevelOne) {
  MapRun run;
  run.driver.Settle();                              // a newcomer is taken into level 1 ...
  run.driver.App().Manager().OnLoadScene("Level");  // ... and leaves it for the map
  run.driver.Settle();
  LevelNoMapScreen* map = run.Map();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->ShownPage(), 0);
  EXPECT_FALSE(run.Button(1).isLock);
  EXPECT_TRUE(run.Button(1).isCurrent);
  for (int n = 2; n <= 40; ++n) EXPECT_TRUE(run.Button(n).isLock) << n;
  EXPECT_EQ(run.driver.App().Manager().Popups().size(), 0u);  // nothing opens by itself
}

TEST(LevelMap, AfterAWinAndARelaunchPlayShowsLevelOnesStarsAndLevelTwoOpen) {
  MapRun run;
  run.driver.Settle();  // a newcomer is in level 1 at once
  ASSERT_NE(run.driver.Game(), nullptr);
  run.Do("autoplay");
  const int stars = run.driver.Store().GetInt(LevelStarsKey(1));
  ASSERT_GE(stars, 1) << run.out.str();
  run.Do("relaunch");
  EXPECT_EQ(run.driver.App().Manager().GetCurrentScene(), "Home");
  run.Do("tap Play");
  LevelNoMapScreen* map = run.Map();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->ShownPage(), 0);
  int lit = 0;
  for (auto* s : run.Button(1).starOns) lit += s->active;
  EXPECT_EQ(lit, stars);
  EXPECT_FALSE(run.Button(2).isLock);
  EXPECT_TRUE(run.Button(2).isCurrent);
  EXPECT_TRUE(run.Button(3).isLock);
  // The stored coins and lives on top.
  auto* coins = dynamic_cast<fw::ui::Text*>(map->UiCanvas().Root().Find("coinCount"));
  auto* lives = dynamic_cast<fw::ui::Text*>(map->UiCanvas().Root().Find("heartCount"));
  ASSERT_TRUE(coins && lives);
  EXPECT_EQ(coins->text, std::to_string(run.driver.App().Coins().Balance()));
  EXPECT_EQ(lives->text, std::to_string(run.driver.App().Lives().GetLive()));
}

TEST(LevelMap, ALockedLevelShakesAndSoundsButNeverStarts) {
  MapRun run;
  run.Open(8);
  SoundRecorder sounds;
  run.Do("tap Level 9");
  EXPECT_EQ(run.driver.App().Manager().Popups().size(), 0u);
  EXPECT_EQ(sounds.Count("Stone"), 1);
  EXPECT_EQ(sounds.Count("Button"), 1);
  run.Do("tap 8");  // by its number: the start popup
  StartGamePopup* start = run.driver.App().Manager().GetDialog<StartGamePopup>();
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->numLevel, 8);
}

TEST(LevelMap, LevelsWithoutFilesShowLockedAndTheMapOpensOnTheLastThatExists) {
  MapRun run(12);
  LevelNoMapScreen* map = run.Open(57);  // progress past the levels made so far
  EXPECT_EQ(map->ShownPage(), 0);
  EXPECT_FALSE(run.Button(12).isLock);
  EXPECT_TRUE(run.Button(13).isLock);
  EXPECT_EQ(run.Button(13).txtLevel->text, "13");
  run.Do("tap Level 13");
  EXPECT_EQ(run.driver.App().Manager().Popups().size(), 0u);
  run.Do("key right");  // a page with no level made yet is still a full page
  EXPECT_EQ(map->ShownPage(), 1);
  for (int n = 41; n <= 80; ++n) EXPECT_TRUE(run.Button(n).isLock) << n;
}

TEST(LevelMap, GiftsOpenOnceThroughTheEconomysHook) {
  MapRun run;
  std::vector<int> gifts;
  run.driver.App().MapHooks().openGift = [&](int level) { gifts.push_back(level); };
  run.Open(10);
  EXPECT_EQ(run.driver.Store().GetInt(LevelGiftKey(7)), 1);  // offered when the page was shown
  EXPECT_EQ(run.driver.Store().GetInt(LevelGiftKey(14)), 1);
  run.Do("tap Level 7");
  EXPECT_EQ(gifts, std::vector<int>{7});
  EXPECT_EQ(run.driver.Store().GetInt(LevelGiftKey(7)), 0);
  EXPECT_FALSE(run.Button(7).isGift);
  run.Do("tap Level 14");  // locked: its gift waits
  EXPECT_EQ(gifts, std::vector<int>{7});
  run.Do("tap Level 7");  // now the level itself
  ASSERT_NE(run.driver.App().Manager().GetDialog<StartGamePopup>(), nullptr);
}

TEST(LevelMap, WithoutAnEconomyAGiftWaitsAndItsLevelOpens) {
  MapRun run;
  run.driver.App().MapHooks().openGift = nullptr;  // nothing to hand gifts out
  run.Open(10);
  run.Do("tap Level 7");
  EXPECT_EQ(run.driver.Store().GetInt(LevelGiftKey(7)), 1);  // not taken
  EXPECT_TRUE(run.Button(7).isGift);
  ASSERT_NE(run.driver.App().Manager().GetDialog<StartGamePopup>(), nullptr);
}

TEST(LevelMap, WithoutLivesALevelOpensTheLivesOfferInstead) {
  MapRun run;
  run.Open(3);
  while (run.driver.App().Lives().GetLive() > 0) run.driver.App().Lives().RemoveLife();
  run.Do("tap Level 2");
  EXPECT_EQ(run.driver.App().Manager().GetDialog<StartGamePopup>(), nullptr);
  EXPECT_FALSE(run.driver.App().Manager().Popups().empty());
}

TEST(LevelMap, DragFlickAndArrowsTurnPages) {
  MapRun run;
  LevelNoMapScreen* map = run.Open(1);
  run.Drag(-300, 30);  // slow, past half a page
  EXPECT_EQ(map->ShownPage(), 1);
  EXPECT_NE(run.out.str().find("== page 2"), std::string::npos);
  run.Drag(-80, 3);  // a short slow drag springs back
  EXPECT_EQ(map->ShownPage(), 1);
  run.Drag(-150, 4);  // a quick flick of 150 units: one page on
  EXPECT_EQ(map->ShownPage(), 2);
  run.Drag(150, 4);
  EXPECT_EQ(map->ShownPage(), 1);
  run.Do("tap Previous page");
  EXPECT_EQ(map->ShownPage(), 0);
  run.Do("tap Next page");
  EXPECT_EQ(map->ShownPage(), 1);
  // A drag that starts on a level button scrolls and opens nothing.
  run.Drag(-300, 30);
  EXPECT_EQ(map->ShownPage(), 2);
  EXPECT_TRUE(run.driver.App().Manager().Popups().empty());
}

TEST(LevelMap, AfterAWinTheNextLevelOpensASecondLaterAfterTheDailyReward) {
  MapRun run;
  std::function<void()> closeDaily;
  run.driver.App().MapHooks().dailyRewardDue = [] { return true; };
  run.driver.App().MapHooks().openDailyReward = [&](std::function<void()> closed) { closeDaily = std::move(closed); };
  run.driver.Store().SetInt(NextLevelKey, 5);
  run.driver.App().JoinGame().StartLevel(4);
  run.driver.App().lastWonLevel = 4;  // what the win of level 4 leaves
  run.driver.Store().SetInt(NextLevelKey, 5);
  run.driver.Store().SetInt(LastSelectedLevelKey, 4);
  run.driver.App().Manager().OnLoadScene("Level");
  run.driver.Settle();
  ASSERT_TRUE(closeDaily);  // the reward first
  EXPECT_EQ(run.driver.App().Manager().GetDialog<StartGamePopup>(), nullptr);
  closeDaily();
  run.driver.Wait(0.9);
  EXPECT_EQ(run.driver.App().Manager().GetDialog<StartGamePopup>(), nullptr);
  run.driver.Wait(0.2);
  StartGamePopup* start = run.driver.App().Manager().GetDialog<StartGamePopup>();
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->numLevel, 5);
}

TEST(LevelMap, TheCoinVideoButtonShowsOnlyWhenAVideoIsReady) {
  for (bool ready : {false, true}) {
    MapRun run;
    int watched = 0;
    run.driver.App().MapHooks().rewardedVideoReady = [ready] { return ready; };
    run.driver.App().MapHooks().watchAdForCoins = [&] { ++watched; };
    LevelNoMapScreen* map = run.Open(1);
    EXPECT_EQ(map->btWatchAd->active, ready);
    if (ready) {
      run.Do("tap Free coins");
      EXPECT_EQ(watched, 1);
    }
  }
}

}  // namespace
}  // namespace game::test
