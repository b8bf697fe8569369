/*
 * Tests coins, lives, daily rewards, the wheel, gifts, powerup stock and the pacing of
 * interstitials, nearly all through an Economy built by the fixture. Many tests write stored keys
 * directly to set up a state, then read it through the economy at once or call Relaunch to have a
 * new run load it. Play moves the clock and the frame updates together; moving the clock alone
 * leaves the lives timer behind until Sync or Relaunch. The suite names are aliases of one fixture
 * class, so each test begins with its own empty store.
 */
#include <gtest/gtest.h>
#include <cmath>

#include <cmath>

#include "economy_fixture.h"
#include "engine/base/log.h"
#include "game/meta/WheelTurn.h"
#include "game/model/PrefKeys.h"

namespace game::test {
namespace {

using Coins = EconomyFixture;
using Lives = EconomyFixture;
using Daily = EconomyFixture;
using Wheel = EconomyFixture;
using Gifts = EconomyFixture;
using Stock = EconomyFixture;

TEST_F(Coins, StartFromInitialCoinsAndNeverGoNegative) {
  // This has to be asked before the first Balance(), after which the key holds the initial coins.
  EXPECT_FALSE(store->HasKey(NumCoinsKey));
  EXPECT_EQ(E().Coins().Balance(), config->InitialCoins);
  EXPECT_EQ(store->GetInt(NumCoinsKey), config->InitialCoins);

  std::vector<int> told;
  int id = E().Coins().Subscribe([&](int c) { told.push_back(c); });
  store->SetInt(NumCoinsKey, 30);
  // Spending 50 out of 30 stops at 0 instead of being refused, so the purchase of 7 ends at 7. The
  // listener hears those two results and nothing for the direct write to the store above.
  E().Coins().SpendCoins(50);
  E().Coins().BuyCoins(7);
  EXPECT_EQ(told, (std::vector<int>{0, 7}));
  E().Coins().Unsubscribe(id);
  E().Coins().BuyCoins(1);
  EXPECT_EQ(told.size(), 2u);
}

TEST_F(Coins, PriceTests) {
  store->SetInt(NumCoinsKey, 100);
  EXPECT_FALSE(E().Coins().CheckCoin(100));  // the wheel wants more than the price
  EXPECT_TRUE(E().Coins().CanAfford(100));   // a shop takes exactly the price
  // Unlike SpendCoins, TrySpend refuses a price it cannot meet in full and leaves the balance as
  // it was.
  EXPECT_FALSE(E().Coins().TrySpend(101));
  EXPECT_EQ(E().Coins().Balance(), 100);
  EXPECT_TRUE(E().Coins().TrySpend(100));
  EXPECT_EQ(E().Coins().Balance(), 0);
  store->SetInt(NumCoinsKey, 101);
  EXPECT_TRUE(E().Coins().CheckCoin(100));
}

TEST_F(Coins, ListenersHearOnlyCommittedChanges) {
  store->SetInt(NumCoinsKey, 40);
  // No balance can be -1, so this value means the listener was not called. The listener reads the
  // store itself, so 40 + 2 = 42 at the end shows that the change was written before it was told.
  int storedWhenTold = -1;
  E().Accounts().Subscribe([&](const LedgerEvent&) { storedWhenTold = store->GetInt(NumCoinsKey); });
  // A refused change and a change that throws leave the store and the listeners alone.
  EXPECT_FALSE(E().Accounts().Apply([](Ledger::Txn& t) {
    t.AddCoins(500);
    t.SetInt("stray", 1);
    return false;
  }));
  // The body has no return statement, so without the stated type the lambda would return void.
  // Apply catches the exception and reports it as a refusal.
  EXPECT_FALSE(E().Accounts().Apply([](Ledger::Txn& t) -> bool {
    t.AddCoins(500);
    throw std::runtime_error("boom");
  }));
  EXPECT_EQ(storedWhenTold, -1);
  EXPECT_FALSE(store->HasKey("stray"));
  E().Coins().BuyCoins(2);
  EXPECT_EQ(storedWhenTold, 42);
}

TEST_F(Lives, DueTimeEncodingRoundTrips) {
  std::string text = CheckForFreeLives::EncodeTime(1799064000.5);
  EXPECT_EQ(text.front(), '-');  // the local-time marker is the sign bit
  double back = 0;
  ASSERT_TRUE(CheckForFreeLives::DecodeTime(text, back));
  EXPECT_NEAR(back, 1799064000.5, 1e-6);
  // The whole text must be a number: leading digits are not enough, and empty text is refused as
  // well.
  EXPECT_FALSE(CheckForFreeLives::DecodeTime("12x", back));
  EXPECT_FALSE(CheckForFreeLives::DecodeTime("", back));
}

TEST_F(Lives, TimeLeftText) {
  EXPECT_EQ(CheckForFreeLives::FormatTimeLeft(1800), "30:00");
  EXPECT_EQ(CheckForFreeLives::FormatTimeLeft(59), "00:59");
  // Hours appear without padding once there are any, and minutes and seconds then keep two digits.
  // Below an hour the hours are left out.
  EXPECT_EQ(CheckForFreeLives::FormatTimeLeft(3600 + 5 * 60 + 3), "1:05:03");
  EXPECT_EQ(E().FreeLives().CountdownText(), "Full");
}

TEST_F(Lives, TimerStartCatchesUpFromTheStoredDueTime) {
  struct Case {
    int lives;
    double dueIn;  // seconds from now, negative: in the past
    int livesAfter;
    int countdown;  // -1: none runs
  };
  // A life takes 1800 seconds. Due 4000 seconds ago pays one life at the due time and two for the
  // 3600 seconds after it, which reaches 5 and stops the countdown. Due 1000 seconds ago pays one
  // and leaves 1800 - 1000 = 800. A remaining 0.4 seconds is shown as 1, rounded up.
  const Case cases[] = {
      {2, -4000, 5, -1},  // 2 + 2 + 1
      {2, -1000, 3, 800},
      {4, 600, 4, 600},
      {2, 0.4, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dueIn);
    store->SetInt(NumLivesKey, c.lives);
    store->SetString(NextLifeTimeKey, CheckForFreeLives::EncodeTime(clock.Now() + c.dueIn));
    // Drops the clock reading kept by an earlier run, so that the due time alone decides the
    // result.
    store->DeleteKey(LivesClockSeenKey);
    Relaunch();
    EXPECT_EQ(E().FreeLives().Lives(), c.livesAfter);
    EXPECT_EQ(E().FreeLives().IsRunningCountdown(), c.countdown >= 0);
    if (c.countdown >= 0) {
      EXPECT_EQ(E().FreeLives().SecondsLeft(), c.countdown);
    }
  }
  // Goes on from the last case, so that case must stay last. Play moves in steps of 0.25, and the
  // second step passes the 0.4 seconds left.
  Play(0.5);
  EXPECT_EQ(E().FreeLives().Lives(), 3);  // the 0.4 s countdown ended with a life
}

TEST_F(Lives, BelowMaximumWithoutDueTimeStartsACountdown) {
  store->SetInt(NumLivesKey, 3);
  store->DeleteKey(NextLifeTimeKey);
  Relaunch();
  // A missing due time starts a full period; it does not count as one that has already passed.
  EXPECT_TRUE(E().FreeLives().IsRunningCountdown());
  EXPECT_EQ(E().FreeLives().SecondsLeft(), config->TimeToNextLife);
  EXPECT_EQ(E().FreeLives().CountdownText(), "30:00");
}

TEST_F(Lives, LosingStartsTheCountdownAndTheClockPaysItBack) {
  std::vector<std::string> seen;
  E().FreeLives().Subscribe(
      [&](int s, int l) { seen.push_back(std::to_string(l) + " " + CheckForFreeLives::FormatTimeLeft(s)); },
      [&](int l) { seen.push_back(std::to_string(l) + " Full"); });
  E().Lives().RemoveLife();  // not through the timer: it still hears of it
  EXPECT_EQ(E().FreeLives().Lives(), 4);
  EXPECT_EQ(E().FreeLives().CountdownText(), "30:00");
  Play(1);
  EXPECT_EQ(E().FreeLives().CountdownText(), "29:59");
  E().FreeLives().RemoveLife();  // running: the countdown is not restarted
  EXPECT_EQ(E().FreeLives().CountdownText(), "29:59");
  EXPECT_EQ(E().FreeLives().Lives(), 3);

  // The countdown stands at 29:59, so 1799 seconds land exactly on the due time. That pays one
  // life, and as 4 is still below the maximum a full new period begins.
  clock.Advance(1799);
  E().FreeLives().Sync();
  EXPECT_EQ(E().FreeLives().Lives(), 4);
  EXPECT_EQ(E().FreeLives().CountdownText(), "30:00");
  // Ten hours hold twenty periods of 1800 seconds, but just one life is missing.
  clock.Advance(10 * 3600);  // forward pays what elapsed, capped
  E().FreeLives().Sync();
  EXPECT_EQ(E().FreeLives().Lives(), 5);
  EXPECT_EQ(E().FreeLives().CountdownText(), "Full");
  EXPECT_EQ(seen.front(), "5 Full");  // told the state at once when subscribing
  EXPECT_EQ(seen.back(), "5 Full");
}

TEST_F(Lives, ClockSetBackKeepsTheTimeLeftWithinARunAndAcrossRuns) {
  E().FreeLives().RemoveLife();
  Play(100);
  EXPECT_EQ(E().FreeLives().SecondsLeft(), 1700);
  // With the due time left where it was, the wait would grow to 1700 + 3600 = 5300 seconds. Sync
  // has to notice the step back and keep the 1700.
  clock.Advance(-3600);
  E().FreeLives().Sync();
  EXPECT_EQ(E().FreeLives().SecondsLeft(), 1700);
  Play(50);
  EXPECT_EQ(E().FreeLives().SecondsLeft(), 1650);

  // The old economy is destroyed before the clock moves, so the new run can learn of the step back
  // from the store alone.
  economy.reset();
  clock.Advance(-7200);  // set back while the game was closed
  Relaunch();
  EXPECT_EQ(E().FreeLives().Lives(), 4);
  EXPECT_EQ(E().FreeLives().SecondsLeft(), 1650);
  Relaunch(1650);
  EXPECT_EQ(E().FreeLives().Lives(), 5);
}

TEST_F(Lives, RefillPaysTheCostExactlyOrNothing) {
  store->SetInt(NumLivesKey, 1);
  Relaunch();
  store->SetInt(NumCoinsKey, config->LivesRefillCost - 1);
  EXPECT_FALSE(E().FreeLives().RefillLives());
  EXPECT_EQ(E().FreeLives().Lives(), 1);
  store->SetInt(NumCoinsKey, config->LivesRefillCost);
  EXPECT_TRUE(E().FreeLives().RefillLives());
  EXPECT_EQ(E().FreeLives().Lives(), config->MaxLives);
  EXPECT_EQ(E().Coins().Balance(), 0);
  EXPECT_FALSE(E().FreeLives().IsRunningCountdown());
  // A life is taken first so that the free refill has something to restore. The balance is already
  // 0, so the refill cannot depend on owning the cost.
  E().FreeLives().RemoveLife();
  E().FreeLives().RefillLivesFree();  // earned by a video
  EXPECT_EQ(E().FreeLives().Lives(), config->MaxLives);
  EXPECT_EQ(E().Coins().Balance(), 0);
}

TEST_F(Daily, FirstCheckGrantsStarterPowerupsThenStepZeroTheSameDay) {
  // An impossible step, which shows that the index is written even when the check returns false.
  int index = -5;
  EXPECT_FALSE(E().Daily().IsDailyReward(index));
  EXPECT_EQ(index, 0);
  // The first check stores yesterday as the last day and -1 as the last step. A second check on
  // the same day therefore finds a day gone by and offers step -1 + 1 = 0.
  EXPECT_EQ(store->GetInt(LastDayLoginKey), clock.LocalDayOfYear() - 1);
  EXPECT_EQ(store->GetInt(DayRewardKey), -1);
  for (int i = 0; i <= 4; ++i) EXPECT_EQ(store->GetInt(NumBoostersKey(i)), 1) << i;
  EXPECT_TRUE(E().Daily().IsDailyReward(index));
  EXPECT_EQ(index, 0);
  EXPECT_EQ(store->GetInt(NumBoostersKey(0)), 1);  // granted once
}

TEST_F(Daily, CycleOfSevenOneStepPerClaimedDay) {
  std::vector<PowerupItemConfig> steps;
  // Every step pays a different amount, 10 to 70, so the final balance also shows that the right
  // steps were paid: 280 for the full cycle, then 10 and 20 more.
  for (int i = 0; i < 7; ++i) steps.emplace_back(PowerupType::Coin, 10 * (i + 1));
  fw::Rng rng(1);
  int index = 0;
  // The first check hands out the starter powerups and offers no step, so it is used up before the
  // days are counted.
  E().Daily().IsDailyReward(index);
  int coins = E().Coins().Balance();
  std::vector<int> offered;
  for (int day = 0; day < 9; ++day) {
    ASSERT_TRUE(E().Daily().IsDailyReward(index));
    offered.push_back(index);
    auto got = E().Daily().Claim(steps, false, rng);
    ASSERT_EQ(got.size(), 1u);
    coins += got[0].value;
    EXPECT_TRUE(E().Daily().Claim(steps, false, rng).empty());  // twice the same day: once
    EXPECT_FALSE(E().Daily().IsDailyReward(index));
    // After the claim of step 3 the clock moves three days, and the next offer is still step 4.
    clock.AdvanceDays(day == 3 ? 3 : 1);  // days skipped move one step, not three
  }
  EXPECT_EQ(offered, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 0, 1}));
  EXPECT_EQ(E().Coins().Balance(), coins);
  EXPECT_EQ(steps[0].value, 10);  // the configuration is never changed
}

TEST_F(Daily, VideoDoublesAndClockSetBackWaits) {
  std::vector<PowerupItemConfig> steps(7, PowerupItemConfig(PowerupType::Bomb, 2));
  fw::Rng rng(1);
  int index = 0;
  E().Daily().IsDailyReward(index);
  // Counted after the first check, which gives starter powerups, so that the difference below
  // comes from the claim alone: 2 doubled is 4.
  int bombs = E().Stock().Count(PowerupType::Bomb);
  auto got = E().Daily().Claim(steps, true, rng);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(E().Stock().Count(PowerupType::Bomb), bombs + 4);
  clock.AdvanceDays(-2);  // back before the claim: nothing is due
  EXPECT_FALSE(E().Daily().IsDailyReward(index));
  // This returns to the day of the claim, which is already paid. The step after it falls due one
  // day later, and the time spent in the past costs nothing.
  clock.AdvanceDays(2);
  EXPECT_FALSE(E().Daily().IsDailyReward(index));
  clock.AdvanceDays(1);
  EXPECT_TRUE(E().Daily().IsDailyReward(index));
  EXPECT_EQ(index, 1);
}

TEST_F(Daily, NewYearIsANewDay) {
  clock.Set(1798761600.0 - 3600);  // 2026-12-31 23:00 UTC
  EXPECT_EQ(clock.LocalDayOfYear(), 365);
  int index = 0;
  E().Daily().IsDailyReward(index);
  std::vector<PowerupItemConfig> steps(7, PowerupItemConfig(PowerupType::Coin, 5));
  fw::Rng rng(1);
  ASSERT_EQ(E().Daily().Claim(steps, false, rng).size(), 1u);
  // Two hours take 23:00 to 01:00 on the first of January. The day number drops from 365 to 1,
  // which by itself looks like a clock set back, yet the next step must be due.
  clock.Advance(7200);
  EXPECT_EQ(clock.LocalDayOfYear(), 1);
  EXPECT_TRUE(E().Daily().IsDailyReward(index));
  EXPECT_EQ(index, 1);
}

TEST_F(Wheel, SpinNeedsMoreThanThePriceAndKeepsThePrize) {
  fw::Rng rng(3);
  // Holding exactly the price is refused with -1 and costs nothing. One coin more is enough, and
  // that coin is what remains after the spin.
  store->SetInt(NumCoinsKey, config->SpinPrice);
  EXPECT_EQ(E().Wheel().Spin(rng, false), -1);
  EXPECT_EQ(E().Coins().Balance(), config->SpinPrice);
  store->SetInt(NumCoinsKey, config->SpinPrice + 1);
  int seg = E().Wheel().Spin(rng, false);
  ASSERT_GE(seg, 0);
  EXPECT_EQ(E().Coins().Balance(), 1);
  EXPECT_EQ(E().Wheel().Spin(rng, false), seg);  // waiting prize: not paid twice
  Relaunch();
  EXPECT_EQ(E().Wheel().Pending(), seg);  // a quit mid-spin keeps it
  // A copy, so that the comparison after the claim can tell whether doubling changed the shared
  // configuration.
  PowerupItemConfig prize = config->spinRewards[seg];
  // The prize may be coins or a powerup, so the count that it adds to is chosen by type, and
  // chosen the same way after the claim.
  int before = prize.powerupType == PowerupType::Coin ? E().Coins().Balance() : E().Stock().Count(prize.powerupType);
  auto got = E().Wheel().Claim(true);
  ASSERT_TRUE(got);
  int after = prize.powerupType == PowerupType::Coin ? E().Coins().Balance() : E().Stock().Count(prize.powerupType);
  EXPECT_EQ(after - before, 2 * prize.value);
  EXPECT_EQ(config->spinRewards[seg].value, prize.value);
  EXPECT_EQ(E().Wheel().Pending(), -1);
  EXPECT_FALSE(E().Wheel().Claim(false));
  store->SetInt(NumCoinsKey, 0);
  EXPECT_GE(E().Wheel().Spin(rng, true), 0);  // earned by a video: free
  EXPECT_EQ(E().Coins().Balance(), 0);
}

TEST(WheelTurnTest, EndsWithinEightSecondsOnTheDrawnSegment) {
  WheelTurn turn;
  // One wheel makes all the turns, so each starts from the angle where the one before it stopped.
  for (int index = 0; index < 8; ++index) {
    SCOPED_TRACE(index);
    float start = turn.Angle();
    turn.Start(index, -3, 8 + index % 4);
    // The start is brought within one full circle, which keeps angles from growing turn after
    // turn.
    EXPECT_FLOAT_EQ(turn.StartAngle(), std::fmod(start, 360.0f));
    float t = 0, last = turn.Angle();
    bool monotone = true;
    while (!turn.Update(1.0f / 60)) {
      t += 1.0f / 60;
      // Leaves a little room over eight seconds for whole frames and rounding, and ends the loop
      // if a turn never finishes.
      ASSERT_LE(t, 8.1f);
      // The product is negative when a frame moves against the overall direction, whichever way
      // the wheel turns. The small margin lets rounding pass.
      if ((turn.Angle() - last) * (turn.FinalAngle() - turn.StartAngle()) < -1e-3f) monotone = false;
      last = turn.Angle();
    }
    EXPECT_TRUE(monotone);
    EXPECT_EQ(WheelTurn::SegmentAt(turn.Angle()), index);
    EXPECT_FLOAT_EQ(turn.StartAngle(), std::fmod(turn.FinalAngle(), 360.0f));
  }
  EXPECT_FLOAT_EQ(WheelTurn::Ease(0.5f), 0.5f);
}

TEST_F(Gifts, OfferedOnceOpenedOncePaidOnce) {
  fw::Rng rng(5);
  EXPECT_FALSE(E().Gifts().Offer(6));
  EXPECT_TRUE(E().Gifts().Offer(7));
  // The stored flag is 1 while the gift waits to be opened and 0 afterwards. Offer still refuses
  // the level once it is 0.
  EXPECT_EQ(store->GetInt(LevelGiftKey(7)), 1);
  auto prize = E().Gifts().Open(7, rng);
  ASSERT_TRUE(prize);
  EXPECT_EQ(store->GetInt(LevelGiftKey(7)), 0);
  EXPECT_FALSE(E().Gifts().Open(7, rng));
  EXPECT_FALSE(E().Gifts().Offer(7));  // opened stays opened
  // Opening draws the prize but does not pay it. The prize must outlast a restart and then be paid
  // by the first Claim alone.
  Relaunch();
  ASSERT_TRUE(E().Gifts().Pending());
  int coins = E().Coins().Balance();
  int owned = prize->powerupType == PowerupType::Coin ? 0 : E().Stock().Count(prize->powerupType);
  auto paid = E().Gifts().Claim(false);
  ASSERT_TRUE(paid);
  if (prize->powerupType == PowerupType::Coin)
    EXPECT_EQ(E().Coins().Balance(), coins + prize->value);
  else
    EXPECT_EQ(E().Stock().Count(prize->powerupType), owned + prize->value);
  EXPECT_FALSE(E().Gifts().Claim(false));
}

TEST_F(Stock, PackAtExactlyThePriceAndNotOneCoinLess) {
  int price = PowerupStock::GetPowerupCost(*config, PowerupType::Bomb);
  int pack = PowerupStock::GetPowerupAmount(*config, PowerupType::Bomb);
  // NONE has no price of its own and falls through to that of the color bomb.
  EXPECT_EQ(PowerupStock::GetPowerupCost(*config, PowerupType::NONE), config->ColorBombPowerupPrice);
  int told = 0;
  E().Stock().Subscribe([&] { ++told; });
  store->SetInt(NumCoinsKey, price - 1);
  // One coin short changes nothing: no pack is added and no listener is called.
  EXPECT_FALSE(E().Stock().BuyPack(PowerupType::Bomb));
  EXPECT_EQ(E().Stock().Count(PowerupType::Bomb), 0);
  EXPECT_EQ(told, 0);
  store->SetInt(NumCoinsKey, price);
  EXPECT_TRUE(E().Stock().BuyPack(PowerupType::Bomb));
  EXPECT_EQ(E().Stock().Count(PowerupType::Bomb), pack);
  EXPECT_EQ(E().Coins().Balance(), 0);
  EXPECT_EQ(told, 1);
  EXPECT_TRUE(E().Stock().Use(PowerupType::Bomb));
  EXPECT_EQ(E().Stock().Count(PowerupType::Bomb), pack - 1);
  EXPECT_FALSE(E().Stock().Use(PowerupType::Swap));
}

TEST_F(EconomyFixture, InterstitialsWaitFiveMinutesForANewPlayerThenThreeBetween) {
  // This reference belongs to the current economy, which Relaunch destroys, so the later checks
  // ask E() again.
  InterstitialPacing& p = E().Pacing();
  Play(299);
  EXPECT_FALSE(p.MayShow());
  Relaunch();  // the first minutes are counted across runs, not per run
  // The bound is 285, not 299, so up to 14 of the seconds played may be lost when a run ends.
  EXPECT_GE(E().Pacing().PlaySeconds(), 285);
  // At least 285 + 180 = 465 seconds are now counted, well past the first five minutes.
  Play(180);
  EXPECT_TRUE(E().Pacing().MayShow());
  E().Pacing().Shown();
  // One second short of three minutes is still too soon; the next second reaches 180, which is
  // enough.
  Play(179);
  EXPECT_FALSE(E().Pacing().MayShow());
  Play(1);
  EXPECT_TRUE(E().Pacing().MayShow());
  Relaunch();  // never right at a launch
  EXPECT_FALSE(E().Pacing().MayShow());
}

}  // namespace
}  // namespace game::test
