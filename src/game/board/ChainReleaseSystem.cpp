/*
 * Turns a finished chain into the start of a move: its tiles are sorted into plain ones to destroy
 * and boosters to fire, and the rest of the move is requested through entities created in the
 * world. A chain below the minimum length changes nothing. The input lock is taken first and
 * normally stays on when Release returns; only a failure before the gravity request is posted
 * opens it here. Boosters are passed on through the shared `boosterWave`, and
 * GetIndexResolveBooster supplies the cells a knife strike must leave alone.
 */
#include "game/board/ChainReleaseSystem.h"

#include <exception>

#include "engine/base/log.h"
#include "game/board/BoosterLines.h"
#include "game/board/BoosterResolutionSystem.h"
#include "game/board/KnifeStrikeSystem.h"
#include "game/board/LevelCreationSystem.h"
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

void ChainReleaseSystem::Release(const std::vector<ChainCell>& selectedTiles, MoveDirection lastMoveDirection) {
  // Becomes true once the gravity request exists; from then on the catch block leaves the lock to
  // the end of the move.
  bool movePosted = false;
  try {
    if (selectedTiles.size() >= static_cast<size_t>(GameplayConstants::NumTilesNeededForMatch)) {
      ctx->inputLock.Lock(InputLockReason::ChainReleased);  // until the end of the move
      if (auto* boosters = ctx->System<BoosterResolutionSystem>()) boosters->ForgetFiredBoosters();

      auto* level = ctx->System<LevelCreationSystem>();
      if (!level) throw std::runtime_error("no level-creation system");
      fw::ecs::World& world = GetWorld();
      const int width = level->Width;
      std::vector<int> toDestroy, allCells, protectedCells;
      // Stays 0 if the chain holds no plain tile.
      int anchor = 0;
      Entity firstBooster = Entity::Null();

      for (size_t i = 0; i < selectedTiles.size(); ++i) {
        Entity e = selectedTiles[i].entity;
        const TilePosition* pos = world.TryGet<TilePosition>(e);
        if (!pos) continue;
        int idx = FlatIndex(*pos, width);
        if (const BoosterData* booster = world.TryGet<BoosterData>(e)) {
          BoosterType type = booster->Type;
          // Only the first booster in chain order is marked at once. For plain, booster A, plain,
          // booster B, A gets PendingBoosterData and B waits in `boosterWave.pending`.
          if (firstBooster.IsNull()) {
            ctx->boosterWave.exploding = true;
            world.Add(e, PendingBoosterData{});
            firstBooster = e;
          } else {
            ctx->boosterWave.pending.push_back(e);
          }
          // The cells this booster will clear are left to it, not the knife.
          if (i + 1 != selectedTiles.size()) {
            // A booster in the chain's last place protects no cells. The lists of several boosters
            // are simply joined, so a cell may occur more than once.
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
      auto* knives = ctx->System<KnifeStrikeSystem>();
      if (!toDestroy.empty()) {
        // Boosters count towards the knife's length as well as plain tiles. The Knife2 limit is
        // tested first, so a chain that meets both limits starts the strike with `true`.
        const int n = static_cast<int>(allCells.size());
        const ChainCell& last = selectedTiles.back();
        if (n >= GameplayConstants::NumTilesCreateKnife2)
          knife = knives && knives->StartKnifeStrike(last, protectedCells, true);
        else if (n >= GameplayConstants::NumTilesCreateKnife1)
          knife = knives && knives->StartKnifeStrike(last, protectedCells, false);
        TileUtils::DestroyTiles(toDestroy, level->TileEntities, level->TileGos, level->Slots, ctx->particlePools,
                                level->Width, level->Height, false);
      } else {
        world.CreateFrom(ResolveBoostersData{});
      }

      // The size covers the whole chain, the anchor only plain tiles: plain 12, plain 13, booster
      // 14 gives size 3 and anchor 13.
      world.CreateFrom(ApplyGravityData{static_cast<int32_t>(selectedTiles.size()), anchor, lastMoveDirection});
      movePosted = true;
      // With a knife the move is counted when its strike ends.
      if (!knife) {
        world.CreateFrom(CheckGravityTag{});
        world.CreateFrom(MatchHappenedEvent{});
      }
    }
  } catch (const std::exception& ex) {
    fw::log::Error("ChainReleaseSystem.Release: " + std::string(ex.what()));
    // Nothing will settle this move and unlock the board: do it here.
    if (!movePosted) ctx->inputLock.Unlock(InputLockReason::ChainReleased);
  }
}

std::vector<int> ChainReleaseSystem::GetIndexResolveBooster(Entity entity, BoosterType boosterType) {
  std::vector<int> cells;
  try {
    fw::ecs::World& world = GetWorld();
    const TilePosition* pos = world.TryGet<TilePosition>(entity);
    auto* level = ctx->System<LevelCreationSystem>();
    // With no booster, position or level the list is empty, so nothing is protected.
    if (!world.Has<BoosterData>(entity) || !pos || !level) return cells;
    const int w = level->Width, h = level->Height;
    // The range test guards the subscript, so an index off the board counts as no hole.
    auto isHole = [&](int idx) {
      return level->TileEntities.InRange(idx) && world.Has<HoleSlotData>(level->TileEntities[idx]);
    };
    for (BoosterType line : BoosterLinesOf(boosterType)) {
      // Of the protected lines only DiagonalRight leaves out hole cells.
      SkipCell skip = line == BoosterType::DiagonalRight ? SkipCell(isHole) : SkipCell();
      AppendBoosterLine(line, pos->X, pos->Y, w, h, cells, skip);
    }
  } catch (const std::exception& ex) {
    fw::log::Error("ChainReleaseSystem.GetIndexResolveBooster: " + std::string(ex.what()));
  }
  // After an exception this holds the lines added up to then.
  return cells;
}

}  // namespace game
