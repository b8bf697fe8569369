/*
 * Changes the stock through callbacks handed to the ledger's Apply, each returning false to refuse
 * and true once its edits are made, with the pack price and size read from the ledger's
 * configuration beforehand.
 */
#include "game/meta/PowerupStock.h"

#include "game/model/GameConfiguration.h"

namespace game {

void PowerupStock::Add(PowerupType type, int amount) {
  ledger_.Apply([&](Ledger::Txn& t) {
    t.AddStock(type, amount);
    return true;
  });
}

bool PowerupStock::Use(PowerupType type) {
  return ledger_.Apply([&](Ledger::Txn& t) {
    // Tested inside the same callback as the decrement: with one owned, the first use leaves 0 and
    // the next is refused.
    if (t.Stock(type) <= 0) return false;
    t.AddStock(type, -1);
    return true;
  });
}

bool PowerupStock::BuyPack(PowerupType type) {
  const GameConfiguration& cfg = ledger_.Config();
  int price = GetPowerupCost(cfg, type);
  int amount = GetPowerupAmount(cfg, type);
  return ledger_.Apply([&](Ledger::Txn& t) {
    // Payment comes first, so a refusal returns before any powerup is added.
    if (!t.Spend(price)) return false;
    t.AddStock(type, amount);
    return true;
  });
}

int PowerupStock::GetPowerupCost(const GameConfiguration& c, PowerupType type) {
  switch (type) {
    case PowerupType::Crusher:
      return c.CrusherPowerupPrice;
    case PowerupType::Bomb:
      return c.BombPowerupPrice;
    case PowerupType::Swap:
      return c.SwapPowerupPrice;
    default:
      return c.ColorBombPowerupPrice;
  }
}

int PowerupStock::GetPowerupAmount(const GameConfiguration& c, PowerupType type) {
  switch (type) {
    case PowerupType::Crusher:
      return c.CrusherPowerupAmount;
    case PowerupType::Bomb:
      return c.BombPowerupAmount;
    case PowerupType::Swap:
      return c.SwapPowerupAmount;
    default:
      return c.ColorBombPowerupAmount;
  }
}

int PowerupStock::Subscribe(std::function<void()> onStockChanged) {
  // onStockChanged must hold a target: calling an empty std::function throws at the first event
  // that has stockChanged set.
  return ledger_.Subscribe([cb = std::move(onStockChanged)](const LedgerEvent& e) {
    if (e.stockChanged) cb();
  });
}

}  // namespace game
