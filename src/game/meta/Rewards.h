// Paying out prizes (daily reward, wheel, gifts): coins to the balance,
// powerups to the stock, inside the caller's transaction.
#pragma once
#include <vector>

#include "game/meta/Ledger.h"
#include "game/model/PowerupItemConfig.h"

namespace game {

class Rewards {
 public:
  Rewards() = delete;
  // Adds one prize to the working copy and logs "Reward {type} value {n}".
  static void Grant(Ledger::Txn& t, const PowerupItemConfig& item);
  static void Grant(Ledger::Txn& t, const std::vector<PowerupItemConfig>& items);
  // Display label of a prize amount with its prefix, e.g. "x3".
  static std::string Label(const PowerupItemConfig& item, const std::string& prefix);
};

}  // namespace game
