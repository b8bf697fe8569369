// Powerups owned, by kind, through the ledger: a purchase pays and adds
// the pack in one transaction.
#pragma once
#include <functional>

#include "game/meta/Ledger.h"

namespace game {

class PowerupStock {
 public:
  explicit PowerupStock(Ledger& ledger) : ledger_(ledger) {}

  int Count(PowerupType type) { return ledger_.Stock(type); }
  void Add(PowerupType type, int amount);
  // Takes one; false when none is owned.
  bool Use(PowerupType type);
  // Pays the pack's price and adds its size, or (balance below the price)
  // does nothing and answers false.
  bool BuyPack(PowerupType type);

  // The pack table: every type other than crusher, bomb and swap is priced
  // as the colour bomb.
  static int GetPowerupCost(const GameConfiguration& config, PowerupType type);
  static int GetPowerupAmount(const GameConfiguration& config, PowerupType type);

  // Called after any stock change has been stored.
  int Subscribe(std::function<void()> onStockChanged);
  void Unsubscribe(int id) { ledger_.Unsubscribe(id); }

 private:
  Ledger& ledger_;
};

}  // namespace game
