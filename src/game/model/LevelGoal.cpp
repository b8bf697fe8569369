#include "game/model/LevelGoal.h"

#include <algorithm>

namespace game {

void LevelGoal::UpdateAmount(int diff) {
  // Widen first: a huge positive diff must not wrap the count negative.
  long long next = static_cast<long long>(amount) + diff;
  amount = static_cast<int>(std::clamp<long long>(next, 0, INT32_MAX));
}

}  // namespace game
