// Counts destroyed fruit for the colour goals.
#pragma once
#include <vector>

#include "game/board/BoardSystem.h"

namespace game {

class CollectTilesGoalTrackingSystem : public BoardSystem {
 public:
  explicit CollectTilesGoalTrackingSystem(GameContext* ctx);
  std::string Name() const override { return "CollectTilesGoalTrackingSystem"; }
  std::vector<std::string> UpdateAfter() const override {
    return {"CheckWinConditionSystem", "UpdateScoreSystem", "UpdateRemainingMovesUiSystem"};
  }
  void Initialize() { Enabled = true; }
  void Reset();
  const std::vector<int>& Counts() const { return numDestroyedTiles; }

 protected:
  void OnUpdate() override;

 private:
  std::vector<int> numDestroyedTiles;  // a tally per kind; nothing reads it back
};

}  // namespace game
