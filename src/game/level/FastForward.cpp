#include "game/level/FastForward.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/tween/tween.h"
#include "game/board/BoosterResolutionSystem.h"
#include "game/board/ChainInputSystem.h"
#include "game/level/GameSession.h"
#include "game/model/Components.h"
#include "game/model/Events.h"
#include "game/model/GameState.h"
#include "game/model/GameplayConstants.h"
#include "game/model/Requests.h"
#include "game/services/Invoker.h"

namespace game {

namespace {
template <class... Ts>
bool AnyOf(fw::ecs::World& w) {
  return ((w.CountWith<Ts>() > 0) || ...);
}
}  // namespace

bool FastForward::WorkPending(GameSession& s) {
  if (s.PointerPending()) return true;
  fw::ecs::World& w = s.World();
  if (AnyOf<CreateLevelEvent, ApplyGravityData, FillEmptySlotsData, CheckGravityTag, GravityTag, AddBoosterData,
            MatchHappenedEvent, GravityFinishedEvent, MatchEndEvent, SwapTileEvent, TileDestroyedEvent,
            SlotDestroyedEvent, BlockerDestroyedEvent, CollectibleCollectedEvent, SlotInstantiatedEvent,
            ResolveCrusherPowerupEvent, ResolveBombPowerupEvent, ResolveSwapPowerupEvent, ResolveColorBombPowerupEvent>(
          w))
    return true;
  // A request that waits for a due booster, or for a reshuffle to finish,
  // waits on a timer, not on a frame.
  if (w.CountWith<ResolveBoostersData>() && w.CountWith<PendingBoosterData>()) return true;
  if (w.CountWith<CheckPossibleMoveTag>() && !s.State().IsSwapping) return true;
  if (ChainInputSystem* input = s.Input(); input && input->isDraggingInput) return true;
  if (auto* res = s.Systems().Get<BoosterResolutionSystem>(); res && res->Enabled && res->chainingBoosters) return true;
  return false;
}

double FastForward::NextDueIn(GameSession& s) {
  double due = fw::tween::Tweens().NextDueIn();
  if (s.DrivesInvoker()) due = std::min(due, Invoker::Instance().NextDueIn());
  // The booster wave counts frame time towards its gravity request.
  if (auto* res = s.Systems().Get<BoosterResolutionSystem>(); res && res->Enabled && s.State().IsBoosting)
    due = std::min(due, std::max(0.0, static_cast<double>(GameplayConstants::GravityAfterBoosterDelay) -
                                          static_cast<double>(res->gravityAccTime)));
  return due;
}

double FastForward::NextStep(GameSession& s) {
  constexpr double step = GameSession::FixedStep;
  if (WorkPending(s)) return step;
  double due = NextDueIn(s);
  // Nothing due: the session is idle (or stuck); a normal frame either way.
  if (!std::isfinite(due)) return step;
  // Real time meets a timer at the end of the first whole frame at or past
  // its due time. So the frames before that one go in one jump, and the
  // frame it comes due in is a normal one: what the systems do with that
  // frame's time (a booster wave counting towards its gravity, a strike
  // landing in the frame a wave's hit does) is what they do in real time.
  const double frames = std::ceil(std::max(due, 0.0) / step - FrameSlack);
  return frames > 1 ? (frames - 1) * step : step;
}

bool FastForward::Still(GameSession& s) {
  if (WorkPending(s)) return false;
  fw::ecs::World& w = s.World();
  // A due booster waits for its request; a check waits for the reshuffle.
  // (A booster request with nothing due is dropped by the booster system.)
  if (w.CountWith<PendingBoosterData>() || w.CountWith<CheckPossibleMoveTag>()) return false;
  if (s.State().IsBoosting || s.State().IsKnifeCutting || s.State().IsSwapping) return false;
  if (s.Input() && !s.Context().boosterWave.pending.empty()) return false;
  fw::tween::TweenManager& tweens = fw::tween::Tweens();
  const size_t idleTimers =
      (tweens.IsActive(s.State().SuggestSequence) ? 1 : 0) + (tweens.IsActive(s.State().TutorialSequence) ? 1 : 0);
  return tweens.ActiveCount() <= idleTimers;
}

bool FastForward::Quiet(GameSession& s) {
  if (WorkPending(s)) return false;
  fw::ecs::World& w = s.World();
  // A due booster waits for its request; a check waits for the reshuffle.
  if (w.CountWith<PendingBoosterData>() || w.CountWith<CheckPossibleMoveTag>()) return false;
  if (s.State().IsBoosting || s.State().IsKnifeCutting || s.State().IsSwapping) return false;
  // No timer may be pending but the idle hint's: a knife strike opens the
  // input before its last fall has ended the move.
  fw::tween::TweenManager& tweens = fw::tween::Tweens();
  const size_t idleTimers =
      (tweens.IsActive(s.State().SuggestSequence) ? 1 : 0) + (tweens.IsActive(s.State().TutorialSequence) ? 1 : 0);
  if (tweens.ActiveCount() > idleTimers) return false;
  ChainInputSystem* input = s.Input();
  return input && !input->IsInputLocked() && s.Context().boosterWave.pending.empty();
}

}  // namespace game
