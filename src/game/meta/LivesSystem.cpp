/*
 * Changes the life count through ledger transactions, leaving the limits to the ledger.
 */
#include "game/meta/LivesSystem.h"

#include "game/model/GameConfiguration.h"

namespace game {

void LivesSystem::AddLife() {
  ledger_.Apply([](Ledger::Txn& t) {
    ++t.lives;  // the ledger caps it
    return true;
  });
}

void LivesSystem::RemoveLife() {
  ledger_.Apply([](Ledger::Txn& t) {
    // Taking a life at 0 gives -1, which Apply clamps back to 0.
    --t.lives;
    return true;
  });
}

void LivesSystem::Refill() {
  ledger_.Apply([this](Ledger::Txn& t) {
    t.lives = ledger_.Config().MaxLives;
    return true;
  });
}

}  // namespace game
