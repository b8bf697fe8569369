#include "game/services/RandomUtils.h"

namespace game {

BoosterType GameUtils::GetRandomBoosterTypeIn4() { return BoosterTypeForValue(fw::Random().Value()); }

BoosterType GameUtils::BoosterTypeForValue(float v) {
  // Fixed thresholds; v = 1 (the draw includes it) falls back to horizontal.
  if (v < 0.35f) return BoosterType::Horizontal;
  if (v < 0.7f) return BoosterType::Vertical;
  if (v < 0.85f) return BoosterType::DiagonalLeft;
  if (v < 1.0f) return BoosterType::DiagonalRight;
  return BoosterType::Horizontal;
}

}  // namespace game
