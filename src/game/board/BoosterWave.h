// The boosters of the move under way: the one going off, those queued for
// the next end of move, and whether a wave is still on its way. Set by the
// chain's release, knife strikes and powerups, spent by the booster
// resolution and the end of a move. One per running level, in its context.
#pragma once
#include <vector>

#include "engine/ecs/entity.h"

namespace game {

struct BoosterWave {
  // Boosters waiting for the next end of move, first in the front.
  std::vector<fw::ecs::Entity> pending;
  // A booster of this move is going off (or a knife may still set one off).
  bool exploding = false;
  // A booster's cells hold further boosters that go off in the same wave.
  bool chainResolving = false;
};

}  // namespace game
