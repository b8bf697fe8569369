// Counts destroyed and created covers for the slot goals.
#pragma once
#include <vector>

#include "game/board/BoardSystem.h"

namespace game {

class CollectSlotsGoalTrackingSystem : public BoardSystem {
 public:
  explicit CollectSlotsGoalTrackingSystem(GameContext* ctx);
  std::string Name() const override { return "CollectSlotsGoalTrackingSystem"; }
  std::vector<std::string> UpdateAfter() const override {
    return {"CheckWinConditionSystem", "UpdateScoreSystem", "UpdateRemainingMovesUiSystem"};
  }
  void Initialize() { Enabled = true; }
  void Reset();
  const std::vector<int>& Counts() const { return numDestroyedSlots; }

 protected:
  void OnUpdate() override;

 private:
  std::vector<int> numDestroyedSlots;  // a tally per kind; nothing reads it back
};

}  // namespace game
