// The daily reward cycle: one claim per local calendar day along seven
// steps (0..6, then 0 again); days without playing neither reset nor skip a
// step. The first ever check grants one of each powerup and only records the
// day before, so step 0 is offered from the next check on, the same day.
// A day counts as new only when it is later than the last one recorded, so
// setting the clock back never pays a second time.
#pragma once
#include <vector>

#include "engine/base/random.h"
#include "engine/base/wall_clock.h"
#include "game/meta/Ledger.h"
#include "game/model/PowerupItemConfig.h"

namespace game {

class DailyRewardData {
 public:
  static constexpr int Steps = 7;

  DailyRewardData(Ledger& ledger, const fw::WallClock& clock) : ledger_(ledger), clock_(clock) {}

  // True before the first check was recorded; grants one of each powerup
  // (and of kind 4) that was never stored.
  bool IsFirstLogin();
  // Whether a reward can be claimed now, and which step (`index`) is offered
  // or was last claimed.
  bool IsDailyReward(int& index);
  // Marks today claimed without paying anything.
  void RewardDailyToday();
  // Pays today's step and marks it claimed, in one transaction: the step's
  // reward from `configs` (twice the amount when `x2`), or, when the cycle
  // has more steps than rewards, three random picks of 2 or 3 (x100 for
  // coins). Empty when nothing is due. `configs` is not changed.
  std::vector<PowerupItemConfig> Claim(const std::vector<PowerupItemConfig>& configs, bool x2, fw::Rng& rng);

  static int Next(int c) { return c + 1 > Steps - 1 ? 0 : c + 1; }

 private:
  bool IsNewDay();

  Ledger& ledger_;
  const fw::WallClock& clock_;
};

}  // namespace game
