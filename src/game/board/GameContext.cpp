#include "game/board/GameContext.h"

#include "engine/runtime/runtime.h"

namespace game {
// The game running on the current runtime is the one whose context it
// carries: a session sets it when made.
GameContext* Ctx() { return static_cast<GameContext*>(fw::Runtime::Current().owner); }
void SetCtx(GameContext* ctx) { fw::Runtime::Current().owner = ctx; }
}  // namespace game
