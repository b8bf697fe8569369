/*
 * Applies a single-cell hit to whatever lies under the tap. ResolvePowerup picks the layer and
 * hands the object to CrushTile, CrushSlot or CrushBlocker. Each of them checks its target first,
 * then marks the use as begun, shows the effect and passes its hit to AfterDelay. AfterDelay runs
 * that hit later and closes the use through OnResolvedPowerup.
 */
#include "game/powerups/CrusherPowerupResolutionSystem.h"

#include <algorithm>
#include <exception>

#include "engine/base/log.h"
#include "engine/tween/tween.h"
#include "game/board/LevelCreationSystem.h"
#include "game/board/TilePools.h"
#include "game/board/TileUtils.h"
#include "game/board/Views.h"
#include "game/model/Components.h"
#include "game/model/Events.h"
#include "game/model/GameplayConstants.h"
#include "game/model/Grid.h"
#include "game/model/Requests.h"
#include "game/services/SoundManager.h"

namespace game {

using fw::ecs::Entity;
using fw::scene::GameObject;

CrusherPowerupResolutionSystem::CrusherPowerupResolutionSystem(GameContext* ctx)
    : PowerupResolutionSystem(ctx, fw::ecs::MakeQuery(fw::ecs::With<ResolveCrusherPowerupEvent>{})) {}

// Without particle pools there is no template, so no effect object is made and the powerup works
// without one.
const GameObject* CrusherPowerupResolutionSystem::EffectTemplate() const {
  return ctx->particlePools ? ctx->particlePools->Crusher() : nullptr;
}

void CrusherPowerupResolutionSystem::ResolvePowerup() {
  if (!ctx->pointer.pressedThisFrame || !IsSelected() || isResolving || !levelCreationSystem) return;
  // The first layer with anything under the pointer decides; a hit there
  // that is not what the layer should hold does nothing this frame.
  if (GameObject* hit = HitAtPointer(tileLayer)) {
    CrushTile(hit);
  } else if (GameObject* hit = HitAtPointer(slotLayer)) {
    CrushSlot(hit);
  } else if (GameObject* hit = HitAtPointer(blockerLayer)) {
    CrushBlocker(hit);
  }
}

// The caller sets isResolving and calls BeginUse before this. The hit runs inside the try block,
// so an exception from it is logged and the closing steps still follow.
void CrusherPowerupResolutionSystem::AfterDelay(std::function<void()> hit) {
  CrusherPowerupResolutionSystem* self = this;
  fw::tween::Tweens().Sequence().AppendInterval(GameplayConstants::UseItemCrushDelay).AppendCallback([self, hit] {
    // Has to come before `hit`, whose captured `this` is only valid while the system is still
    // running.
    if (!StillRunning(self)) return;
    try {
      hit();
    } catch (const std::exception& ex) {
      fw::log::Error(self->Name() + ".Crush: " + ex.what());
    }
    self->isResolving = false;
    // Closed in any case, so a failed hit never leaves the board locked.
    self->OnResolvedPowerup();
  });
}

void CrusherPowerupResolutionSystem::CrushTile(GameObject* hit) {
  // Collectibles sit on the tile layer too; the crusher collects them.
  if (!hit->GetComponent<Tile>() && !hit->GetComponent<Collectible>()) return;
  // Entity and cell are both taken at the tap: the entity tells whether a booster is there, the
  // cell says where to strike otherwise.
  Entity entity = TileUtils::EntityOf(hit);
  const TilePosition* cell = ctx->world->TryGet<TilePosition>(entity);
  if (!cell) {
    fw::log::Warning(Name() + ": the tapped tile has no cell");
    return;
  }
  int idx = FlatIndex(*cell, levelCreationSystem->Width);
  SoundManager::Instance().Play("CrushUse");
  // Reached only once the target is accepted. The returns above leave the powerup armed and the
  // item refundable, so a stray tap costs nothing.
  isResolving = true;
  BeginUse();
  ShowEffect(hit->WorldPosition());
  AfterDelay([this, entity, idx] {
    HideEffect();
    fw::ecs::World& w = *ctx->world;
    isResolving = false;
    // Exists comes first because the entity may have been destroyed during the delay; the hit then
    // falls through to the cell index.
    if (w.Exists(entity) && w.Has<BoosterData>(entity)) {
      // A booster is set off rather than crushed.
      if (!w.Has<PendingBoosterData>(entity)) w.Add(entity, PendingBoosterData{});
      w.CreateFrom(ResolveBoostersData{});
      // Leaves only this lambda; AfterDelay still closes the use.
      return;
    }
    LevelCreationSystem& b = *levelCreationSystem;
    if (b.TileEntities.InRange(idx))
      TileUtils::DestroyTile(idx, b.TileEntities, b.TileGos, b.Slots, ctx->particlePools, true);
  });
}

void CrusherPowerupResolutionSystem::CrushSlot(GameObject* hit) {
  if (!hit->GetComponent<Slot>()) return;
  isResolving = true;
  BeginUse();
  ShowEffect(hit->WorldPosition());
  AfterDelay([this, hit] {
    isResolving = false;
    HideEffect();
    LevelCreationSystem& b = *levelCreationSystem;
    // A cover that another hit replaced meanwhile is no longer listed and
    // is left alone.
    auto it = std::find(b.Slots.begin(), b.Slots.end(), hit);
    // An index of -1 tells DestroySlot that the cover is no longer in the list.
    int idx = it == b.Slots.end() ? -1 : static_cast<int>(it - b.Slots.begin());
    TileUtils::DestroySlot(idx, hit, b.Slots, ctx->particlePools);
  });
}

void CrusherPowerupResolutionSystem::CrushBlocker(GameObject* hit) {
  if (!hit->GetComponent<Blocker>()) return;
  const TilePosition* cell = ctx->world->TryGet<TilePosition>(TileUtils::EntityOf(hit));
  if (!cell) {
    fw::log::Warning(Name() + ": the tapped blocker has no cell");
    return;
  }
  // Only the index is kept for the delayed hit, so DestroyBlocker works on what the cell holds
  // when the hit lands.
  int idx = FlatIndex(*cell, levelCreationSystem->Width);
  isResolving = true;
  BeginUse();
  ShowEffect(hit->WorldPosition());
  AfterDelay([this, idx] {
    isResolving = false;
    HideEffect();
    LevelCreationSystem& b = *levelCreationSystem;
    if (b.TileEntities.InRange(idx)) TileUtils::DestroyBlocker(idx, b.TileEntities, b.TileGos, ctx->particlePools);
  });
}

}  // namespace game
