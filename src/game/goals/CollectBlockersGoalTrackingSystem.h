// Counts destroyed blockers for the blocker goals.
#pragma once
#include "game/goals/GoalTrackingSystem.h"
#include "game/model/Events.h"

namespace game {

// Each strength level lost sends its own event, so a Stone3 counts three times. A kind numbered 8
// or above skips the tally but still reaches the goals model.
template <>
struct GoalTracking<BlockerDestroyedEvent> : GoalTrackingDefaults {
  static constexpr const char* Name = "CollectBlockersGoalTrackingSystem";
  static constexpr size_t Kinds = 8;
  static void Tell(GoalsModel& goals, const BlockerDestroyedEvent& e) { goals.OnBlockerDestroyed(e); }
};

using CollectBlockersGoalTrackingSystem = GoalTrackingSystem<BlockerDestroyedEvent>;

}  // namespace game
