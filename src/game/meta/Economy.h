// The economy of one game: the ledger over the player's store and every
// rule built on it, sharing one wall clock. Owned by the object that owns
// the game; screens and popups are handed it.
#pragma once
#include <memory>

#include "engine/base/wall_clock.h"
#include "engine/store/kv_store.h"
#include "game/meta/CheckForFreeLives.h"
#include "game/meta/CoinsSystem.h"
#include "game/meta/DailyRewardData.h"
#include "game/meta/Ledger.h"
#include "game/meta/LevelGifts.h"
#include "game/meta/LivesSystem.h"
#include "game/meta/LuckyWheel.h"
#include "game/meta/PowerupStock.h"
#include "game/model/GameConfiguration.h"
#include "game/services/InterstitialPacing.h"

namespace game {

class Economy {
 public:
  Economy(fw::KvStore& store, const fw::WallClock& clock, std::shared_ptr<const GameConfiguration> config);
  Economy(const Economy&) = delete;
  Economy& operator=(const Economy&) = delete;

  // Starts the lives clock (catching up on the time the game was closed).
  void Start();
  // One frame: the lives clock and the play time behind advert pacing.
  void Update(float dt);

  const GameConfiguration& Config() const { return *config_; }
  const fw::WallClock& Clock() const { return clock_; }
  fw::KvStore& Store() { return store_; }
  Ledger& Accounts() { return ledger_; }
  CoinsSystem& Coins() { return coins_; }
  LivesSystem& Lives() { return lives_; }
  CheckForFreeLives& FreeLives() { return freeLives_; }
  PowerupStock& Stock() { return stock_; }
  DailyRewardData& Daily() { return daily_; }
  LuckyWheel& Wheel() { return wheel_; }
  LevelGifts& Gifts() { return gifts_; }
  InterstitialPacing& Pacing() { return pacing_; }

 private:
  fw::KvStore& store_;
  const fw::WallClock& clock_;
  std::shared_ptr<const GameConfiguration> config_;
  Ledger ledger_;
  CoinsSystem coins_{ledger_};
  LivesSystem lives_{ledger_};
  CheckForFreeLives freeLives_;
  PowerupStock stock_{ledger_};
  DailyRewardData daily_;
  LuckyWheel wheel_{ledger_};
  LevelGifts gifts_{ledger_};
  InterstitialPacing pacing_;
};

}  // namespace game
