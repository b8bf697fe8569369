// An economy over an in-memory store and a clock the test moves; Relaunch
// starts a new economy on the same store, as a new run of the game would.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/base/manual_wall_clock.h"
#include "engine/store/kv_store.h"
#include "game/meta/Economy.h"

namespace game::test {

class EconomyFixture : public ::testing::Test {
 protected:
  EconomyFixture() : store(fw::KvStore::OpenInMemory()), config(std::make_shared<GameConfiguration>()) { Relaunch(); }
  // A new run after `closedSeconds` with the game closed.
  void Relaunch(double closedSeconds = 0) {
    economy.reset();
    clock.Advance(closedSeconds);
    economy = std::make_unique<Economy>(*store, clock, config);
    economy->Start();
  }
  void SetConfig(const std::function<void(GameConfiguration&)>& edit) {
    auto c = std::make_shared<GameConfiguration>();
    edit(*c);
    config = c;
    Relaunch();
  }
  // Wall time and frames move together, as in a real run.
  void Play(double seconds, float step = 0.25f) {
    for (double t = 0; t < seconds - 1e-9; t += step) {
      clock.Advance(step);
      economy->Update(step);
    }
  }
  Economy& E() { return *economy; }

  std::unique_ptr<fw::KvStore> store;
  fw::ManualWallClock clock;
  std::shared_ptr<const GameConfiguration> config;
  std::unique_ptr<Economy> economy;
};

}  // namespace game::test
