/*
 * Consumes each BlockerDestroyedEvent, adds it to a tally by kind and passes it to the goals model
 * when there is one.
 */
#include "game/goals/CollectBlockersGoalTrackingSystem.h"

#include <algorithm>

#include "game/goals/GoalsModel.h"
#include "game/model/Events.h"

namespace game {

using namespace fw::ecs;

CollectBlockersGoalTrackingSystem::CollectBlockersGoalTrackingSystem(GameContext* ctx)
    : BoardSystem(ctx), numDestroyedBlockers(8, 0) {
  DeclareQuery(MakeQuery(With<BlockerDestroyedEvent>{}));
}

void CollectBlockersGoalTrackingSystem::Reset() {
  std::fill(numDestroyedBlockers.begin(), numDestroyedBlockers.end(), 0);
}

void CollectBlockersGoalTrackingSystem::OnUpdate() {
  GetWorld().ForEach(With<BlockerDestroyedEvent>{}, [&](Entity e, BlockerDestroyedEvent& evt) {
    Commands().Destroy(e);
    size_t i = static_cast<size_t>(evt.Type);
    // The tally has eight places. A kind beyond them is not counted, but the goals still hear of
    // it.
    if (i < numDestroyedBlockers.size()) ++numDestroyedBlockers[i];
    if (ctx->goals) ctx->goals->OnBlockerDestroyed(evt);
  });
}

}  // namespace game
