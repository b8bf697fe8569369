/*
 * Holds one context pointer per thread, null until SetCtx is called.
 */
#include "game/board/GameContext.h"

namespace game {
namespace {
thread_local GameContext* g_ctx = nullptr;
}
GameContext* Ctx() { return g_ctx; }
void SetCtx(GameContext* ctx) { g_ctx = ctx; }
}  // namespace game
