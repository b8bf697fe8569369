// Base of the board systems: a system that also reaches the running
// level's context. Created disabled; the game screen switches them on.
#pragma once
#include "engine/ecs/system.h"
#include "game/board/GameContext.h"

namespace game {

class BoardSystem : public fw::ecs::System {
 public:
  explicit BoardSystem(GameContext* ctx) : ctx(ctx) { Enabled = false; }
  GameContext* ctx;
};

}  // namespace game
