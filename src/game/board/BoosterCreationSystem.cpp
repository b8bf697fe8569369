/*
 * Turns the AddBoosterData requests lying on tile entities into boosters. The stored chain length
 * and direction go through BoosterKindFor, and TileUtils puts the resulting kind on the tile's
 * view. The request is removed whether or not a booster came of it, so it is handled once.
 */
#include "game/board/BoosterCreationSystem.h"

#include "engine/base/log.h"
#include "game/board/BoosterLines.h"
#include "game/board/TileUtils.h"
#include "game/model/Components.h"
#include "game/model/GameConfiguration.h"

namespace game {

BoosterCreationSystem::BoosterCreationSystem(GameContext* ctx) : BoardSystem(ctx) {
  query = DeclareQuery(fw::ecs::MakeQuery(fw::ecs::With<AddBoosterData>{}));
}

void BoosterCreationSystem::Initialize() {
  Enabled = true;
  gameConfig = ctx ? ctx->config : nullptr;
}

void BoosterCreationSystem::OnUpdate() {
  // The configuration kept by Initialize comes first, then the context is asked again; the
  // built-in defaults are the last resort, so config is not null below.
  const GameConfiguration* config = gameConfig ? gameConfig : (ctx ? ctx->config : nullptr);
  static const GameConfiguration builtIn;
  if (!config) {
    fw::log::Error("BoosterCreationSystem: no game configuration, using the built-in thresholds");
    config = &builtIn;
  }
  fw::ecs::World& world = GetWorld();
  for (fw::ecs::Entity e : world.Entities(query)) {
    const AddBoosterData request = world.Get<AddBoosterData>(e);
    // A request on something without a view (a hole) is dropped as well.
    if (fw::scene::GameObject* view = TileUtils::FindView(e)) {
      BoosterType type =
          BoosterKindFor(request.MatchSize, request.MatchDirection, config->NumTilesNeededForRegularBooster,
                         config->NumTilesNeededForCrossBooster, config->NumTilesNeededForStarBooster);
      // Normal means the chain was too short, and the tile stays as it is.
      if (type != BoosterType::Normal) TileUtils::AddBoosterToTile(view, type, world, Commands());
    }
    Commands().Remove<AddBoosterData>(e);
  }
}

}  // namespace game
