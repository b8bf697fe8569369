// Gifts on every seventh level: offered when the level's page is first
// shown, opened once. Opening draws the prize from the wheel's list and
// keeps it waiting in the same transaction that marks the gift opened, so a
// gift is never lost between opening and claiming.
#pragma once
#include <optional>

#include "engine/base/random.h"
#include "game/meta/Ledger.h"
#include "game/model/PowerupItemConfig.h"

namespace game {

class LevelGifts {
 public:
  static constexpr int Every = 7;
  explicit LevelGifts(Ledger& ledger) : ledger_(ledger) {}

  static bool HasGiftSlot(int level) { return level > 0 && level % Every == 0; }
  // -1 never offered, 1 waiting, 0 opened.
  int State(int level);
  // Stores "waiting" for a gift level never offered; answers whether a gift waits.
  bool Offer(int level);
  bool Waiting(int level) { return State(level) == 1; }
  // Opens a waiting gift: the drawn prize, or nothing when none waits.
  std::optional<PowerupItemConfig> Open(int level, fw::Rng& rng);
  // The same for a gift the level map has already marked opened as it was
  // pressed: draws the prize and keeps it waiting.
  std::optional<PowerupItemConfig> OpenMarked(int level, fw::Rng& rng);
  std::optional<PowerupItemConfig> Pending();
  // Pays the waiting prize (twice its amount when `x2`).
  std::optional<PowerupItemConfig> Claim(bool x2);

 private:
  Ledger& ledger_;
};

}  // namespace game
