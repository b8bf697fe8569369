/*
 * Waits until no entity carries ApplyGravityData or FillEmptySlotsData, then slides the views of
 * the entities tagged with GravityTag and points the level's TileGos list at their new cells. One
 * delayed callback per batch closes the move through OnGravityCompleted; a bare check request with
 * nothing to slide closes it at once. pendingCompletions rises when that callback is queued and
 * falls when it runs.
 */
#include "game/board/AnimateGravitySystem.h"

#include "engine/base/log.h"
#include "engine/scene/animator.h"
#include "engine/tween/tween.h"
#include "game/board/LevelCreationSystem.h"
#include "game/board/TileUtils.h"
#include "game/board/UpdateRemainingMovesUiSystem.h"
#include "game/model/Components.h"
#include "game/model/GameplayConstants.h"
#include "game/model/Grid.h"
#include "game/model/IFallingTile.h"
#include "game/model/Requests.h"
#include "game/model/WorldTransform.h"
#include "game/services/SoundManager.h"

namespace game {

using fw::ecs::Entity;
using fw::ecs::With;
using fw::scene::GameObject;

namespace {
constexpr float kCompleteAfterFall = 0.35f;  // a little after the 0.3 s slide

// Fired when a view's fall tween ends; the view may have gone back to its
// pool meanwhile, and the level may be over.
void OnViewLanded(GameObject* view) {
  if (!Ctx() || !view->ActiveInHierarchy()) return;
  if (auto* animator = view->GetComponent<fw::scene::Animator>()) animator->SetTrigger(AnimateGravitySystem::Falling);
  if (auto* falling = view->GetComponent<IFallingTile>()) falling->OnTileFell();
}
}  // namespace

AnimateGravitySystem::AnimateGravitySystem(GameContext* ctx) : BoardSystem(ctx) {
  settlingQuery = DeclareQuery(fw::ecs::MakeQuery(With<ApplyGravityData>{}));
  fillingQuery = DeclareQuery(fw::ecs::MakeQuery(With<FillEmptySlotsData>{}));
  fallenQuery = DeclareQuery(fw::ecs::MakeQuery(With<GravityTag, Translation>{}));
  checkGravityQuery = DeclareQuery(fw::ecs::MakeQuery(With<CheckGravityTag>{}));
}

// Looked up on first use and kept. A null result is not kept, so the next call asks again, and
// OnUpdate has to cope with null.
LevelCreationSystem* AnimateGravitySystem::LevelCreation() {
  if (!_levelCreationSystem) _levelCreationSystem = ctx->System<LevelCreationSystem>();
  return _levelCreationSystem;
}

UpdateRemainingMovesUiSystem* AnimateGravitySystem::UpdateMovesSystem() {
  if (!_updateMovesSystem) _updateMovesSystem = ctx->System<UpdateRemainingMovesUiSystem>();
  return _updateMovesSystem;
}

void AnimateGravitySystem::OnUpdate() {
  try {
    fw::ecs::World& world = GetWorld();
    // The settle loop is still running: animate once it is quiet.
    if (world.Any(settlingQuery) || world.Any(fillingQuery)) return;

    LevelCreationSystem* level = LevelCreation();
    int animated = 0;
    for (Entity e : world.Entities(fallenQuery)) {
      // The tag goes before the view lookup, so an entity without a view does not stay in the
      // query for later frames.
      Commands().Remove<GravityTag>(e);
      GameObject* view = TileUtils::FindView(e);
      if (!view) continue;
      const Translation& t = world.Get<Translation>(e);
      // ApplyGravityJob has already moved the Translation of a fallen tile to the target cell
      // while its view is still drawn at the old place, so the slide covers the difference.
      fw::tween::Handle h = fw::tween::Tweens().Move(view, &view->transform.position, fw::Vec3{t.x, t.y, t.z},
                                                     GameplayConstants::FallingExistingTilesSpeed);
      fw::tween::Tweens().OnComplete(h, [view] { OnViewLanded(view); });
      if (const TilePosition* p = world.TryGet<TilePosition>(e); p && level) {
        int idx = FlatIndex(*p, level->Width);
        // X needs its own check because a flat index can hide a bad column: with Width 7, (7, 0)
        // gives 7, which is the valid cell (0, 1).
        if (p->X >= 0 && p->X < level->Width && idx >= 0 && idx < static_cast<int>(level->TileGos.size())) {
          // The cell the tile left keeps no view of it: a cell nothing refills
          // would otherwise list the view twice.
          for (size_t k = 0; k < level->TileGos.size(); ++k)
            if (static_cast<int>(k) != idx && level->TileGos[k] == view &&
                !(level->TileEntities.InRange(static_cast<int>(k)) && level->TileEntities[static_cast<int>(k)] == e))
              level->TileGos[k] = nullptr;
          level->TileGos[static_cast<size_t>(idx)] = view;
        }
      }
      ++animated;
    }

    // Checks are collected only past the settle guard, so one made during a settle waits for its
    // end. However many there are, they lead to a single close.
    std::vector<Entity> checks = world.Entities(checkGravityQuery);
    for (Entity e : checks) Commands().Destroy(e);
    if (animated > 0) {
      SoundManager::Instance().Play("TileFalling");
      GameContext* owner = ctx;
      ++pendingCompletions;
      fw::tween::Tweens().Sequence().AppendInterval(kCompleteAfterFall).AppendCallback([owner, this] {
        // Never cancelled: the level may have ended in the meantime.
        GameContext* c = Ctx();
        // Until these tests pass, the captured pointers are only compared, never followed: the
        // live context must be the one that queued the callback and must still own this system.
        if (!c || c != owner || c->System<AnimateGravitySystem>() != this) return;
        // Lowered before the close, so that a PendingCompletions call made from inside it no
        // longer counts this batch.
        --pendingCompletions;
        OnGravityCompleted();
      });
    } else if (!checks.empty()) {
      OnGravityCompleted();
    }
  } catch (const std::exception& ex) {
    fw::log::Error("AnimateGravitySystem: " + std::string(ex.what()));
  }
}

}  // namespace game
