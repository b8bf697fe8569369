/*
 * Turns linear progress into eased progress by clamping it, pinning both ends and running the
 * chosen tweeny curve from 0 to 1. StepTween calls Evaluate for a tween's step and passes the
 * result to its apply function.
 */
#include "engine/tween/ease.h"

#include <tweeny/easing.h>
#include <algorithm>

namespace fw::tween {

namespace {
// A template because tweeny gives each easing its own type, with no common base to pass.
template <class Curve>
float Run(const Curve& curve, float t) {
  // With limits 0 and 1 the result is a fraction: InQuad at 0.5 gives 0.25. It is not clamped, so
  // back and elastic curves can overshoot.
  return curve.run(t, 0.0f, 1.0f);
}
}  // namespace

float Evaluate(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  // Pin the ends so a finished tween lands exactly on its target whatever
  // rounding a curve does near its limits.
  if (t == 0.0f) return 0.0f;
  if (t == 1.0f) return 1.0f;
  using E = tweeny::easing;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return Run(E::quadraticIn, t);
    case Ease::OutQuad:
      return Run(E::quadraticOut, t);
    case Ease::InOutQuad:
      return Run(E::quadraticInOut, t);
    case Ease::InCubic:
      return Run(E::cubicIn, t);
    case Ease::OutCubic:
      return Run(E::cubicOut, t);
    case Ease::InOutCubic:
      return Run(E::cubicInOut, t);
    case Ease::InSine:
      return Run(E::sinusoidalIn, t);
    case Ease::OutSine:
      return Run(E::sinusoidalOut, t);
    case Ease::InOutSine:
      return Run(E::sinusoidalInOut, t);
    case Ease::InBack:
      return Run(E::backIn, t);
    case Ease::OutBack:
      return Run(E::backOut, t);
    case Ease::InOutBack:
      return Run(E::backInOut, t);
    case Ease::InBounce:
      return Run(E::bounceIn, t);
    case Ease::OutBounce:
      return Run(E::bounceOut, t);
    case Ease::InElastic:
      return Run(E::elasticIn, t);
    case Ease::OutElastic:
      return Run(E::elasticOut, t);
  }
  // Reached only by a value outside the enum, which then plays as linear.
  return t;
}

}  // namespace fw::tween
