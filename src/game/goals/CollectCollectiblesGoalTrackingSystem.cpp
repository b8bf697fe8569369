/*
 * Consumes each CollectibleCollectedEvent, tallies it by kind, tells the goals model if present
 * and asks for gravity. Three events in one update therefore create three gravity requests.
 */
#include "game/goals/CollectCollectiblesGoalTrackingSystem.h"

#include <algorithm>

#include "game/goals/GoalsModel.h"
#include "game/model/Events.h"
#include "game/model/Requests.h"

namespace game {

using namespace fw::ecs;

CollectCollectiblesGoalTrackingSystem::CollectCollectiblesGoalTrackingSystem(GameContext* ctx)
    : BoardSystem(ctx), numCollectedCollectibles(3, 0) {
  DeclareQuery(MakeQuery(With<CollectibleCollectedEvent>{}));
}

void CollectCollectiblesGoalTrackingSystem::Reset() {
  std::fill(numCollectedCollectibles.begin(), numCollectedCollectibles.end(), 0);
}

void CollectCollectiblesGoalTrackingSystem::OnUpdate() {
  GetWorld().ForEach(With<CollectibleCollectedEvent>{}, [&](Entity e, CollectibleCollectedEvent& evt) {
    Commands().Destroy(e);
    size_t i = static_cast<size_t>(evt.Type);
    // Kinds 0 to 2 fit the tally; the bounds test skips others, which still reach the goals.
    if (i < numCollectedCollectibles.size()) ++numCollectedCollectibles[i];
    if (ctx->goals) ctx->goals->OnCollectibleCollected(evt);
    // The collected piece left a gap: settle the board again.
    GetWorld().CreateFrom(ApplyGravityData{0, 0, MoveDirection::Horizontal});
  });
}

}  // namespace game
