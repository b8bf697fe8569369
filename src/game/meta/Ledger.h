// The one writer of the economy's counters: coins, lives and powerup stock.
// A change is made on a copy, written to the store in one transaction and
// only then told to listeners, so nothing is shown that a crash could undo
// and a purchase never lands half-way.
#pragma once
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/store/kv_store.h"
#include "game/model/Enums.h"

namespace game {

class GameConfiguration;

// What changed in one committed transaction, with the values after it.
struct LedgerEvent {
  bool coinsChanged = false;
  bool livesChanged = false;
  bool stockChanged = false;
  int coins = 0;
  int lives = 0;
};

class Ledger {
 public:
  static constexpr int NumStockKinds = 5;  // the four powerups and the first-login grant's 4

  // The working copy a transaction changes.
  class Txn {
   public:
    int coins = 0;
    int lives = 0;
    std::array<int, NumStockKinds> stock{};

    // Spends when the balance is at least the price; false leaves it alone.
    bool Spend(int price);
    void AddCoins(int amount) { coins += amount; }
    void AddStock(PowerupType type, int amount);
    int Stock(PowerupType type) const;
    // Other keys written with the counters (reward days, gifts, prizes).
    void SetInt(const std::string& key, int value) { ints_[key] = value; }
    void SetString(const std::string& key, const std::string& value) { strings_[key] = value; }
    void Delete(const std::string& key) { deletes_.push_back(key); }

   private:
    friend class Ledger;
    std::map<std::string, int> ints_;
    std::map<std::string, std::string> strings_;
    std::vector<std::string> deletes_;
  };

  Ledger(fw::KvStore& store, const GameConfiguration& config);

  fw::KvStore& Store() { return store_; }
  const GameConfiguration& Config() const { return config_; }

  // Stores the starting coins when the key is absent.
  int Coins();
  // Stored lives, clamped to 0..MaxLives; the maximum when absent.
  int Lives();
  int Stock(PowerupType type);
  bool HasStock(PowerupType type);

  // Runs `change` on a copy of the counters. When it returns true the copy
  // and its other writes are committed in one transaction and listeners are
  // told; false (or an exception, which is logged) writes nothing.
  bool Apply(const std::function<bool(Txn&)>& change);

  // Listeners are told after every commit that changed something. Safe to
  // subscribe or unsubscribe from inside a listener.
  int Subscribe(std::function<void(const LedgerEvent&)> listener);
  void Unsubscribe(int id);

 private:
  void EnsureCoins();

  fw::KvStore& store_;
  const GameConfiguration& config_;
  std::vector<std::pair<int, std::function<void(const LedgerEvent&)>>> listeners_;
  int nextId_ = 1;
};

}  // namespace game
