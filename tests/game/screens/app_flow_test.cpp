// The whole game driven as a script would drive it, in this process: from
// Home to a won level and on, a lost level with a continue or a video's
// five moves, and the rules the flows must keep (a win paid once, lives
// through the refill clock).
#include <gtest/gtest.h>

#include <sstream>

#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "game/level/GameScreen.h"
#include "game/level/LosePopup.h"
#include "game/level/OutOfMovesPopup.h"
#include "game/level/StartGamePopup.h"
#include "game/level/WinPopup.h"
#include "game/model/PrefKeys.h"
#include "game/screens/AppDriver.h"
#include "game/screens/GameApp.h"

namespace game::test {
namespace {

std::string ReadScript(const std::string& name) {
  std::string text;
  EXPECT_TRUE(fw::ReadTextFile(std::string(FW_TEST_DIR) + "/../docs/app-scripts/" + name, text)) << name;
  return text;
}

struct AppRun {
  AppRun() : driver(AppDriverOptions{}, out) {
    // Today's daily reward already taken, so the map goes straight to the
    // next level's start popup (the reward on the map: economy tests).
    int index = 0;
    driver.App().Econ().Daily().IsDailyReward(index);
    driver.App().Econ().Daily().RewardDailyToday();
  }
  void Script(const std::string& text) {
    std::string error;
    ASSERT_TRUE(driver.Run(text, "test", error)) << error << "\n" << out.str();
  }
  void Do(const std::string& line) {
    std::string error;
    ASSERT_TRUE(driver.Execute(line, error)) << line << ": " << error << "\n" << out.str();
  }
  // A player who has been here before: the game opens on Home, not in level 1.
  void Returning(int nextLevel = 1) {
    driver.Store().SetInt(NextLevelKey, nextLevel);
    Do("relaunch");
  }
  template <class T>
  T* Open() {
    return driver.App().Manager().GetDialog<T>();
  }
  std::ostringstream out;
  AppDriver driver;
};

TEST(AppFlow, WinFromHomeLeadsToTheNextLevelAndSurvivesARelaunch) {
  AppRun run;
  const GameConfiguration& cfg = run.driver.App().Config();
  const int coins0 = run.driver.App().Coins().Balance();
  // A newcomer goes straight into level 1.
  run.driver.Settle();
  EXPECT_EQ(run.driver.App().Manager().GetCurrentScene(), "Game");
  ASSERT_NE(run.driver.Game(), nullptr);
  EXPECT_EQ(run.driver.Game()->LevelNumber(), 1);
  run.Do("autoplay");
  WinPopup* win = run.Open<WinPopup>();
  ASSERT_NE(win, nullptr) << run.out.str();
  GameScreen* game = run.driver.Game();
  EXPECT_GE(game->WinStars(), 1);
  EXPECT_EQ(win->Stars(), game->WinStars());
  EXPECT_EQ(win->StarsLit(), game->WinStars());
  const int paid = cfg.CoinBonusPerStars[game->WinStars()];
  EXPECT_EQ(run.driver.App().Coins().Balance(), coins0 + paid);
  EXPECT_EQ(win->CoinText(), "+ " + std::to_string(paid));
  EXPECT_EQ(run.driver.Store().GetInt(NextLevelKey), 2);
  EXPECT_EQ(run.driver.Store().GetInt(LevelStarsKey(1)), game->WinStars());
  EXPECT_EQ(run.driver.Store().GetInt(LevelScoreKey(1)), game->WinScore());
  // The award turned the moves left over into boosters.
  EXPECT_GT(game->AwardConverted(), 0);
  EXPECT_NE(run.out.str().find("== popup EndGameAwardPopup"), std::string::npos);

  run.Do("tap Next");
  EXPECT_EQ(run.driver.App().Manager().GetCurrentScene(), "Level");
  StartGamePopup* start = run.Open<StartGamePopup>();
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->numLevel, 2);

  run.Do("relaunch");
  EXPECT_EQ(run.driver.App().Manager().GetCurrentScene(), "Home");
  EXPECT_EQ(run.driver.App().Coins().Balance(), coins0 + paid);
  run.Do("tap Play");
  EXPECT_EQ(run.driver.App().Manager().GetCurrentScene(), "Level");
  EXPECT_EQ(run.Open<StartGamePopup>(), nullptr);  // not on the way back from a win
  EXPECT_NE(run.out.str().find("== page 1"), std::string::npos);
}

TEST(AppFlow, LossOffersOneContinueForCoinsThenTakesALife) {
  AppRun run;
  const GameConfiguration& cfg = run.driver.App().Config();
  const int coins0 = run.driver.App().Coins().Balance();
  const int lives0 = run.driver.App().Lives().GetLive();
  run.Script(ReadScript("lose.txt").substr(0, ReadScript("lose.txt").find("tap Buy")));
  ASSERT_NE(run.Open<OutOfMovesPopup>(), nullptr) << run.out.str();
  EXPECT_EQ(run.driver.App().Lives().GetLive(), lives0);
  run.Do("tap Buy");
  EXPECT_EQ(run.driver.App().Coins().Balance(), coins0 - cfg.ExtraMovesCost);
  EXPECT_EQ(run.driver.Game()->Session().MovesLeft(), cfg.NumExtraMoves);
  EXPECT_EQ(run.Open<OutOfMovesPopup>(), nullptr);
  run.Do("autoplay weak");
  // The second loss of the attempt goes straight to the lose popup.
  EXPECT_EQ(run.Open<OutOfMovesPopup>(), nullptr);
  ASSERT_NE(run.Open<LosePopup>(), nullptr);
  EXPECT_EQ(run.driver.App().Lives().GetLive(), lives0 - 1);
  // Taken through the refill clock: the countdown to the next life runs.
  EXPECT_TRUE(run.driver.App().FreeLives().IsRunningCountdown());
  EXPECT_TRUE(run.driver.Store().HasKey(NextLifeTimeKey));
  EXPECT_EQ(run.driver.Store().GetInt(NextLevelKey), 0);
}

TEST(AppFlow, AVideoOnTheLosePopupGivesOnlyTheNextAttemptFiveMoreMoves) {
  AppRun run;
  run.Script("autoplay weak\ntap Give up\n");
  ASSERT_NE(run.Open<LosePopup>(), nullptr) << run.out.str();
  const int authored = run.driver.Game()->Session().Level()->Moves;
  // Armed in this scene, handed out in the next one's session.
  run.Script("ad earned\ntap Replay +5 moves\n");
  ASSERT_NE(run.driver.Game(), nullptr) << run.out.str();
  EXPECT_EQ(run.driver.Game()->Session().MovesLeft(), authored + JoinGameHelper::BonusMoves);
  run.Script("autoplay weak\ntap Give up\ntap Replay\n");
  ASSERT_NE(run.driver.Game(), nullptr) << run.out.str();
  EXPECT_EQ(run.driver.Game()->Session().MovesLeft(), authored);
}

TEST(AppFlow, ShippedScriptsRunToTheEnd) {
  for (const char* name : {"win.txt", "lose.txt"}) {
    SCOPED_TRACE(name);
    AppRun run;
    run.Script(ReadScript(name));
  }
}

TEST(AppFlow, ATapOnAButtonThatIsNotShownStopsTheRunNamingTheLine) {
  AppRun run;
  run.Returning();
  std::string error;
  EXPECT_FALSE(run.driver.Run("tap Play\n\ntap Next\n", "s.txt", error));
  EXPECT_NE(error.find("s.txt:3"), std::string::npos) << error;
  EXPECT_NE(error.find("Next"), std::string::npos) << error;
  EXPECT_FALSE(run.driver.Run("fly away\n", "s.txt", error));
  EXPECT_NE(error.find("s.txt:1"), std::string::npos) << error;
}

TEST(AppFlow, TheWinIsPaidOnceHoweverTheWinPopupIsAskedFor) {
  AppRun run;
  run.driver.Settle();  // a newcomer is taken into level 1
  run.Do("autoplay");
  GameScreen* game = run.driver.Game();
  ASSERT_TRUE(game->WinApplied());
  const int coins = run.driver.App().Coins().Balance();
  // The skip finishing after the win popup opened, and a second opening.
  game->OnSkipCompleteGame();
  game->OpenWinPopup();
  run.driver.Settle();
  EXPECT_EQ(run.driver.App().Coins().Balance(), coins);
  int shown = 0;
  for (size_t at = 0; (at = run.out.str().find("== popup WinPopup", at)) != std::string::npos; ++at) ++shown;
  EXPECT_EQ(shown, 1);
}

TEST(AppFlow, TheReusedStartPopupShowsOnlyItsOwnLevelsStars) {
  AppRun run;
  run.driver.Store().SetInt(LevelStarsKey(1), 3);
  run.driver.Store().SetInt(NextLevelKey, 2);
  ASSERT_TRUE(StartGamePopup::Open(run.driver.App(), 1));
  run.driver.Settle();
  StartGamePopup* p = run.Open<StartGamePopup>();
  ASSERT_NE(p, nullptr);
  const fw::render::SpriteId on = run.driver.App().Renderer().FindSprite("star_on");
  for (auto* s : p->stars) EXPECT_EQ(s->sprite, on);
  p->ClickCloseDialog();
  run.driver.Settle();
  ASSERT_TRUE(StartGamePopup::Open(run.driver.App(), 2));
  run.driver.Settle();
  EXPECT_EQ(run.Open<StartGamePopup>(), p);  // the same popup, reused
  for (auto* s : p->stars) EXPECT_NE(s->sprite, on);
}

}  // namespace
}  // namespace game::test
