// The rules of a level's flows in the whole game, driven as a player would
// through the app driver: what each step sounds like, what the pause,
// restart and quit cost, the award when no tile can take a booster, the
// win on disk before it is shown, and the stuck-board question asked once.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "engine/store/kv_store.h"
#include "game/board/ChainInputSystem.h"
#include "game/board/LevelCreationSystem.h"
#include "game/level/GameScreen.h"
#include "game/level/LosePopup.h"
#include "game/level/PausePopup.h"
#include "game/level/TutorialSystem.h"
#include "game/level/WinPopup.h"
#include "game/model/Components.h"
#include "game/model/PrefKeys.h"
#include "game/screens/AppDriver.h"
#include "game/screens/ConfirmationPopup.h"
#include "game/services/SoundRecorder.h"

namespace game::test {
namespace {

struct Level1 {
  explicit Level1(AppDriverOptions o = {}) : driver(std::move(o), out) { driver.Settle(); }
  void Do(const std::string& line) {
    std::string error;
    ASSERT_TRUE(driver.Execute(line, error)) << line << ": " << error << "\n" << out.str();
  }
  GameScreen& Game() { return *driver.Game(); }
  int Shown(const std::string& popup) const {
    int n = 0;
    const std::string s = out.str(), key = "== popup " + popup + "\n";
    for (size_t at = 0; (at = s.find(key, at)) != std::string::npos; at += key.size()) ++n;
    return n;
  }
  std::ostringstream out;
  AppDriver driver;
};

TEST(LevelFlow, WinAndLossPlayTheirSounds) {
  {
    SoundRecorder sounds;
    Level1 t;
    t.Do("autoplay");
    ASSERT_TRUE(t.Game().WinApplied());
    EXPECT_EQ(sounds.Count("LevelGoalsPopup"), 1);
    EXPECT_EQ(sounds.Count("Win"), 1);
    EXPECT_EQ(sounds.Count("AwardBoosterPop"), t.Game().AwardConverted());
    EXPECT_GE(sounds.Count("StarProgressBar"), t.Game().WinStars());
    EXPECT_GE(sounds.Count("PopupOpen"), 3);  // goals, award, win
    EXPECT_EQ(sounds.Count("Lose"), 0);
  }
  {
    SoundRecorder sounds;
    Level1 t;
    t.Do("autoplay weak");
    EXPECT_EQ(sounds.Count("OutOfMovesPopup"), 1);
    t.Do("tap Give up");
    EXPECT_EQ(sounds.Count("Lose"), 1);
    EXPECT_EQ(sounds.Count("Win"), 0);
    EXPECT_NE(t.driver.App().Manager().GetDialog<LosePopup>(), nullptr);
  }
}

TEST(LevelFlow, RestartAndQuitFromThePauseAskFirstAndCostALife) {
  Level1 t;
  const int lives = t.driver.App().Lives().GetLive();
  t.Do("tap Pause");
  ASSERT_NE(t.driver.App().Manager().GetDialog<PausePopup>(), nullptr);
  EXPECT_TRUE(t.Game().Session().State().IsPopup);
  t.Do("tap Resume");
  EXPECT_FALSE(t.Game().Session().State().IsPopup);
  EXPECT_FALSE(t.Game().Session().Input()->IsInputLocked());

  t.Do("tap Pause");
  t.Do("tap Restart");
  auto* ask = t.driver.App().Manager().GetDialog<ConfirmationPopup>();
  ASSERT_NE(ask, nullptr);
  EXPECT_EQ(ask->Title(), "Restart game");
  t.Do("tap No");
  EXPECT_EQ(t.driver.App().Lives().GetLive(), lives) << "saying no costs nothing";
  t.Do("tap Restart");
  t.Do("tap Yes");
  EXPECT_EQ(t.driver.App().Manager().GetCurrentScene(), "Game");
  EXPECT_EQ(t.driver.App().Lives().GetLive(), lives - 1);

  t.Do("tap Pause");
  t.Do("tap Quit");
  t.Do("tap Yes");
  EXPECT_EQ(t.driver.App().Manager().GetCurrentScene(), "Level");
  EXPECT_EQ(t.driver.App().Lives().GetLive(), lives - 2);
}

TEST(LevelFlow, RestartWithoutLivesOffersLivesAndKeepsTheLevel) {
  Level1 t;
  t.driver.App().Lives().RemoveLife();
  while (t.driver.App().Lives().GetLive() > 0) t.driver.App().Lives().RemoveLife();
  t.Do("tap Pause");
  t.Do("tap Restart");
  t.Do("tap Yes");
  EXPECT_EQ(t.driver.App().Manager().GetCurrentScene(), "Game");
  EXPECT_NE(t.driver.App().Manager().Cached("Popups/BuyLivesPopup"), nullptr);
  EXPECT_EQ(t.driver.App().Lives().GetLive(), 0);
}

TEST(LevelFlow, AnAwardWithNoTileToTakeABoosterScoresTheMovesAndEnds) {
  Level1 t;
  GameScreen& g = t.Game();
  const int moves = g.Session().MovesLeft();
  ASSERT_GT(moves, 0);
  g.OnPlayerWon();
  // Every fruit already carries a booster when the award starts.
  LevelCreationSystem* board = g.Session().Board();
  fw::ecs::World& w = g.Session().World();
  for (fw::ecs::Entity e : board->TileEntities)
    if (!e.IsNull() && w.Exists(e) && w.Has<TileData>(e) && !w.Has<BoosterData>(e))
      w.Add(e, BoosterData{BoosterType::Horizontal});
  ASSERT_TRUE(t.driver.Settle(120)) << t.out.str();
  EXPECT_EQ(g.AwardConverted(), 0);
  ASSERT_TRUE(g.WinApplied());
  EXPECT_GE(g.WinScore(), moves * g.ScorePerMove());
  EXPECT_NE(t.driver.App().Manager().GetDialog<WinPopup>(), nullptr);
}

TEST(LevelFlow, TheWinIsOnDiskBeforeTheWinPopupShowsIt) {
  const std::string dir = ::testing::TempDir() + "/level_flow_" + std::to_string(::getpid());
  std::filesystem::remove_all(dir);
  AppDriverOptions o;
  o.dataDir = dir;
  {
    Level1 t(o);
    const int coins0 = t.driver.App().Coins().Balance();
    bool checked = false;
    t.driver.App().Manager().onPopupShown = [&](const std::string& name) {
      if (name != "WinPopup") return;
      // A second reader of the same file, as a new process would be.
      auto other = fw::KvStore::Open(dir + "/settings.db");
      ASSERT_TRUE(other);
      EXPECT_EQ(other->GetInt(NextLevelKey), 2);
      EXPECT_GE(other->GetInt(LevelStarsKey(1)), 1);
      EXPECT_GT(other->GetInt(NumCoinsKey), coins0);
      checked = true;
    };
    t.Do("autoplay");
    EXPECT_TRUE(checked);
  }
  std::filesystem::remove_all(dir);
}

TEST(LevelFlow, TheStuckBoardQuestionIsAskedOnce) {
  Level1 t;
  t.Game().OpenCantFindPossible();
  t.driver.Settle();
  t.Game().OpenCantFindPossible();
  t.driver.Settle();
  EXPECT_EQ(t.Shown("ConfirmationPopup"), 1);
  auto* ask = t.driver.App().Manager().GetDialog<ConfirmationPopup>();
  ASSERT_NE(ask, nullptr);
  EXPECT_EQ(ask->Title(), "No possible");
  t.Do("tap No");
  EXPECT_FALSE(t.Game().Session().State().IsPopup);
}

TEST(LevelFlow, TheGoalsPopupTakesTheAttemptsColourOrderOutOfTheStore) {
  Level1 t;
  // The goals popup has read the order the start drew and removed it.
  EXPECT_FALSE(t.driver.Store().HasKey(NumAvailableColorsKey));
  EXPECT_FALSE(t.driver.Store().HasKey(AvailableColorKey(0)));
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

TEST(LevelFlow, ALevelAtRestSleepsAndATutorialHandWakesItForEachTrace) {
  Level1 t;
  t.Do("wait 4");
  ASSERT_TRUE(t.Game().Session().Systems().Get<TutorialSystem>()->Showing());
  EXPECT_TRUE(t.driver.App().AtRest()) << "the level waits for the player";
  // The hand traces its path (a window keeps drawing), then rests on the
  // last cell (the window sleeps until the next trace is due).
  bool drawn = false, slept = false;
  for (int i = 0; i < 100; ++i) {
    const double due = t.driver.App().NextDueIn();
    if (due == 0) drawn = true;
    if (due > 0.1) slept = true;
    EXPECT_LE(due, TutorialSystem::RestSeconds + 1e-3) << "the next trace wakes the window";
    t.driver.Wait(0.05);
  }
  EXPECT_TRUE(drawn && slept);
  t.driver.Store().SetInt(NextLevelKey, 2);
  t.Do("relaunch");
  int index = 0;  // today's daily reward already taken: the map opens nothing by itself
  t.driver.App().Econ().Daily().IsDailyReward(index);
  t.driver.App().Econ().Daily().RewardDailyToday();
  t.Do("tap Play");
  t.Do("tap Level 2");
  t.Do("tap Play");
  ASSERT_NE(t.driver.Game(), nullptr);
  t.Do("wait 12");  // past the banner and the hint's pulses
  EXPECT_TRUE(t.driver.App().AtRest());
  EXPECT_GT(t.driver.App().NextDueIn(), 0.5);
}

}  // namespace
}  // namespace game::test
