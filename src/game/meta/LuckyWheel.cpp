/*
 * Runs a spin in two steps, with the drawn segment stored in between. Spin takes the price and
 * records the segment; Claim looks up its prize, pays it and clears the record. Pending links the
 * two and treats an index outside the reward list as nothing waiting.
 */
#include "game/meta/LuckyWheel.h"

#include "engine/base/log.h"
#include "game/meta/Rewards.h"
#include "game/model/GameConfiguration.h"
#include "game/model/PrefKeys.h"

namespace game {

int LuckyWheel::ConfigPrice() const { return ledger_.Config().SpinPrice; }

std::optional<PowerupItemConfig> LuckyWheel::Prize(int segment) const {
  const auto& list = ledger_.Config().spinRewards;
  if (segment < 0 || segment >= static_cast<int>(list.size())) return std::nullopt;
  return list[segment];
}

int LuckyWheel::Pending() {
  int p = ledger_.Store().GetInt(WheelPendingKey, -1);
  return Prize(p) ? p : -1;
}

int LuckyWheel::Spin(fw::Rng& rng, bool earnedByVideo) {
  if (int p = Pending(); p >= 0) return p;
  int price = ConfigPrice();
  int segment = rng.Range(0, GameConfiguration::NumSpinRewards);
  bool ok = ledger_.Apply([&](Ledger::Txn& t) {
    if (!earnedByVideo) {
      // A balance equal to the price is refused, matching CanPay: at a price of 100, 100 coins
      // fail and 101 leave 1.
      if (t.coins <= price) return false;
      t.coins -= price;
    }
    t.SetInt(WheelPendingKey, segment);
    return true;
  });
  return ok ? segment : -1;
}

std::optional<PowerupItemConfig> LuckyWheel::Claim(bool x2) {
  int p = Pending();
  auto prize = Prize(p);
  if (!prize) return std::nullopt;
  // Prize returned a copy, so doubling leaves the configured value unchanged.
  if (x2) prize->value *= 2;
  fw::log::Info("Finish spin index " + std::to_string(p));
  ledger_.Apply([&](Ledger::Txn& t) {
    Rewards::Grant(t, *prize);
    t.SetInt(WheelPendingKey, -1);
    return true;
  });
  return prize;
}

}  // namespace game
