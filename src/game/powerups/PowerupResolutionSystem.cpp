#include "game/powerups/PowerupResolutionSystem.h"

#include <exception>

#include "engine/base/log.h"
#include "engine/scene/collider.h"
#include "game/board/LevelCreationSystem.h"
#include "game/board/MoveHintSystem.h"
#include "game/model/Requests.h"
#include "game/powerups/PowerupController.h"

namespace game {

PowerupResolutionSystem::PowerupResolutionSystem(GameContext* ctx, fw::ecs::QueryDesc request)
    : BoardSystem(ctx), query(DeclareQuery(std::move(request))) {
  AlwaysUpdate = true;
}

void PowerupResolutionSystem::Initialize() {
  Enabled = true;
  levelCreationSystem = ctx->System<LevelCreationSystem>();
  moveHint = ctx->System<MoveHintSystem>();
  gameScreen = ctx->powerups;
  mainCamera = ctx->camera;
  // One effect object per powerup, made once and shown for each use, so
  // nothing is created during play.
  if (!effect && ctx->scene)
    if (const fw::scene::GameObject* templ = EffectTemplate()) {
      effect = ctx->scene->Instantiate(*templ);
      effect->SetActive(false);
    }
}

void PowerupResolutionSystem::OnUpdate() {
  // Whatever Initialize could not find yet (the screen may attach its bar
  // after the systems start).
  if (!levelCreationSystem) levelCreationSystem = ctx->System<LevelCreationSystem>();
  if (!moveHint) moveHint = ctx->System<MoveHintSystem>();
  if (!gameScreen) gameScreen = ctx->powerups;
  if (!mainCamera) mainCamera = ctx->camera;
  for (fw::ecs::Entity e : GetWorld().Entities(query)) {
    Commands().Destroy(e);
    // No chains while a powerup is armed.
    ctx->inputLock.Lock(InputLockReason::Powerup);
    isResolvingPowerup = true;
  }
  if (!isResolvingPowerup) return;
  // Whatever opened the input meanwhile (a shop popup closing), no chain
  // may start while this powerup waits for its tap.
  if (IsSelected()) ctx->inputLock.Lock(InputLockReason::Powerup);
  try {
    ResolvePowerup();
  } catch (const std::exception& ex) {
    // The powerup stays armed; the next tap tries again.
    fw::log::Error(Name() + ".ResolvePowerup: " + ex.what());
  }
}

void PowerupResolutionSystem::OnResolvedPowerup() {
  try {
    ctx->world->CreateFrom(ApplyGravityData{0, 0, MoveDirection::Vertical});
    isResolvingPowerup = false;
    ctx->inputLock.Unlock(InputLockReason::Powerup);
    if (moveHint) moveHint->DestroySuggetion();
    if (gameScreen) gameScreen->DisablePowerupOverlay();
  } catch (const std::exception& ex) {
    fw::log::Error(Name() + ".OnResolvedPowerup: " + ex.what());
  }
}

bool PowerupResolutionSystem::IsSelected() const { return gameScreen && gameScreen->GetPowerUpSelected() == Type(); }

fw::scene::GameObject* PowerupResolutionSystem::HitAtPointer(const std::string& layer) const {
  if (!mainCamera) return nullptr;
  return fw::scene::physics::OverlapPoint(mainCamera->ScreenToWorld(ctx->pointer.screenPos), layer);
}

void PowerupResolutionSystem::BeginUse() {
  if (gameScreen) gameScreen->OnPowerupUseStarted();
}

void PowerupResolutionSystem::ShowEffect(fw::Vec3 worldPos) {
  if (!effect) return;
  effect->SetWorldPosition(worldPos);
  effect->SetActive(true);
}

void PowerupResolutionSystem::HideEffect() {
  if (effect) effect->SetActive(false);
}

bool PowerupResolutionSystem::StillRunning(const PowerupResolutionSystem* self) {
  GameContext* c = Ctx();
  if (!c || !c->systems || !c->world) return false;
  for (const auto& s : c->systems->Systems())
    if (s.get() == self) return true;
  return false;
}

}  // namespace game
