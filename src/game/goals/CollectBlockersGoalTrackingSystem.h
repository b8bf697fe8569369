// Counts damaged blockers for the blocker goals.
#pragma once
#include <vector>

#include "game/board/BoardSystem.h"

namespace game {

class CollectBlockersGoalTrackingSystem : public BoardSystem {
 public:
  explicit CollectBlockersGoalTrackingSystem(GameContext* ctx);
  std::string Name() const override { return "CollectBlockersGoalTrackingSystem"; }
  std::vector<std::string> UpdateAfter() const override {
    return {"CheckWinConditionSystem", "UpdateScoreSystem", "UpdateRemainingMovesUiSystem"};
  }
  void Initialize() { Enabled = true; }
  void Reset();
  const std::vector<int>& Counts() const { return numDestroyedBlockers; }

 protected:
  void OnUpdate() override;

 private:
  std::vector<int> numDestroyedBlockers;  // a tally per kind; nothing reads it back
};

}  // namespace game
