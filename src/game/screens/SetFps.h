// The frame-rate setting: the rate the window loop aims for while
// something moves (at rest it waits for events and draws nothing).
#pragma once
#include <algorithm>

namespace game {

class SetFps {
 public:
  static constexpr int DefaultFps = 60;
  int Fps = DefaultFps;

  // Applies Fps, kept to 1..240; 0 or less means the default.
  void Start(int& targetFrameRate) const { targetFrameRate = Clamp(Fps); }
  static int Clamp(int fps) { return fps <= 0 ? DefaultFps : std::min(fps, 240); }
  // Seconds between frames at a target rate.
  static double FrameInterval(int targetFrameRate) { return 1.0 / Clamp(targetFrameRate); }
};

}  // namespace game
