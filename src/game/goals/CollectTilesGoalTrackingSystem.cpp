/*
 * Consumes each TileDestroyedEvent, and tallies and forwards those for a fruit without a covering.
 */
#include "game/goals/CollectTilesGoalTrackingSystem.h"

#include <algorithm>

#include "game/goals/GoalsModel.h"
#include "game/model/Events.h"

namespace game {

using namespace fw::ecs;

CollectTilesGoalTrackingSystem::CollectTilesGoalTrackingSystem(GameContext* ctx)
    : BoardSystem(ctx), numDestroyedTiles(6, 0) {
  DeclareQuery(MakeQuery(With<TileDestroyedEvent>{}));
}

void CollectTilesGoalTrackingSystem::Reset() { std::fill(numDestroyedTiles.begin(), numDestroyedTiles.end(), 0); }

void CollectTilesGoalTrackingSystem::OnUpdate() {
  GetWorld().ForEach(With<TileDestroyedEvent>{}, [&](Entity e, TileDestroyedEvent& evt) {
    Commands().Destroy(e);
    // The event is already marked for removal, so a covered tile's event is dropped, not kept for
    // later. DestroyTile sends None when the fruit itself goes.
    if (evt.VinesType != VinesCageType::None) return;
    size_t i = static_cast<size_t>(evt.Type);
    if (i < numDestroyedTiles.size()) ++numDestroyedTiles[i];
    if (ctx->goals) ctx->goals->OnTileDestroyed(evt);
  });
}

}  // namespace game
