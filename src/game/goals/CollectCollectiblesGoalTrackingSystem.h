// Counts collected cakes, cupcakes and donuts; each one settles the board again.
#pragma once
#include <vector>

#include "game/board/BoardSystem.h"

namespace game {

class CollectCollectiblesGoalTrackingSystem : public BoardSystem {
 public:
  explicit CollectCollectiblesGoalTrackingSystem(GameContext* ctx);
  std::string Name() const override { return "CollectCollectiblesGoalTrackingSystem"; }
  std::vector<std::string> UpdateAfter() const override {
    return {"CheckWinConditionSystem", "UpdateScoreSystem", "UpdateRemainingMovesUiSystem"};
  }
  void Initialize() { Enabled = true; }
  void Reset();
  const std::vector<int>& Counts() const { return numCollectedCollectibles; }

 protected:
  void OnUpdate() override;

 private:
  std::vector<int> numCollectedCollectibles;  // a tally per kind; nothing reads it back
};

}  // namespace game
