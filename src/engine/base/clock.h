// The frame clock. Everything timed (tweens, delayed calls, the lives clock
// in play) reads it, so a headless run can step or fast-forward time.
#pragma once
#include <cstdint>

namespace fw {

class FrameClock {
 public:
  // Advances scaled and unscaled time by dt seconds and counts a frame.
  void Advance(double dt) {
    deltaTime_ = dt;
    time_ += dt;
    ++frame_;
  }
  double DeltaTime() const { return deltaTime_; }
  double Time() const { return time_; }
  double UnscaledTime() const { return time_; }
  int64_t Frame() const { return frame_; }
  void Reset() { *this = FrameClock(); }

 private:
  double deltaTime_ = 0;
  double time_ = 0;
  int64_t frame_ = 0;
};

// The clock of the game running now (see engine/runtime/runtime.h).
FrameClock& Clock();

}  // namespace fw
