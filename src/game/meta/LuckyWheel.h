// The lucky wheel's rules: a spin is paid (or earned by a video, then free),
// its segment drawn and kept as the prize waiting to be claimed, all in one
// transaction; quitting before the claim keeps the prize.
#pragma once
#include <optional>

#include "engine/base/random.h"
#include "game/meta/Ledger.h"
#include "game/model/PowerupItemConfig.h"

namespace game {

class LuckyWheel {
 public:
  explicit LuckyWheel(Ledger& ledger) : ledger_(ledger) {}

  // The balance must be strictly greater than SpinPrice to pay for a spin.
  bool CanPay() { return ledger_.Coins() > ConfigPrice(); }
  // Pays (unless `earnedByVideo`) and draws a segment 0..7; -1 when the
  // balance does not allow it. A prize still waiting is returned as it is,
  // without paying again.
  int Spin(fw::Rng& rng, bool earnedByVideo);
  // The segment paid for and not yet claimed, or -1.
  int Pending();
  // Pays the waiting segment's prize, twice its amount when `x2`.
  std::optional<PowerupItemConfig> Claim(bool x2);
  std::optional<PowerupItemConfig> Prize(int segment) const;

 private:
  int ConfigPrice() const;
  Ledger& ledger_;
};

}  // namespace game
