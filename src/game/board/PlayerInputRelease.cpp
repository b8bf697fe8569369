// The release of a chain: the whole start of a move.
#include <exception>

#include "engine/base/log.h"
#include "engine/scene/animator.h"
#include "game/board/BoosterResolutionSystem.h"
#include "game/board/LevelCreationSystem.h"
#include "game/board/PlayerInputSystem.h"

#include "engine/tween/tween.h"
#include "game/board/TilePools.h"
#include "game/board/TileUtils.h"
#include "game/model/Components.h"
#include "game/model/Events.h"
#include "game/model/GameState.h"
#include "game/model/GameplayConstants.h"
#include "game/model/Grid.h"
#include "game/model/Requests.h"

namespace game {

using fw::ecs::Entity;
using fw::scene::GameObject;

// Runs in three stages: the tutorial may refuse the chain, a long enough chain is posted as a
// move, and the clean-up then runs for played, short and refused chains alike.
void PlayerInputSystem::Release() {
  isDraggingInput = false;
  RemoveDarkFruits();
  bool movePosted = false;
  bool tutorialRejects = false;
  // A showing tutorial judges the chain by its cells in selection order. Refusal skips the move
  // below but not the clean-up; acceptance, or an unset tutorialAccepts, ends the tutorial before
  // the move is played.
  if (ctx->gameState->IsTutorial && tutorialShowing && tutorialShowing() && !selectedTiles.empty()) {
    std::vector<int> cells;
    for (const ChainCell& c : selectedTiles) cells.push_back(c.cell);
    if (tutorialAccepts && !tutorialAccepts(cells)) {
      tutorialRejects = true;
    } else {
      ctx->gameState->IsTutorial = false;
      fw::tween::Tweens().Kill(ctx->gameState->TutorialSequence);
      if (destroyTutorial) destroyTutorial();
    }
  }
  try {
    if (!tutorialRejects && selectedTiles.size() >= static_cast<size_t>(GameplayConstants::NumTilesNeededForMatch)) {
      ctx->inputLock.Lock(InputLockReason::ChainReleased);  // until the end of the move
      if (auto* boosters = ctx->System<BoosterResolutionSystem>()) boosters->ForgetFiredBoosters();

      auto* level = ctx->System<LevelCreationSystem>();
      // Thrown with the lock already taken and movePosted still false, so the handler below
      // releases the board.
      if (!level) throw std::runtime_error("no level-creation system");
      fw::ecs::World& world = GetWorld();
      const int width = level->Width;
      std::vector<int> toDestroy, allCells, protectedCells;
      int anchor = 0;
      Entity firstBooster = Entity::Null();

      for (size_t i = 0; i < selectedTiles.size(); ++i) {
        Entity e = selectedTiles[i].entity;
        const TilePosition* pos = world.TryGet<TilePosition>(e);
        if (!pos) continue;
        int idx = FlatIndex(*pos, width);
        if (const BoosterData* booster = world.TryGet<BoosterData>(e)) {
          BoosterType type = booster->Type;
          // Just the first booster is marked here and raises the exploding flag; later ones wait
          // in PendingBoosterTiles in chain order.
          if (firstBooster.IsNull()) {
            isBoosterExploding = true;
            world.Add(e, PendingBoosterData{});
            firstBooster = e;
          } else {
            PendingBoosterTiles.push_back(e);
          }
          // The cells this booster will clear are left to it, not the knife.
          if (i + 1 != selectedTiles.size()) {
            // A booster on the last cell protects nothing: with boosters at indexes 1 and 4 of a
            // five-cell chain, only the one at 1 adds its cells.
            std::vector<int> cells = GetIndexResolveBooster(e, type);
            protectedCells.insert(protectedCells.end(), cells.begin(), cells.end());
          }
        } else {
          toDestroy.push_back(idx);
          anchor = idx;  // the chain's booster appears at its last plain tile
        }
        allCells.push_back(idx);
      }

      bool knife = false;
      if (!toDestroy.empty()) {
        // Boosters count towards the knife as well: four plain tiles and two boosters give 6. The
        // large strike is tested first, so a chain that meets both thresholds gets that one.
        const int n = static_cast<int>(allCells.size());
        const ChainCell& last = selectedTiles.back();
        if (n >= GameplayConstants::NumTilesCreateKnife2)
          knife = StartKnifeStrike(last, protectedCells, true);
        else if (n >= GameplayConstants::NumTilesCreateKnife1)
          knife = StartKnifeStrike(last, protectedCells, false);
        TileUtils::DestroyTiles(toDestroy, level->TileEntities, level->TileGos, level->Slots, ctx->particlePools,
                                level->Width, level->Height, false);
      } else {
        // A chain without plain tiles has nothing to destroy here and starts no knife, whatever
        // its length; anchor then stays 0.
        world.CreateFrom(ResolveBoostersData{});
      }

      world.CreateFrom(ApplyGravityData{static_cast<int32_t>(selectedTiles.size()), anchor, lastMoveDirection});
      // From here the gravity request exists, so a later exception must not unlock the board in
      // the middle of the move.
      movePosted = true;
      // With a knife the move is counted when its strike ends.
      if (!knife) {
        world.CreateFrom(CheckGravityTag{});
        world.CreateFrom(MatchHappenedEvent{});
      }
    }
  } catch (const std::exception& ex) {
    fw::log::Error("PlayerInputSystem.Release: " + std::string(ex.what()));
    // Nothing will settle this move and unlock the board: do it here.
    if (!movePosted) ctx->inputLock.Unlock(InputLockReason::ChainReleased);
  }
  // Clean-up happens whatever the chain did.
  for (const ChainCell& c : selectedTiles)
    if (GameObject* view = ViewOf(c))
      if (auto* anim = view->GetComponent<fw::scene::Animator>()) anim->SetTrigger(Idle);
  // The Idle loop above still needs the cells, so the chain is emptied only after it.
  selectedTiles.clear();
  RemoveBoosterLines();
  ReturnChainFeedback();
  if (tutorialRejects && tutorialRelight) tutorialRelight();
}

}  // namespace game
