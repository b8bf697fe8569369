/*
 * Works out which step of the reward cycle is due by comparing stored days with the clock, and
 * pays it through the ledger. IsDailyReward previews a step without storing it; Claim or
 * RewardDailyToday moves the stored step on and records today. Claim runs the same check itself,
 * so a call with nothing due pays nothing.
 */
#include "game/meta/DailyRewardData.h"

#include "engine/base/log.h"
#include "game/meta/Rewards.h"
#include "game/model/PrefKeys.h"

namespace game {

// LastDayLoginKey is not written here, so the answer stays true until IsDailyReward records it. A
// repeat call grants nothing more once the stock keys exist.
bool DailyRewardData::IsFirstLogin() {
  fw::KvStore& s = ledger_.Store();
  if (s.HasKey(LastDayLoginKey)) return false;
  ledger_.Apply([&](Ledger::Txn& t) {
    for (int i = 0; i < Ledger::NumStockKinds; ++i)
      if (!ledger_.HasStock(static_cast<PowerupType>(i))) t.stock[i] = 1;
    return true;
  });
  return true;
}

bool DailyRewardData::IsNewDay() {
  fw::KvStore& s = ledger_.Store();
  // Stores lacking DailyRewardDayKey fall back to the day of the year, where any difference counts
  // as new.
  if (s.HasKey(DailyRewardDayKey)) return clock_.LocalEpochDay() > s.GetInt(DailyRewardDayKey);
  return s.GetInt(LastDayLoginKey) != clock_.LocalDayOfYear();
}

bool DailyRewardData::IsDailyReward(int& index) {
  index = 0;
  fw::KvStore& s = ledger_.Store();
  if (IsFirstLogin()) {
    int64_t day = clock_.LocalEpochDay();
    s.Batch([&] {
      s.SetInt(LastDayLoginKey, clock_.LocalDayOfYear() - 1);
      s.SetInt(DailyRewardDayKey, static_cast<int>(day - 1));
      s.SetInt(RewardDailyTodayKey, 0);
      // Next(-1) is 0, so the following check offers step 0.
      s.SetInt(DayRewardKey, -1);
    });
    return false;
  }
  int c = s.GetInt(DayRewardKey);
  bool newDay = IsNewDay();
  if (newDay) {
    if (s.GetInt(RewardDailyTodayKey) != 0) s.SetInt(RewardDailyTodayKey, 0);
    // Only the local copy advances: a stored 6 is offered as 0, and repeated checks give the same
    // step until a claim.
    c = Next(c);
  }
  index = c;
  return newDay;
}

void DailyRewardData::RewardDailyToday() {
  fw::KvStore& s = ledger_.Store();
  s.Batch([&] {
    s.SetInt(LastDayLoginKey, clock_.LocalDayOfYear());
    s.SetInt(DailyRewardDayKey, static_cast<int>(clock_.LocalEpochDay()));
    s.SetInt(DayRewardKey, Next(s.GetInt(DayRewardKey)));
    s.SetInt(RewardDailyTodayKey, 1);
  });
}

std::vector<PowerupItemConfig> DailyRewardData::Claim(const std::vector<PowerupItemConfig>& configs, bool x2,
                                                      fw::Rng& rng) {
  int index = 0;
  if (!IsDailyReward(index) || index < 0) return {};
  std::vector<PowerupItemConfig> list;
  if (index < static_cast<int>(configs.size())) {
    PowerupItemConfig r = configs[index];
    if (x2) r.value *= 2;
    list.push_back(r);
  } else if (!configs.empty()) {
    for (int i = 0; i < 3; ++i) {
      PowerupItemConfig r = configs[rng.Range(0, static_cast<int>(configs.size()))];
      // The upper bound is exclusive, so this gives 2 or 3; coins become 200 or 300.
      r.value = rng.Range(2, 4);
      if (r.powerupType == PowerupType::Coin) r.value *= 100;
      list.push_back(r);
    }
  }
  int step = ledger_.Store().GetInt(DayRewardKey);
  int dayOfYear = clock_.LocalDayOfYear();
  int day = static_cast<int>(clock_.LocalEpochDay());
  ledger_.Apply([&](Ledger::Txn& t) {
    Rewards::Grant(t, list);
    t.SetInt(LastDayLoginKey, dayOfYear);
    t.SetInt(DailyRewardDayKey, day);
    t.SetInt(DayRewardKey, Next(step));
    t.SetInt(RewardDailyTodayKey, 1);
    return true;
  });
  return list;
}

}  // namespace game
