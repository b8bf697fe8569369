// Counts destroyed and created covers for the slot goals; a frame in which
// jelly went tells the jelly rules once.
#pragma once
#include "game/goals/GoalTrackingSystem.h"
#include "game/model/Events.h"

namespace game {

template <>
struct GoalTracking<SlotDestroyedEvent> : GoalTrackingDefaults {
  static constexpr const char* Name = "CollectSlotsGoalTrackingSystem";
  static constexpr size_t Kinds = 18;
  using AlsoReads = SlotInstantiatedEvent;
  struct Frame {
    bool jellyDestroyed = false;
  };
  // New covers (spread jelly) count up before this frame's losses.
  static void Before(fw::ecs::World& world, fw::ecs::CommandBuffer& commands, GoalsModel* goals) {
    world.ForEach(fw::ecs::With<SlotInstantiatedEvent>{}, [&](fw::ecs::Entity e, SlotInstantiatedEvent& evt) {
      commands.Destroy(e);
      if (goals) goals->OnSlotInstantiated(evt.Type);
    });
  }
  static void Tell(GoalsModel& goals, const SlotDestroyedEvent& e) { goals.OnSlotDestroyed(e); }
  static void After(fw::ecs::World&, const SlotDestroyedEvent& e, Frame& frame) {
    if (e.Type == SlotType::Jelly) frame.jellyDestroyed = true;
  }
  static void AfterAll(fw::ecs::World& world, GoalsModel* goals, Frame& frame) {
    if (!frame.jellyDestroyed) return;
    world.CreateFrom(JellyDestroyedEvent{});
    if (goals) goals->OnJellyDestroyed();
  }
};

using CollectSlotsGoalTrackingSystem = GoalTrackingSystem<SlotDestroyedEvent>;

}  // namespace game
