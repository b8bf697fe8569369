// The score bar's numbers: the score, its fill towards the top star and
// where the three star markers sit.
#pragma once
#include "game/model/IRestartable.h"

namespace game {

class LevelData;

class ScoreModel : public IRestartable {
 public:
  void Initialize(const LevelData& level);
  void UpdateScore(int score);
  void OnGameRestarted() override { score = 0; }

  int Score() const { return score; }
  // 0..1 fill of the bar: the score against the three-star score.
  float Fill() const;
  // Marker position 0..1 of star n (1..3) along the bar.
  float StarMarker(int n) const;
  // Stars earned so far, 0..3.
  int Stars() const;

 private:
  int score = 0;
  int star1 = 0, star2 = 0, star3 = 0;
};

}  // namespace game
