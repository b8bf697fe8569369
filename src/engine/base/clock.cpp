#include "engine/base/clock.h"

namespace fw {
FrameClock& Clock() {
  thread_local FrameClock clock;  // one game per thread: bots run games side by side
  return clock;
}
}  // namespace fw
