/*
 * Reads and changes the economy's counters in the key-value store. Apply loads them into a Txn,
 * lets the caller's function edit it, clamps the result, writes what differs in one batch and then
 * tells listeners. Reads clamp too, so negative stored counts come back as zero.
 */
#include "game/meta/Ledger.h"

#include <algorithm>
#include <exception>

#include "engine/base/log.h"
#include "game/model/GameConfiguration.h"
#include "game/model/PrefKeys.h"

namespace game {

namespace {
// Gives the stock slot, or -1 for a type that has none; callers check it before indexing.
int KindIndex(PowerupType type) {
  int i = static_cast<int>(type);
  return i >= 0 && i < Ledger::NumStockKinds ? i : -1;
}
}  // namespace

bool Ledger::Txn::Spend(int price) {
  // A negative price is refused because subtracting it would add coins.
  if (price < 0 || coins < price) return false;
  coins -= price;
  return true;
}

void Ledger::Txn::AddStock(PowerupType type, int amount) {
  int i = KindIndex(type);
  if (i >= 0) stock[i] = std::max(0, stock[i] + amount);
}

int Ledger::Txn::Stock(PowerupType type) const {
  int i = KindIndex(type);
  return i >= 0 ? stock[i] : 0;
}

Ledger::Ledger(fw::KvStore& store, const GameConfiguration& config) : store_(store), config_(config) {}

void Ledger::EnsureCoins() {
  if (!store_.HasKey(NumCoinsKey)) store_.SetInt(NumCoinsKey, config_.InitialCoins);
}

int Ledger::Coins() {
  EnsureCoins();
  return std::max(0, store_.GetInt(NumCoinsKey));
}

int Ledger::Lives() { return std::clamp(store_.GetInt(NumLivesKey, config_.MaxLives), 0, config_.MaxLives); }

int Ledger::Stock(PowerupType type) {
  int i = KindIndex(type);
  return i >= 0 ? std::max(0, store_.GetInt(NumBoostersKey(i))) : 0;
}

bool Ledger::HasStock(PowerupType type) {
  int i = KindIndex(type);
  return i >= 0 && store_.HasKey(NumBoostersKey(i));
}

bool Ledger::Apply(const std::function<bool(Txn&)>& change) {
  Txn t;
  bool hadCoins = store_.HasKey(NumCoinsKey);
  t.coins = hadCoins ? std::max(0, store_.GetInt(NumCoinsKey)) : config_.InitialCoins;
  t.lives = Lives();
  for (int i = 0; i < NumStockKinds; ++i) t.stock[i] = Stock(static_cast<PowerupType>(i));
  // Kept to find the counters that differ, as only those are written.
  const Txn before = t;
  try {
    if (!change(t)) return false;
  } catch (const std::exception& e) {
    fw::log::Error(std::string("economy change refused: ") + e.what());
    return false;
  }
  // Clamping comes before the comparison, so adding a life at MaxLives counts as no change: the
  // count is not rewritten and livesChanged stays false.
  t.coins = std::max(0, t.coins);
  t.lives = std::clamp(t.lives, 0, config_.MaxLives);

  LedgerEvent ev;
  ev.coinsChanged = t.coins != before.coins;
  ev.livesChanged = t.lives != before.lives;
  for (int i = 0; i < NumStockKinds; ++i)
    if (t.stock[i] != before.stock[i]) ev.stockChanged = true;
  try {
    store_.Batch([&] {
      if (ev.coinsChanged) store_.SetInt(NumCoinsKey, t.coins);
      if (ev.livesChanged) store_.SetInt(NumLivesKey, t.lives);
      for (int i = 0; i < NumStockKinds; ++i)
        if (t.stock[i] != before.stock[i]) store_.SetInt(NumBoostersKey(i), t.stock[i]);
      // These keys are written even when no counter changed, in which case listeners stay silent.
      // Deletes run last, so a key both set and deleted ends up absent.
      for (auto& [k, v] : t.ints_) store_.SetInt(k, v);
      for (auto& [k, v] : t.strings_) store_.SetString(k, v);
      for (auto& k : t.deletes_) store_.DeleteKey(k);
    });
  } catch (const std::exception& e) {
    fw::log::Error(std::string("economy change not stored: ") + e.what());
    return false;
  }
  ev.coins = t.coins;
  ev.lives = t.lives;
  if (ev.coinsChanged || ev.livesChanged || ev.stockChanged) {
    // A listener may subscribe or unsubscribe during the call, so the loop walks a copy and looks
    // each id up in the live list: removed listeners are skipped, and new ones wait for a later
    // commit.
    auto copy = listeners_;
    for (auto& [id, fn] : copy) {
      bool still = std::any_of(listeners_.begin(), listeners_.end(), [id = id](auto& l) { return l.first == id; });
      if (still && fn) fn(ev);
    }
  }
  return true;
}

int Ledger::Subscribe(std::function<void(const LedgerEvent&)> listener) {
  int id = nextId_++;
  listeners_.emplace_back(id, std::move(listener));
  return id;
}

void Ledger::Unsubscribe(int id) {
  std::erase_if(listeners_, [id](auto& l) { return l.first == id; });
}

}  // namespace game
