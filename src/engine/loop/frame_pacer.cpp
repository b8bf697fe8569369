/*
 * Computes each wait from the last pass time and a count of consecutive quiet passes.
 */
#include "engine/loop/frame_pacer.h"

#include <algorithm>
#include <cmath>

namespace fw {

void FramePacer::SetRefreshRate(double hz) {
  if (!std::isfinite(hz) || hz < 20 || hz > 500) hz = 60;
  interval_ = 1.0 / hz;
}

double FramePacer::WaitTime(double now, bool wake, double dueIn) const {
  // At 60 Hz, 5 ms after the last pass, this leaves about 11.7 ms; an overdue frame gives zero.
  const double toFrame = std::max(0.0, lastPass_ + interval_ - now);
  if (wake || !Resting()) return toFrame;
  if (std::isnan(dueIn)) return toFrame;
  return std::max(toFrame, dueIn);
}

void FramePacer::EndPass(double now, bool busy, bool drew) {
  lastPass_ = now;
  if (busy || drew)
    quietPasses_ = 0;
  else if (quietPasses_ < kQuietPassesToRest)
    ++quietPasses_;
}

}  // namespace fw
