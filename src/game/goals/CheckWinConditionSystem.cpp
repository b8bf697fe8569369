/*
 * Clears the waiting GravityFinishedEvents and creates a single MatchEndEvent per update, so
 * several of them in one frame still announce one end.
 */
#include "game/goals/CheckWinConditionSystem.h"

#include "game/model/Events.h"

namespace game {

using namespace fw::ecs;

CheckWinConditionSystem::CheckWinConditionSystem(GameContext* ctx) : BoardSystem(ctx) {
  DeclareQuery(MakeQuery(With<GravityFinishedEvent>{}));
}

void CheckWinConditionSystem::OnUpdate() {
  GetWorld().ForEach(With<GravityFinishedEvent>{}, [&](Entity e, GravityFinishedEvent&) { Commands().Destroy(e); });
  GetWorld().CreateFrom(MatchEndEvent{});
}

}  // namespace game
