/*
 * Shows a playable group of tiles as a hint and takes it down again. Display follows the given
 * cell indexes through the level's tile, position and view lists, asks the highlight system for
 * markers and collects the views' animators. Removal relies on that collected list and on
 * isSuggestShowing, so it must follow the display it undoes. The drag state and the trigger names
 * come from the chain input system.
 */
#include "game/board/MoveHintSystem.h"

#include <exception>

#include "engine/base/log.h"
#include "engine/scene/animator.h"
#include "engine/tween/tween.h"
#include "game/board/ChainHighlightSystem.h"
#include "game/board/ChainInputSystem.h"
#include "game/board/LevelCreationSystem.h"
#include "game/model/Components.h"
#include "game/model/GameState.h"

namespace game {

void MoveHintSystem::DisplaySuggetion(const std::vector<int>& indexList) {
  try {
    auto* chain = ctx->System<ChainInputSystem>();
    // A missing input system counts as no drag; the input lock is still respected.
    if ((chain && chain->isDraggingInput) || ctx->inputLock.Locked()) return;
    isSuggestShowing = true;
    suggestionAnim.clear();
    auto* level = ctx->System<LevelCreationSystem>();
    if (!level || level->TilePositions.empty()) return;
    fw::ecs::World& world = GetWorld();
    auto* highlight = ctx->System<ChainHighlightSystem>();
    for (size_t i = 0; i < indexList.size(); ++i) {
      int c = indexList[i];
      if (!level->TileEntities.InRange(c) || c >= static_cast<int>(level->TilePositions.size())) continue;
      const TileData* data = world.TryGet<TileData>(level->TileEntities[c]);
      if (!data) continue;
      // Without the highlight system the tiles can still animate, just without markers.
      if (highlight) highlight->CreateSelectSegment(level->TilePositions[c], data->Type);
      fw::scene::GameObject* view = c < static_cast<int>(level->TileGos.size()) ? level->TileGos[c] : nullptr;
      if (auto* anim = view ? view->GetComponent<fw::scene::Animator>() : nullptr) {
        suggestionAnim.push_back(anim);
        // Indexed by list position, so after a skipped cell the later
        // tiles get markers but stay still.
        if (i < suggestionAnim.size()) suggestionAnim[i]->SetTrigger(ChainInputSystem::Pressed);
      }
    }
  } catch (const std::exception& ex) {
    fw::log::Error("MoveHintSystem.DisplaySuggetion: " + std::string(ex.what()));
  }
}

void MoveHintSystem::DestroySuggetion() {
  try {
    // No hint is up, so only SuggestSequence is killed; animators and markers are left alone.
    if (!isSuggestShowing) {
      fw::tween::Tweens().Kill(ctx->gameState->SuggestSequence);
      return;
    }
    isSuggestShowing = false;
    for (fw::scene::Animator* anim : suggestionAnim)
      if (anim) anim->SetTrigger(ChainInputSystem::Idle);
    if (auto* highlight = ctx->System<ChainHighlightSystem>()) highlight->DestroySelectionEffect();
  } catch (const std::exception& ex) {
    fw::log::Error("MoveHintSystem.DestroySuggetion: " + std::string(ex.what()));
  }
}

}  // namespace game
