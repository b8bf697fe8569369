// Counts collectibles brought down for the collectible goals.
#pragma once
#include "game/goals/GoalTrackingSystem.h"
#include "game/model/Events.h"
#include "game/model/Requests.h"

namespace game {

template <>
struct GoalTracking<CollectibleCollectedEvent> : GoalTrackingDefaults {
  static constexpr const char* Name = "CollectCollectiblesGoalTrackingSystem";
  static constexpr size_t Kinds = 3;
  static void Tell(GoalsModel& goals, const CollectibleCollectedEvent& e) { goals.OnCollectibleCollected(e); }
  // The collected piece left a gap: settle the board again.
  static void After(fw::ecs::World& world, const CollectibleCollectedEvent&, Frame&) {
    world.CreateFrom(ApplyGravityData{0, 0, MoveDirection::Horizontal});
  }
};

using CollectCollectiblesGoalTrackingSystem = GoalTrackingSystem<CollectibleCollectedEvent>;

}  // namespace game
