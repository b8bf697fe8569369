/*
 * Runs gains and spending as ledger transactions, which leaves storing and notifying to the
 * ledger.
 */
#include "game/meta/CoinsSystem.h"

#include <algorithm>

namespace game {

void CoinsSystem::BuyCoins(int amount) {
  ledger_.Apply([&](Ledger::Txn& t) {
    t.AddCoins(amount);
    return true;
  });
}

void CoinsSystem::SpendCoins(int amount) {
  ledger_.Apply([&](Ledger::Txn& t) {
    t.coins = std::max(0, t.coins - amount);
    return true;
  });
}

bool CoinsSystem::TrySpend(int price) {
  return ledger_.Apply([&](Ledger::Txn& t) { return t.Spend(price); });
}

int CoinsSystem::Subscribe(std::function<void(int)> onCoinsUpdated) {
  // Commits that touch just lives or stock reach this listener too and are filtered out.
  return ledger_.Subscribe([cb = std::move(onCoinsUpdated)](const LedgerEvent& e) {
    if (e.coinsChanged) cb(e.coins);
  });
}

}  // namespace game
