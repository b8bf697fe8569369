/*
 * Builds the rule objects around one shared ledger and forwards start and frame calls to those
 * that depend on time.
 */
#include "game/meta/Economy.h"

namespace game {

namespace {
std::shared_ptr<const GameConfiguration> OrShipped(std::shared_ptr<const GameConfiguration> c) {
  return c ? c : GameConfiguration::LoadOrDefault();
}
}  // namespace

// Member order matters: config_ is initialised before ledger_, which keeps a reference to the
// configuration.
Economy::Economy(fw::KvStore& store, const fw::WallClock& clock, std::shared_ptr<const GameConfiguration> config)
    : store_(store),
      clock_(clock),
      config_(OrShipped(std::move(config))),
      ledger_(store, *config_),
      freeLives_(ledger_, lives_, clock),
      daily_(ledger_, clock),
      pacing_(store) {}

void Economy::Start() { freeLives_.Start(); }

void Economy::Update(float dt) {
  freeLives_.Update(dt);
  pacing_.AddPlayTime(dt);
}

}  // namespace game
