#include "engine/base/clock.h"

namespace fw {
FrameClock& Clock() {
  static FrameClock clock;
  return clock;
}
}  // namespace fw
