#include "game/goals/ScoreModel.h"

#include <algorithm>

#include "game/model/LevelData.h"

namespace game {

void ScoreModel::Initialize(const LevelData& level) {
  score = 0;
  star1 = level.Star1Score;
  star2 = level.Star2Score;
  star3 = level.Star3Score;
}

void ScoreModel::UpdateScore(int s) { score = s; }

float ScoreModel::Fill() const {
  // Whole percent steps, as the bar has always been filled.
  if (star3 <= 0) return 0.f;
  const long long percent = static_cast<long long>(score) * 100 / star3;
  return std::clamp(static_cast<float>(percent) / 100.f, 0.f, 1.f);
}

float ScoreModel::StarMarker(int n) const {
  // A level authored without a three-star score puts every marker at the
  // start rather than dividing by zero.
  if (star3 <= 0) return 0.f;
  int at = n == 1 ? star1 : n == 2 ? star2 : star3;
  return std::clamp(static_cast<float>(at) / static_cast<float>(star3), 0.f, 1.f);
}

int ScoreModel::Stars() const {
  int s = 0;
  if (score >= star1 && star1 > 0) s = 1;
  if (score >= star2 && star2 > 0) s = 2;
  if (score >= star3 && star3 > 0) s = 3;
  return s;
}

}  // namespace game
