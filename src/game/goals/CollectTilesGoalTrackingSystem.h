// Counts destroyed fruit for the colour goals.
#pragma once
#include "game/goals/GoalTrackingSystem.h"
#include "game/model/Events.h"

namespace game {

template <>
struct GoalTracking<TileDestroyedEvent> : GoalTrackingDefaults {
  static constexpr const char* Name = "CollectTilesGoalTrackingSystem";
  static constexpr size_t Kinds = 6;
  // A covered fruit only loses its covering.
  static bool Counts(const TileDestroyedEvent& e) { return e.VinesType == VinesCageType::None; }
  static void Tell(GoalsModel& goals, const TileDestroyedEvent& e) { goals.OnTileDestroyed(e); }
};

using CollectTilesGoalTrackingSystem = GoalTrackingSystem<TileDestroyedEvent>;

}  // namespace game
