/*
 * Issues a destroy command for every entity its MatchEndEvent query matches; without such entities
 * an update does nothing.
 */
#include "game/board/MatchEndSystem.h"

#include "game/model/Events.h"

namespace game {

MatchEndSystem::MatchEndSystem(GameContext* ctx) : BoardSystem(ctx) {
  query = DeclareQuery(fw::ecs::MakeQuery(fw::ecs::With<MatchEndEvent>{}));
}

void MatchEndSystem::OnUpdate() {
  for (fw::ecs::Entity e : GetWorld().Entities(query)) Commands().Destroy(e);
}

}  // namespace game
