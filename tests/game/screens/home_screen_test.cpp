// Home, settings and the rate prompt through the whole game: the first
// launch, the switches (one stored state wherever they are shown, applied
// at once), reset progress, the rate answers, and the level test screen of
// development builds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/audio/null_device.h"
#include "engine/base/assets.h"
#include "game/level/GameScreen.h"
#include "game/level/StartGamePopup.h"
#include "game/model/LoaderUtility.h"
#include "game/model/PrefKeys.h"
#include "game/screens/AppDriver.h"
#include "game/screens/CheatPanel.h"
#include "game/screens/ConfirmationPopup.h"
#include "game/screens/EditorScreen.h"
#include "game/screens/GameApp.h"
#include "game/screens/HomeScreen.h"
#include "game/screens/RatePopup.h"
#include "game/screens/SettingsPopup.h"
#include "game/services/SoundManager.h"
#include "game/services/SoundRecorder.h"

namespace game::test {
namespace {

// Runs the whole game for one test. Do plays a script line and lets the game settle, and Returning
// turns the run into that of a player who has been here before.
struct HomeRun {
  explicit HomeRun(AppDriverOptions o = {}) : driver(std::move(o), out) {}
  ~HomeRun() {
    // The sound service lives for the thread: leave it as a fresh run finds it.
    SoundManager::Instance().OnChangeSounds(true);
    SoundManager::Instance().OnChangeMusic(true);
  }
  void Do(const std::string& line) {
    std::string error;
    // A failed ASSERT leaves only this helper; the test that called it goes on with its next line.
    ASSERT_TRUE(driver.Execute(line, error)) << line << ": " << error << "\n" << out.str();
    driver.Settle();
  }
  void Returning(int nextLevel = 1) {
    // The level is stored first and read at the relaunch, so Home sees a returning player from its
    // start.
    driver.Store().SetInt(NextLevelKey, nextLevel);
    Do("relaunch");
    // Today's daily reward already taken: the map opens nothing by itself.
    int index = 0;
    driver.App().Econ().Daily().IsDailyReward(index);
    driver.App().Econ().Daily().RewardDailyToday();
  }
  // Null when another screen is up.
  HomeScreen* Home() { return dynamic_cast<HomeScreen*>(driver.App().Screen()); }
  std::string Scene() { return driver.App().Manager().GetCurrentScene(); }
  fw::render::SpriteId Sprite(const char* name) { return driver.App().Renderer().FindSprite(name); }
  SoundManager& Sound() { return driver.App().Sound(); }
  // Declared before `driver`, which is constructed with a reference to it; members are built in
  // this order and destroyed in reverse.
  std::ostringstream out;
  AppDriver driver;
};

// A source of the music player that is sounding now.
bool MusicPlaying(SoundManager& s, const std::string& name) {
  // A muted source may still report that it is playing, so both are asked. Empty entries in the
  // list are skipped.
  for (fw::audio::Source* src : s.soundBg.Listed(name))
    if (src && src->IsPlaying() && !src->Mute()) return true;
  return false;
}

TEST(Home, ANewcomerGoesStraightIntoLevelOneWithoutTheMenuMusic) {
  HomeRun run;
  // A tenth of a second is short enough to catch Home before the newcomer is sent on; Settle then
  // runs through to the level.
  run.driver.Wait(0.1);
  EXPECT_EQ(run.Scene(), "Home");
  EXPECT_FALSE(MusicPlaying(run.Sound(), "MenuBGM"));
  run.driver.Settle();
  EXPECT_EQ(run.Scene(), "Game");
  EXPECT_EQ(run.driver.Game()->LevelNumber(), 1);
  // The log names each scene as it opens, so a map shown only in passing would be found here too.
  EXPECT_EQ(run.out.str().find("== scene Level"), std::string::npos);  // no map on the way

  run.Returning(3);
  EXPECT_EQ(run.Scene(), "Home");
  EXPECT_TRUE(MusicPlaying(run.Sound(), "MenuBGM"));
  for (const char* b : {"Play", "Settings", "Music", "Sound", "Rate"})
    EXPECT_NE(run.driver.FindButton(b), nullptr) << b;
  EXPECT_EQ(run.Home()->mascot()->Playing(1), "idle");
  run.Do("tap Play");
  EXPECT_EQ(run.Scene(), "Level");
}

TEST(Home, TheSwitchesAreOneStoredStateWhereverTheyAreShown) {
  HomeRun run;
  run.Returning();
  // This pointer is good while popups open above Home, but not after a relaunch, which is why the
  // end of the test asks for Home() again.
  HomeScreen* home = run.Home();
  EXPECT_EQ(home->soundButton.image->sprite, run.Sprite("sound_on"));
  run.Do("tap Sound");
  EXPECT_EQ(run.driver.Store().GetInt(SoundEnabledKey), 0);
  EXPECT_FALSE(run.Sound().isSound);
  EXPECT_EQ(home->soundButton.image->sprite, run.Sprite("sound_off"));

  run.Do("tap Settings");
  auto* settings = run.driver.App().Manager().GetDialog<SettingsPopup>();
  ASSERT_NE(settings, nullptr);
  // The popup opens with the state set on Home a moment ago: sound off, music still on.
  EXPECT_EQ(settings->soundSlider.image->sprite, run.Sprite("switch_off"));
  EXPECT_EQ(settings->musicSlider.image->sprite, run.Sprite("switch_on"));
  run.Do("tap Music switch");  // the popup's switch really switches, and home follows
  EXPECT_EQ(run.driver.Store().GetInt(MusicEnabledKey), 0);
  EXPECT_FALSE(MusicPlaying(run.Sound(), "MenuBGM"));
  EXPECT_EQ(home->musicButton.image->sprite, run.Sprite("music_off"));
  EXPECT_EQ(settings->musicSlider.image->sprite, run.Sprite("switch_off"));
  run.Do("tap Music switch");
  EXPECT_TRUE(MusicPlaying(run.Sound(), "MenuBGM"));  // back at once
  EXPECT_EQ(home->musicButton.image->sprite, run.Sprite("music_on"));
  // The other direction: switched back on in the popup, and Home's picture behind it changes as
  // well.
  run.Do("tap Sound switch");
  EXPECT_EQ(run.driver.Store().GetInt(SoundEnabledKey), 1);
  EXPECT_EQ(home->soundButton.image->sprite, run.Sprite("sound_on"));

  // Stored: a relaunch shows the same.
  run.Do("tap Close");
  // Sound is turned off before the relaunch, because it is on in a fresh run: finding it on again
  // would not prove that anything was stored.
  run.Do("tap Sound");
  run.Do("relaunch");
  EXPECT_FALSE(run.Sound().isSound);
  EXPECT_EQ(run.Home()->soundButton.image->sprite, run.Sprite("sound_off"));
}

TEST(Home, ALevelPlayedWithASwitchOffMakesNoSoundOfThatKind) {
  for (const char* off : {"Sound", "Music"}) {
    SCOPED_TRACE(off);
    // A new run for each switch; the destructor of the one before has turned both back on.
    HomeRun run;
    run.Returning();
    SoundRecorder sounds;  // records effects from here on
    run.Do(std::string("tap ") + off);
    // Whatever was recorded up to the switch, the tap on it included, does not count.
    sounds.Clear();
    run.Do("tap Play");
    run.Do("tap Level 1");
    run.Do("tap Play");  // the start popup's
    ASSERT_NE(run.driver.Game(), nullptr);
    run.Do("autoplay");
    const bool soundOff = std::string(off) == "Sound";
    if (soundOff) {
      // The message is built only when the check fails, and then the list has a first entry to
      // name.
      EXPECT_TRUE(sounds.Played().empty()) << sounds.Played().front();
      for (const auto& p : run.Sound().soundEffect.SoundEffects())
        EXPECT_FALSE(p.Source && p.Source->IsPlaying() && !p.Source->Mute()) << p.Name;
    } else {
      // This also shows that the recorder hears the level's effects, so the empty list in the
      // other case means silence.
      EXPECT_GT(sounds.Count("TileMatch"), 0);  // effects go on
      EXPECT_FALSE(MusicPlaying(run.Sound(), "GameBGM"));
      EXPECT_FALSE(MusicPlaying(run.Sound(), "MenuBGM"));
    }
  }
}

TEST(Home, ResetProgressAsksFirstAndKeepsCoinsAndPowerups) {
  HomeRun run;
  // Stars and boosters are stored before Returning relaunches the game, so it starts with them as
  // a player's saved progress.
  run.driver.Store().SetInt(LevelStarsKey(45), 3);
  run.driver.Store().SetInt(NumBoostersKey(PowerupType::Bomb), 6);
  run.Returning(46);
  const int coins = run.driver.App().Coins().Balance();
  run.Do("tap Settings");
  run.Do("tap Reset progress");
  auto* confirm = run.driver.App().Manager().GetDialog<ConfirmationPopup>();
  ASSERT_NE(confirm, nullptr);
  run.Do("tap No");  // nothing happens without a yes
  EXPECT_EQ(run.driver.Store().GetInt(NextLevelKey), 46);
  run.Do("tap \"Reset progress\"");  // quoted, as a script may write it
  run.Do("tap Yes");
  EXPECT_EQ(run.driver.App().Manager().GetDialog<ConfirmationPopup>(), nullptr);
  // The default of -1 tells a stored 0 from a missing key: the reset writes 0 and does not just
  // erase the entry.
  EXPECT_EQ(run.driver.Store().GetInt(NextLevelKey, -1), 0);
  EXPECT_FALSE(run.driver.Store().HasKey(LevelStarsKey(45)));
  EXPECT_EQ(run.driver.App().Coins().Balance(), coins);
  EXPECT_EQ(run.driver.Store().GetInt(NumBoostersKey(PowerupType::Bomb)), 6);
  auto* settings = run.driver.App().Manager().GetDialog<SettingsPopup>();
  ASSERT_NE(settings, nullptr);
  // Settings is still open under the closed question, and its button cannot start a second reset.
  EXPECT_FALSE(settings->resetProgressButton->interactable);
  // With the next level back at 0 the launch takes the newcomer's way again, past Home and into a
  // level.
  run.Do("relaunch");  // a first-time player again
  run.driver.Settle();
  EXPECT_EQ(run.Scene(), "Game");
}

TEST(Home, RateAnswersAreStoredAndFiveStarsPayOnce) {
  HomeRun run;
  run.Returning();
  fw::KvStore& store = run.driver.App().Store();
  EXPECT_TRUE(RatePopup::IsShowRate(store));
  run.Do("tap Rate");
  ASSERT_EQ(run.driver.App().Links().Opened().size(), 1u);
  // `rfind` with position 0 can match only at the very start, so this checks the prefix.
  EXPECT_EQ(run.driver.App().Links().Opened()[0].rfind("https://", 0), 0u);
  EXPECT_FALSE(RatePopup::IsShowRate(store));

  // Setting the key back to 0 makes the prompt count as unanswered again, since the tap on Home's
  // button has already answered it.
  store.SetInt(ShowRateKey, 0);
  const int coins = run.driver.App().Coins().Balance();
  run.driver.App().Manager().ShowDialog(RatePopup::Path);
  run.driver.Settle();
  run.Do("tap 5 stars");
  EXPECT_EQ(run.driver.App().Coins().Balance(), coins + RatePopup::RewardCoins);
  EXPECT_EQ(run.driver.App().Links().Opened().size(), 2u);
  EXPECT_EQ(run.driver.App().Manager().GetDialog<RatePopup>(), nullptr);
  EXPECT_FALSE(RatePopup::IsShowRate(store));
  // Opened again without resetting the key: five stars still lead to the store page, but the coins
  // are not paid a second time.
  run.driver.App().Manager().ShowDialog(RatePopup::Path);
  run.driver.Settle();
  run.Do("tap 5 stars");
  EXPECT_EQ(run.driver.App().Coins().Balance(), coins + RatePopup::RewardCoins);  // once

  store.SetInt(ShowRateKey, 0);
  run.driver.App().Manager().ShowDialog(RatePopup::Path);
  run.driver.Settle();
  run.Do("tap 3 stars");
  EXPECT_FALSE(RatePopup::IsShowRate(store));
  // Three pages in all: Home's button and the two five-star answers. The three-star answer adds
  // none, yet it is stored as an answer.
  EXPECT_EQ(run.driver.App().Links().Opened().size(), 3u);  // fewer stars: no store page
}

TEST(LevelTest, OnlyDevelopmentBuildsHaveTheTestScreenAndCheatPanel) {
  {
    // Without `devScreens` the editor screen does not exist and the level has no cheat buttons;
    // the same launch leads into the game.
    HomeRun shipped;
    EXPECT_EQ(shipped.driver.App().FindScreen(EditorScreen::Scene), nullptr);
    shipped.driver.Settle();
    ASSERT_NE(shipped.driver.Game(), nullptr);
    EXPECT_EQ(shipped.driver.FindButton("Next level"), nullptr);
  }
  AppDriverOptions o;
  o.devScreens = true;
  HomeRun dev(o);
  dev.driver.Settle();
  EXPECT_EQ(dev.Scene(), EditorScreen::Scene);
  for (int t = 0; t < 4; ++t) EXPECT_EQ(dev.driver.Store().GetInt(NumBoostersKey(t)), EditorScreen::PowerupStock);
  auto* editor = dynamic_cast<EditorScreen*>(dev.driver.App().Screen());
  ASSERT_NE(editor, nullptr);
  dev.Do("tap +");
  dev.Do("tap +");
  // Two taps on plus give 3, so the field starts at 1.
  EXPECT_EQ(editor->input, "3");
  dev.Do("tap -");
  EXPECT_EQ(editor->input, "2");
  editor->input = "abc";  // letters: minus and plus both give 1
  dev.Do("tap -");
  EXPECT_EQ(editor->input, "1");
  editor->input = "abc";
  dev.Do("tap +");
  EXPECT_EQ(editor->input, "1");

  dev.Do("tap Check all");
  // The number is counted from the assets and not written down, so adding levels does not break
  // the test.
  const size_t shipped = LoaderUtility::ResourcesUnder("Levels").size();
  EXPECT_EQ(editor->txtDebug, "Debug: Done load: " + std::to_string(shipped) + " levels");

  // A broken level is listed on screen, as `--check-levels` would name it.
  const std::string dir = ::testing::TempDir() + "/fw_editor_levels";
  std::filesystem::create_directories(dir);
  // A good level lies beside the broken one, so "1 problem" shows that only the bad file is
  // reported. Overwriting allows for a copy left by an earlier run.
  std::filesystem::copy_file(fw::AssetRoot() + "/levels/1.json", dir + "/1.json",
                             std::filesystem::copy_options::overwrite_existing);
  // The JSON stops in the middle of the object. The stream is a temporary, closed at the end of
  // this statement, so the text is on disk before the check reads it.
  std::ofstream(dir + "/2.json") << "{ \"Width\": 8, ";
  // From here on "Check all" reads this folder in place of the shipped levels.
  editor->levelDir = dir;
  dev.Do("tap Check all");
  EXPECT_NE(editor->txtDebug.find("1 problem"), std::string::npos) << editor->txtDebug;
  EXPECT_NE(editor->txtDebug.find("2.json"), std::string::npos) << editor->txtDebug;
  std::filesystem::remove_all(dir);

  editor->input = "2";
  dev.Do("tap Play");
  auto* start = dev.driver.App().Manager().GetDialog<StartGamePopup>();
  ASSERT_NE(start, nullptr);
  // The typed text becomes the popup's level number; the popup's own Play then starts that level.
  EXPECT_EQ(start->numLevel, 2);
  dev.Do("tap Play");
  ASSERT_NE(dev.driver.Game(), nullptr);
  EXPECT_EQ(dev.driver.Game()->LevelNumber(), 2);
  // The cheat panel steps from the level being played, 2 to 3 and back to 2. Game() is asked anew
  // after each tap and not kept in a pointer.
  dev.Do("tap Next level");
  ASSERT_NE(dev.driver.Game(), nullptr);
  EXPECT_EQ(dev.driver.Game()->LevelNumber(), 3);
  dev.Do("tap Prev level");
  EXPECT_EQ(dev.driver.Game()->LevelNumber(), 2);
}

}  // namespace
}  // namespace game::test
