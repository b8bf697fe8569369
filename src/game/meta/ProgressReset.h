// "Reset progress": the player starts over from level 1 as a first-time
// player. Every level's stars and best score go, with the stored progress;
// coins, lives, powerups, gifts, the daily reward and the sound switches
// stay.
#pragma once
#include "engine/store/kv_store.h"

namespace game {

class ProgressReset {
 public:
  // One transaction: a store killed half way keeps the old progress whole.
  static void Run(fw::KvStore& prefs);
};

}  // namespace game
