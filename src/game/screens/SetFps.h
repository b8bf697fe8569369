// The frame-rate setting: the most frames a second the window draws while
// something moves (at rest it draws nothing and waits for events). The
// display's own rate still caps it.
#pragma once
#include <algorithm>

namespace game {

class SetFps {
 public:
  static constexpr int DefaultFps = 60;
  int Fps = DefaultFps;

  // The pass rate for a display of `displayHz` (0 or less: unknown).
  double RateFor(double displayHz) const {
    const double wanted = Clamp(Fps);
    return displayHz > 0 ? std::min(displayHz, wanted) : wanted;
  }
  // 0 or less means the default; at most 240.
  static int Clamp(int fps) { return fps <= 0 ? DefaultFps : std::min(fps, 240); }
};

}  // namespace game
