#include "game/board/UpdateRemainingMovesUiSystem.h"

#include "game/model/Events.h"

namespace game {

using namespace fw::ecs;

UpdateRemainingMovesUiSystem::UpdateRemainingMovesUiSystem(GameContext* ctx) : BoardSystem(ctx) {
  DeclareQuery(MakeQuery(With<MatchHappenedEvent>{}));
}

void UpdateRemainingMovesUiSystem::Initialize(int moves) { numRemainingMoves = moves; }

void UpdateRemainingMovesUiSystem::OnUpdate() {
  bool any = false;
  GetWorld().ForEach(With<MatchHappenedEvent>{}, [&](Entity e, MatchHappenedEvent&) {
    Commands().Destroy(e);
    any = true;
  });
  // However many moves ended in this frame, one move is taken.
  if (any) numRemainingMoves -= 1;
}

}  // namespace game
