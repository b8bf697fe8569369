/*
 * Turns configured prizes into edits of a ledger transaction that the caller has opened, the list
 * form handing its items one by one to the single form.
 */
#include "game/meta/Rewards.h"

#include <string>

#include "engine/base/log.h"

namespace game {

void Rewards::Grant(Ledger::Txn& t, const PowerupItemConfig& item) {
  fw::log::Info("Reward " + std::string(ToString(item.powerupType)) + " value " + std::to_string(item.value));
  // Skips only this prize, after it was logged; the rest of a list is still paid.
  if (item.value <= 0) return;
  if (item.powerupType == PowerupType::Coin)
    t.AddCoins(item.value);
  else
    t.AddStock(item.powerupType, item.value);
}

void Rewards::Grant(Ledger::Txn& t, const std::vector<PowerupItemConfig>& items) {
  for (const auto& i : items) Grant(t, i);
}

std::string Rewards::Label(const PowerupItemConfig& item, const std::string& prefix) {
  return prefix + std::to_string(item.value);
}

}  // namespace game
