// The idle hint: markers and the "Pressed" animation on one playable group.
#include <exception>

#include "engine/base/log.h"
#include "engine/scene/animator.h"
#include "engine/tween/tween.h"
#include "game/board/LevelCreationSystem.h"
#include "game/board/PlayerInputSystem.h"
#include "game/model/Components.h"
#include "game/model/GameState.h"

namespace game {

// Marks the listed cells and triggers their animators; does nothing during a drag or while input
// is locked. Cells out of range or without tile data are skipped.
void PlayerInputSystem::DisplaySuggetion(const std::vector<int>& indexList) {
  try {
    if (isDraggingInput || ctx->inputLock.Locked()) return;
    // Set before the level check, so DestroySuggetion runs its full cleanup even if no marker was
    // made.
    isSuggestShowing = true;
    suggestionAnim.clear();
    auto* level = ctx->System<LevelCreationSystem>();
    if (!level || level->TilePositions.empty()) return;
    fw::ecs::World& world = GetWorld();
    for (size_t i = 0; i < indexList.size(); ++i) {
      int c = indexList[i];
      if (!level->TileEntities.InRange(c) || c >= static_cast<int>(level->TilePositions.size())) continue;
      const TileData* data = world.TryGet<TileData>(level->TileEntities[c]);
      if (!data) continue;
      // The marker needs only a position and a colour, so a tile whose view has no animator still
      // gets one.
      CreateSelectSegment(level->TilePositions[c], data->Type);
      fw::scene::GameObject* view = c < static_cast<int>(level->TileGos.size()) ? level->TileGos[c] : nullptr;
      if (auto* anim = view ? view->GetComponent<fw::scene::Animator>() : nullptr) {
        suggestionAnim.push_back(anim);
        // Indexed by list position, so after a skipped cell the later
        // tiles get markers but stay still.
        if (i < suggestionAnim.size()) suggestionAnim[i]->SetTrigger(Pressed);
      }
    }
  } catch (const std::exception& ex) {
    fw::log::Error("PlayerInputSystem.DisplaySuggetion: " + std::string(ex.what()));
  }
}

// With no hint showing, it only kills SuggestSequence. Otherwise it sends the collected animators
// back to Idle and clears the markers; the flag drops first, so a repeated call takes the short
// path.
void PlayerInputSystem::DestroySuggetion() {
  try {
    if (!isSuggestShowing) {
      fw::tween::Tweens().Kill(ctx->gameState->SuggestSequence);
      return;
    }
    isSuggestShowing = false;
    for (fw::scene::Animator* anim : suggestionAnim)
      if (anim) anim->SetTrigger(Idle);
    DestroySelectionEffect();
  } catch (const std::exception& ex) {
    fw::log::Error("PlayerInputSystem.DestroySuggetion: " + std::string(ex.what()));
  }
}

}  // namespace game
