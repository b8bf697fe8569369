// The coin balance: gains, spending and the tests against a price. Every
// change is stored before subscribers hear the new balance.
#pragma once
#include <functional>

#include "game/meta/Ledger.h"

namespace game {

class CoinsSystem {
 public:
  explicit CoinsSystem(Ledger& ledger) : ledger_(ledger) {}

  int Balance() { return ledger_.Coins(); }
  // Every coin gain goes through here.
  void BuyCoins(int amount);
  // Spending more than the balance empties it.
  void SpendCoins(int amount);
  // All or nothing: spends only when the balance is at least the price.
  bool TrySpend(int price);
  // True when the balance is strictly greater than the amount (the wheel's test).
  bool CheckCoin(int amount) { return ledger_.Coins() > amount; }
  // The shops' test: the balance covers the price.
  bool CanAfford(int price) { return ledger_.Coins() >= price; }

  // Called with the new balance after every change.
  int Subscribe(std::function<void(int)> onCoinsUpdated);
  void Unsubscribe(int id) { ledger_.Unsubscribe(id); }

 private:
  Ledger& ledger_;
};

}  // namespace game
