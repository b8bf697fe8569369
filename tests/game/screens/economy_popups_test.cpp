// The shops, daily reward, wheel and gift as a player meets them: opened on
// a screen, pressed through the real pointer path, with the store checked
// after every step.
#include <gtest/gtest.h>

#include <sstream>

#include "game/meta/WheelTurn.h"
#include "game/model/PrefKeys.h"
#include "game/screens/AlertPopup.h"
#include "game/screens/AppDriver.h"
#include "game/screens/BuyCoinsPopup.h"
#include "game/screens/BuyLivesPopup.h"
#include "game/screens/BuyPowerupsPopup.h"
#include "game/screens/DailyRewardPopup.h"
#include "game/screens/GameApp.h"
#include "game/screens/RewardPopup.h"
#include "game/screens/SpinPopup.h"
#include "game/screens/WheelCircle.h"

namespace game::test {
namespace {

// Drives a complete game in process through text commands. A test sets a balance or a video
// outcome, opens a popup with Show, presses its buttons with Do, then reads the result from the
// popup, the app and the store. Each test gets a fresh fixture, so no purse or clock carries over
// between tests. An `ad` line must come before the tap that plays the video, because it sets how
// that video ends.
class EconomyPopups : public ::testing::Test {
 protected:
  EconomyPopups() : driver(AppDriverOptions{}, out) {
    // A returning player stays on Home (a newcomer is taken into level 1).
    driver.Store().SetInt(NextLevelKey, 1);
    driver.Relaunch();
  }

  // A failed ASSERT here returns from Do alone, so the calling test is marked failed but carries
  // on with its next line. The message includes the driver's output so far, to show how the run
  // got there.
  void Do(const std::string& line) {
    std::string error;
    ASSERT_TRUE(driver.Execute(line, error)) << line << ": " << error << "\n" << out.str();
  }
  // `data` is what the popup is opened for, such as a powerup type or a prize. Settling before
  // returning lets the next tap meet a popup that has finished opening.
  void Show(const std::string& path, std::any data = {}) {
    ASSERT_NE(app().Manager().ShowDialog(path, std::move(data)), nullptr) << path;
    driver.Settle();
  }
  // Null both when the popup does not exist and when it exists but is closed. The manager's
  // pointer alone does not prove a popup is on screen, hence the IsOpen check.
  template <class T>
  T* Open() {
    T* p = app().Manager().GetDialog<T>();
    return p && p->IsOpen() ? p : nullptr;
  }
  GameApp& app() { return driver.App(); }
  fw::KvStore& store() { return driver.Store(); }
  int Coins() { return app().Coins().Balance(); }
  // Writes the balance straight to the store, past the purse, so a test can stand exactly on a
  // price or one coin beside it.
  void SetCoins(int c) { store().SetInt(NumCoinsKey, c); }

  // Must stay declared before `driver`: members are built in order, and the driver's constructor
  // takes this stream.
  std::ostringstream out;
  AppDriver driver;
};

TEST_F(EconomyPopups, LivesPopupRefillsAtExactlyThePriceAndDetoursThroughCoins) {
  const GameConfiguration& c = app().Config();
  Show(BuyLivesPopup::Path);
  ASSERT_NE(Open<BuyLivesPopup>(), nullptr);
  EXPECT_FALSE(Open<BuyLivesPopup>()->refillButton->interactable);  // lives full
  // The tap itself succeeds on the disabled button; what is checked is that it costs nothing.
  Do("tap Refill");
  EXPECT_EQ(Coins(), c.InitialCoins);
  Do("tap Close");

  app().FreeLives().RemoveLife();
  // One coin under the price, with a life missing so that the button is enabled: coins are now the
  // one thing that stops the refill.
  SetCoins(c.LivesRefillCost - 1);
  Show(BuyLivesPopup::Path);
  Do("tap Refill");  // one coin short: the coin shop instead
  EXPECT_EQ(Open<BuyLivesPopup>(), nullptr);
  ASSERT_NE(Open<BuyCoinsPopup>(), nullptr);
  Do("tap Close");
  ASSERT_NE(Open<BuyLivesPopup>(), nullptr);  // and back
  EXPECT_EQ(app().FreeLives().Lives(), c.MaxLives - 1);

  SetCoins(c.LivesRefillCost);
  // No Show is needed, as closing the coin shop brought this popup back. A balance equal to the
  // price is enough and leaves 0.
  Do("tap Refill");
  EXPECT_EQ(app().FreeLives().Lives(), c.MaxLives);
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(store().GetInt(NumLivesKey), c.MaxLives);
  EXPECT_EQ(Open<BuyLivesPopup>(), nullptr);  // closes itself
}

TEST_F(EconomyPopups, VideoRefillIsFreeAndADeclinedVideoPaysNothing) {
  app().FreeLives().RemoveLife();
  app().FreeLives().RemoveLife();
  const int coins = Coins();
  Show(BuyLivesPopup::Path);
  for (const char* how : {"declined", "failed"}) {
    Do(std::string("ad ") + how);
    Do("tap Watch");
    // Five lives at the start less the two removed. The popup stays open after either outcome, so
    // the second pass taps it again without another Show.
    EXPECT_EQ(app().FreeLives().Lives(), 3) << how;
    ASSERT_NE(Open<BuyLivesPopup>(), nullptr);
    // The first letter picks the expected message: "declined" looks for "no lives", "failed" for
    // "No video".
    EXPECT_NE(Open<BuyLivesPopup>()->StatusText().find(how[0] == 'd' ? "no lives" : "No video"), std::string::npos)
        << Open<BuyLivesPopup>()->StatusText();
  }
  Do("ad earned");
  Do("tap Watch");
  EXPECT_EQ(app().FreeLives().Lives(), app().Config().MaxLives);
  EXPECT_EQ(Coins(), coins);
}

TEST_F(EconomyPopups, PowerupPackAtExactlyThePriceOrTheCoinDetourBackToTheSamePowerup) {
  const GameConfiguration& c = app().Config();
  const int owned = app().Econ().Stock().Count(PowerupType::Bomb);
  SetCoins(c.BombPowerupPrice - 1);
  Show(BuyPowerupsPopup::Path, PowerupType::Bomb);
  Do("tap Buy");
  EXPECT_EQ(app().Econ().Stock().Count(PowerupType::Bomb), owned);
  ASSERT_NE(Open<BuyCoinsPopup>(), nullptr);
  Do("tap Close");
  ASSERT_NE(Open<BuyPowerupsPopup>(), nullptr);
  // The detour must not lose which powerup the shop was opened for, or the next Buy would sell a
  // different one.
  EXPECT_EQ(Open<BuyPowerupsPopup>()->powerupType, PowerupType::Bomb);
  SetCoins(c.BombPowerupPrice);
  Do("tap Buy");
  EXPECT_EQ(app().Econ().Stock().Count(PowerupType::Bomb), owned + c.BombPowerupAmount);
  EXPECT_EQ(store().GetInt(NumBoostersKey(PowerupType::Bomb)), owned + c.BombPowerupAmount);
  EXPECT_EQ(Coins(), 0);
}

TEST(EconomyInLevel, APowerupUsedInALevelIsStoredThroughTheLedgerAndTold) {
  std::ostringstream out;
  AppDriverOptions o;
  o.directLevel = 61;  // the crusher's first level
  AppDriver driver(o, out);
  driver.Settle();
  GameApp& app = driver.App();
  ASSERT_NE(driver.Game(), nullptr);
  // Adds the difference to reach exactly 2 whatever the starting stock: owning 1 adds 1, owning 3
  // adds -1.
  app.Econ().Stock().Add(PowerupType::Crusher, 2 - app.Econ().Stock().Count(PowerupType::Crusher));
  int told = 0;
  // Subscribed after the top-up, so `told` counts changes from the use in the level and not from
  // the setup.
  app.Econ().Stock().Subscribe([&] { ++told; });
  std::string error;
  ASSERT_TRUE(driver.Execute("powerup crusher 2,2", error)) << error << "\n" << out.str();
  EXPECT_EQ(app.Econ().Stock().Count(PowerupType::Crusher), 1);
  EXPECT_EQ(driver.Store().GetInt(NumBoostersKey(PowerupType::Crusher)), 1);
  EXPECT_GE(told, 1);
}

TEST_F(EconomyPopups, CoinsForAVideoOnlyWhenWatchedToTheEnd) {
  const int coins = Coins();
  Show(BuyCoinsPopup::Path);
  Do("ad declined");
  Do("tap Watch");
  EXPECT_EQ(Coins(), coins);
  ASSERT_NE(Open<AlertPopup>(), nullptr);
  EXPECT_NE(Open<AlertPopup>()->Text().find("No coins"), std::string::npos);
  // The alert has to go before the coin shop beneath it can be pressed again.
  Do("tap OK");
  Do("ad earned");
  Do("tap Watch");
  EXPECT_EQ(Coins(), coins + app().Config().RewardedAdCoins);
  ASSERT_NE(Open<AlertPopup>(), nullptr);
  EXPECT_NE(Open<AlertPopup>()->Text().find("You earned 50 coins!"), std::string::npos);
}

TEST_F(EconomyPopups, DailyRewardCycleThroughThePopup) {
  int index = 0;
  app().Econ().Daily().IsDailyReward(index);  // the first check only records the day before
  const auto& steps = DailyRewardPopup::Steps();
  Show(DailyRewardPopup::Path);
  // The same popup object is reused at each Show, so `p` stays good after Close and is read again
  // below.
  DailyRewardPopup* p = Open<DailyRewardPopup>();
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->isNewDay);
  EXPECT_EQ(p->index, 0);
  const int coins = Coins();
  Do("tap Claim");
  EXPECT_EQ(Coins(), coins + steps[0].value);
  EXPECT_FALSE(p->isNewDay);
  EXPECT_TRUE(p->tranOk->active);
  EXPECT_NE(p->StatusText().find("day 1 of 7 claimed"), std::string::npos) << p->StatusText();
  Do("tap Close");

  // Days skipped: the next step, not a reset and not a jump.
  Do("clock day+3");
  Show(DailyRewardPopup::Path);
  EXPECT_EQ(p->index, 1);
  Do("ad declined");
  Do("tap Claim x2");
  EXPECT_TRUE(p->isNewDay);                                        // nothing paid, still offered
  EXPECT_EQ(app().Econ().Stock().Count(PowerupType::Crusher), 1);  // the first login's one
  Do("ad earned");
  Do("tap Claim x2");
  EXPECT_EQ(app().Econ().Stock().Count(PowerupType::Crusher), 1 + 2 * steps[1].value);
  Do("tap Close");

  // The seventh step, then the cycle starts again.
  store().SetInt(DayRewardKey, 5);
  // The key holds the last claimed step, so 5 makes step 6 next, and after that the cycle wraps to
  // 0. The clock must also move on a day, or nothing would be due.
  Do("clock day+1");
  Show(DailyRewardPopup::Path);
  EXPECT_EQ(p->index, 6);
  const int bombs = app().Econ().Stock().Count(PowerupType::ColorBomb);
  Do("tap Claim");
  EXPECT_EQ(app().Econ().Stock().Count(PowerupType::ColorBomb), bombs + steps[6].value);
  Do("tap Close");
  Do("clock day+1");
  Show(DailyRewardPopup::Path);
  EXPECT_EQ(p->index, 0);
  // Clock moves add up: +3, +1, +1, -2 ends on day 3, while the last claim was on day 4. The popup
  // is reopened because it works out what is due when it opens.
  Do("clock day-2");  // set back: nothing due
  Do("tap Close");
  Show(DailyRewardPopup::Path);
  EXPECT_FALSE(p->isNewDay);
}

TEST_F(EconomyPopups, WheelNeedsMoreThanThePriceAndStopsOnTheDrawnSegment) {
  const GameConfiguration& c = app().Config();
  // Exactly the price is refused here, unlike in the other shops: a spin needs at least one coin
  // more.
  SetCoins(c.SpinPrice);
  Show(SpinPopup::Path);
  Do("tap Spin");
  EXPECT_EQ(Coins(), c.SpinPrice);
  ASSERT_NE(Open<BuyCoinsPopup>(), nullptr);
  Do("tap Close");
  SpinPopup* p = Open<SpinPopup>();
  ASSERT_NE(p, nullptr);

  SetCoins(c.SpinPrice + 1);
  Do("tap Spin");
  EXPECT_EQ(Coins(), 1);
  EXPECT_TRUE(p->onSpin);
  driver.Wait(4);
  EXPECT_TRUE(p->wheel->Turning());  // mid-spin
  // 8.5 seconds in all since the tap, enough for the wheel to have stopped.
  driver.Wait(4.5);
  ASSERT_FALSE(p->onSpin);
  EXPECT_EQ(WheelTurn::SegmentAt(p->wheel->Turn().Angle()), p->index);
  // A copy, not a reference: the last check on this prize compares it with the configuration, to
  // prove that doubling the payout left the configured value alone.
  const PowerupItemConfig prize = c.spinRewards[static_cast<size_t>(p->index)];
  // Read after the spin was paid for, so with a coin prize the difference holds the winnings
  // alone.
  const int before = prize.powerupType == PowerupType::Coin ? Coins() : app().Econ().Stock().Count(prize.powerupType);
  Do("ad earned");
  Do("tap Claim x2");
  const int after = prize.powerupType == PowerupType::Coin ? Coins() : app().Econ().Stock().Count(prize.powerupType);
  EXPECT_EQ(after - before, 2 * prize.value);
  EXPECT_EQ(c.spinRewards[static_cast<size_t>(p->index)].value, prize.value);

  // A free spin needs the video watched; declined, nothing turns.
  SetCoins(0);
  Do("ad declined");
  Do("tap Free spin");
  EXPECT_FALSE(p->onSpin);
  Do("ad earned");
  Do("tap Free spin");
  EXPECT_TRUE(p->onSpin);
  EXPECT_EQ(Coins(), 0);
}

TEST_F(EconomyPopups, GiftPaysOnceOnClaim) {
  ASSERT_TRUE(app().Econ().Gifts().Offer(7));
  // A fixed seed makes the draw repeatable; the checks below still handle either a coin or a
  // powerup prize.
  fw::Rng rng(2);
  auto prize = app().Econ().Gifts().Open(7, rng);
  ASSERT_TRUE(prize);
  Show(RewardPopup::Path, *prize);
  // Read after the gift was drawn and shown, so the difference measures what Claim itself pays.
  const int before = prize->powerupType == PowerupType::Coin ? Coins() : app().Econ().Stock().Count(prize->powerupType);
  Do("tap Claim");
  const int after = prize->powerupType == PowerupType::Coin ? Coins() : app().Econ().Stock().Count(prize->powerupType);
  EXPECT_EQ(after - before, prize->value);
  EXPECT_EQ(Open<RewardPopup>(), nullptr);
  EXPECT_FALSE(app().Econ().Gifts().Pending());
}

}  // namespace
}  // namespace game::test
