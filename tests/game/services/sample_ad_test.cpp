#include "game/services/SampleAdService.h"

#include <gtest/gtest.h>

#include <sstream>

#include "game/model/PrefKeys.h"
#include "game/screens/AppDriver.h"
#include "game/screens/GameApp.h"
#include "game/screens/SampleAdLayer.h"

namespace game::test {
namespace {

TEST(SampleAdverts, AVideoPaysOnlyWhenWatchedToTheEnd) {
  // The watched times lie on both sides of the five-second mark; 4.9 s still counts as leaving
  // early.
  struct Case {
    float watched;
    AdResult expected;
  } cases[] = {{0.5f, AdResult::Declined}, {4.9f, AdResult::Declined}, {5.1f, AdResult::Earned}};
  for (const Case& c : cases) {
    SampleAdService ads;
    std::vector<AdResult> got;
    ASSERT_TRUE(ads.IsRewardedVideoReady());
    ads.ShowRewardedVideo([&](AdResult r) { got.push_back(r); });
    EXPECT_FALSE(ads.IsRewardedVideoReady());
    // The second request fails at once through its own callback, while the first stays open and
    // has reported nothing yet.
    ads.ShowRewardedVideo([&](AdResult r) { got.push_back(r); });  // one at a time
    ASSERT_EQ(got, std::vector<AdResult>{AdResult::Failed});
    // Emptied so that the list will hold only the result of the first video.
    got.clear();
    for (float t = 0; t < c.watched; t += 0.1f) ads.Update(0.1f);
    EXPECT_TRUE(got.empty());  // never ends by itself
    ads.Close();
    EXPECT_EQ(got, std::vector<AdResult>{c.expected}) << c.watched;
    EXPECT_EQ(ads.Current(), SampleAdService::Showing::None);
  }
}

TEST(SampleAdverts, AnInterstitialClosesByItselfOrByHand) {
  SampleAdService ads;
  ads.ShowInterstitial();
  EXPECT_EQ(ads.Current(), SampleAdService::Showing::Interstitial);
  // Six seconds in all, after which the interstitial must have gone without a Close.
  for (int i = 0; i < 60; ++i) ads.Update(0.1f);
  EXPECT_EQ(ads.Current(), SampleAdService::Showing::None);
  ads.ShowInterstitial();
  ads.Close();
  EXPECT_EQ(ads.Current(), SampleAdService::Showing::None);
}

class SampleAdvertsInTheGame : public ::testing::Test {
 protected:
  static AppDriverOptions Options() {
    AppDriverOptions o;
    o.sampleAdverts = true;
    return o;
  }
  SampleAdvertsInTheGame() : driver(Options(), out) {
    // The stored level is written before the relaunch so that the game starts up from it.
    driver.Store().SetInt(NextLevelKey, 1);
    driver.Relaunch();
  }
  void Do(const std::string& line) {
    std::string error;
    ASSERT_TRUE(driver.Execute(line, error)) << line << ": " << error << "\n" << out.str();
  }
  // Declared before `driver`, which is given a reference to it: members are built in this order
  // and destroyed in reverse.
  std::ostringstream out;
  AppDriver driver;
};

TEST_F(SampleAdvertsInTheGame, TheCardCoversTheGameAndClosingEarlyPaysNothing) {
  GameApp& app = driver.App();
  ASSERT_NE(app.AdLayer(), nullptr);
  const int coins = app.Coins().Balance();
  Do("tap Buy coins");
  Do("tap Watch");
  ASSERT_TRUE(app.AdLayer()->CardShown());
  EXPECT_NE(app.AdLayer()->StatusText().find("Reward in 5 s"), std::string::npos) << app.AdLayer()->StatusText();
  // Calls Tap directly because `Do` would fail the test on the very refusal expected here.
  std::string error;
  EXPECT_FALSE(driver.Tap("Watch", error));  // nothing behind the card can be pressed
  Do("tap Close ad");
  EXPECT_FALSE(app.AdLayer()->CardShown());
  EXPECT_EQ(app.Coins().Balance(), coins);

  // After the early close an OK button has to be pressed before Watch can be tapped again.
  Do("tap OK");
  Do("tap Watch");
  driver.Wait(5.5);
  EXPECT_NE(app.AdLayer()->StatusText().find("Reward earned"), std::string::npos);
  Do("tap Close ad");
  // The amount comes from the game's configuration, so the check holds when the reward is changed.
  EXPECT_EQ(app.Coins().Balance(), coins + app.Config().RewardedAdCoins);
}

}  // namespace
}  // namespace game::test
