// Easing curves for tweens: map linear progress 0..1 to eased progress.
// Every curve starts at 0 and ends at 1; some overshoot in between.
#pragma once

namespace fw::tween {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InElastic,
  OutElastic,
};

// Eased progress for linear progress t (clamped to 0..1).
float Evaluate(Ease ease, float t);

}  // namespace fw::tween
