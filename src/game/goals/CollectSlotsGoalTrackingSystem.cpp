/*
 * Passes created and destroyed slots on to the goals model and tallies the destroyed ones.
 * Coverings taken off fruit arrive here too, as DestroyTile reports them as slots.
 */
#include "game/goals/CollectSlotsGoalTrackingSystem.h"

#include <algorithm>

#include "game/goals/GoalsModel.h"
#include "game/model/Events.h"

namespace game {

using namespace fw::ecs;

CollectSlotsGoalTrackingSystem::CollectSlotsGoalTrackingSystem(GameContext* ctx)
    : BoardSystem(ctx), numDestroyedSlots(18, 0) {
  DeclareQuery(MakeQuery(With<SlotDestroyedEvent>{}));
  DeclareQuery(MakeQuery(With<SlotInstantiatedEvent>{}));
}

void CollectSlotsGoalTrackingSystem::Reset() { std::fill(numDestroyedSlots.begin(), numDestroyedSlots.end(), 0); }

void CollectSlotsGoalTrackingSystem::OnUpdate() {
  // Created slots go first, so the goals know of them before this update's losses.
  GetWorld().ForEach(With<SlotInstantiatedEvent>{}, [&](Entity e, SlotInstantiatedEvent& evt) {
    Commands().Destroy(e);
    if (ctx->goals) ctx->goals->OnSlotInstantiated(evt.Type);
  });
  // Gathers all jelly losses into one signal: four jellies in one update give one
  // JellyDestroyedEvent.
  bool jellyDestroyed = false;
  GetWorld().ForEach(With<SlotDestroyedEvent>{}, [&](Entity e, SlotDestroyedEvent& evt) {
    Commands().Destroy(e);
    size_t i = static_cast<size_t>(evt.Type);
    if (i < numDestroyedSlots.size()) ++numDestroyedSlots[i];
    if (ctx->goals) ctx->goals->OnSlotDestroyed(evt);
    if (evt.Type == SlotType::Jelly) jellyDestroyed = true;
  });
  if (jellyDestroyed) {
    GetWorld().CreateFrom(JellyDestroyedEvent{});
    if (ctx->goals) ctx->goals->OnJellyDestroyed();
  }
}

}  // namespace game
