// Adds, takes and refills lives in the store, silently: the refill clock
// (CheckForFreeLives) hears of every change through the ledger.
#pragma once
#include "game/meta/Ledger.h"

namespace game {

class LivesSystem {
 public:
  explicit LivesSystem(Ledger& ledger) : ledger_(ledger) {}

  void AddLife();     // capped at MaxLives
  void RemoveLife();  // never below 0
  void Refill();      // to MaxLives
  int GetLive() { return ledger_.Lives(); }

 private:
  Ledger& ledger_;
};

}  // namespace game
