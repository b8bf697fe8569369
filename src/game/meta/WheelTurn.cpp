/*
 * Start fixes both end angles, and Update works the angle out from the elapsed time instead of
 * adding steps, so frame length does not shift the landing.
 */
#include "game/meta/WheelTurn.h"

#include <algorithm>
#include <cmath>

namespace game {

float WheelTurn::Ease(float p) { return std::clamp(p * p * p * (p * (6 * p - 15) + 10), 0.0f, 1.0f); }

void WheelTurn::Start(int index, int dir, int turns) {
  time_ = 0;
  startAngle_ = std::fmod(angle_, 360.0f);
  angle_ = startAngle_;
  // With dir -3, index 2 and turns 8 this is (2880 - 270) * -3 = -7830, which SegmentAt brings to
  // 90 degrees and so to segment 2.
  finalAngle_ = static_cast<float>((turns * 360 + dir * (360 / TotalItem) * index) * dir);
  turning_ = true;
}

bool WheelTurn::Update(float dt) {
  if (!turning_) return false;
  time_ += dt;
  if (time_ > Duration || angle_ == finalAngle_) {
    time_ = Duration;
    angle_ = finalAngle_;
    turning_ = false;
    startAngle_ = std::fmod(finalAngle_, 360.0f);
    return true;
  }
  float s = Ease(time_ / Duration);
  angle_ = startAngle_ + (finalAngle_ - startAngle_) * s;
  return false;
}

int WheelTurn::SegmentAt(float angle) {
  float a = std::fmod(angle, 360.0f);
  if (a < 0) a += 360.0f;
  int step = 360 / TotalItem;
  return static_cast<int>(std::lround(a / step)) % TotalItem;
}

}  // namespace game
