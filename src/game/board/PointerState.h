// The pointer as the board sees it in one frame, fed by the session from
// its queue of events (window or script). One per game, in its context.
#pragma once
#include "engine/base/math.h"

namespace game {

struct PointerState {
  bool down = false;  // held now
  bool pressedThisFrame = false;
  bool releasedThisFrame = false;
  fw::Vec2 screenPos;  // pixels, origin top-left
};

}  // namespace game
