/*
 * Answers a failed search by showing a notice, locking input and, after a delay, exchanging fruit
 * between random pairs of cells. The delayed callback then requests a new search and unlocks the
 * board, while SwapCount in the shared game state limits how often this can repeat. For each pair
 * the entities, their stored positions and their views are exchanged together, so all three keep
 * describing the same cell.
 */
#include "game/board/SwapAllTileSystem.h"

#include <algorithm>
#include <exception>
#include <set>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/tween/tween.h"
#include "game/board/IGameScreen.h"
#include "game/board/LevelCreationSystem.h"
#include "game/model/Components.h"
#include "game/model/Events.h"
#include "game/model/GameState.h"
#include "game/model/GameplayConstants.h"
#include "game/model/Requests.h"
#include "game/model/WorldTransform.h"

namespace game {

using fw::ecs::Entity;
using fw::ecs::With;
using fw::scene::GameObject;

namespace {
// The board data change at once; only the views take this long to reach their new cells.
constexpr float kSwapMoveTime = 0.3f;
}

SwapAllTileSystem::SwapAllTileSystem(GameContext* ctx) : BoardSystem(ctx) {
  query = DeclareQuery(fw::ecs::MakeQuery(With<SwapTileEvent>{}));
}

void SwapAllTileSystem::OnUpdate() {
  fw::log::Info("<color=blue>Update swap all tile</color>");
  for (Entity e : GetWorld().Entities(query)) Commands().Destroy(e);
  fw::log::Info(std::string("<color=yellow>Is swap </color>") + (ctx->gameState->IsSwapping ? "True" : "False"));

  // With a limit of 3, three reshuffles raise the count from 0 to 3; the next event finds 3 and
  // sets 4, the value at which the possible-move system stops searching.
  if (ctx->gameState->SwapCount >= GameplayConstants::GameOverSwapCount) {
    // Give up: the possible-move search then offers the restart.
    ctx->gameState->SwapCount = GameplayConstants::GameOverSwapCount + 1;
    GetWorld().CreateFrom(GravityFinishedEvent{});
    return;
  }
  if (ctx->gameState->IsPlayerWon) return;

  // Holds back the possible-move search until the callback has changed the board.
  ctx->gameState->IsSwapping = true;
  if (IGameScreen* screen = GameScreen()) screen->OpenNoMoreMoves();
  ctx->inputLock.Lock(InputLockReason::Reshuffle);
  GameContext* owner = ctx;
  fw::tween::Tweens().Sequence().AppendInterval(GameplayConstants::NoMoreMoveDelay).AppendCallback([owner] {
    // Never cancelled: the level may have ended during the notice.
    GameContext* c = Ctx();
    if (!c || c != owner || !c->world) return;
    SwapAllTileSystem* self = c->System<SwapAllTileSystem>();
    if (!self) return;
    // Cleared before the new request is posted, because the search returns early while this flag
    // is set.
    c->gameState->IsSwapping = false;
    c->gameState->SwapCount += 1;
    self->Swap();
    // The shuffled board may again have no move, so it is searched like any other.
    c->world->CreateFrom(CheckPossibleMoveTag{});
    c->inputLock.Unlock(InputLockReason::Reshuffle);
  });
}

// Exceptions are logged and stop here, so the callback still goes on to post its search request
// and release the lock.
void SwapAllTileSystem::Swap() {
  try {
    LevelCreationSystem* level = ctx->System<LevelCreationSystem>();
    if (!level || !level->TileEntities.IsCreated()) return;
    fw::ecs::World& world = GetWorld();
    auto& tiles = level->TileEntities;
    const int cells = std::min(tiles.Length(), level->Width * level->Height);

    // Held fruit (caged, jelly-covered, pinned by a blocking slot) trade
    // cells only among themselves and free fruit among themselves: gravity
    // treats a held fruit as fixed, so a reshuffle that moved the holds
    // could uncap an empty cell below, and nothing settles the board after
    // a reshuffle.
    std::vector<int> held, free;
    // Cells whose entity has no TileData join neither list and so keep their place.
    for (int i = 0; i < cells; ++i)
      if (world.Has<TileData>(tiles[i])) (world.Has<BlockerData>(tiles[i]) ? held : free).push_back(i);
    for (const std::vector<int>* ordered : {&free, &held}) ShuffleAmong(*ordered);
  } catch (const std::exception& ex) {
    fw::log::Error("SwapAllTileSystem.Swap: " + std::string(ex.what()));
  }
}

// Splits the cells into random pairs, each cell being used once. For cells 2, 5 and 9, if 2 draws
// 5 they trade, 5 is then skipped as moved, and 9 can only draw itself and stays. The level must
// exist; Swap checks that first.
void SwapAllTileSystem::ShuffleAmong(const std::vector<int>& ordered) {
  LevelCreationSystem* level = ctx->System<LevelCreationSystem>();
  auto& tiles = level->TileEntities;
  {
    std::vector<int> pool = ordered;
    std::set<int> moved;
    for (int f : ordered) {
      if (moved.count(f)) continue;
      // The pool still contains f at this point, so it is not empty and f may draw itself.
      int t = pool[static_cast<size_t>(fw::Random().Range(0, static_cast<int>(pool.size())))];
      pool.erase(std::remove(pool.begin(), pool.end(), f), pool.end());
      pool.erase(std::remove(pool.begin(), pool.end(), t), pool.end());
      moved.insert(t);
      if (t == f) continue;
      SwapEntity(tiles, f, t);
      auto viewAt = [&](int i) {
        return i < static_cast<int>(level->TileGos.size()) ? level->TileGos[static_cast<size_t>(i)] : nullptr;
      };
      auto cellPos = [&](int i) {
        return i < static_cast<int>(level->TilePositions.size()) ? level->TilePositions[static_cast<size_t>(i)]
                                                                 : fw::Vec3{};
      };
      // Both animations start before SwapViews: until then the view at f is still the fruit that
      // is leaving f.
      MoveAnimation(viewAt(f), cellPos(t));
      MoveAnimation(viewAt(t), cellPos(f));
      SwapViews(level->TileGos, f, t);
    }
  }
}

// Exchanges component values as well as array slots, so an entity moved from slot 3 to slot 7 also
// carries the position of cell 7. If either index is out of range nothing changes.
void SwapAllTileSystem::SwapEntity(fw::ecs::EntityArray& tileEntities, int fromIdx, int toIdx) {
  if (!tileEntities.InRange(fromIdx) || !tileEntities.InRange(toIdx)) return;
  fw::ecs::World& world = GetWorld();
  Entity from = tileEntities[fromIdx], to = tileEntities[toIdx];
  TilePosition* fp = world.TryGet<TilePosition>(from);
  TilePosition* tp = world.TryGet<TilePosition>(to);
  if (fp && tp) {
    std::swap(*fp, *tp);
    Translation* ft = world.TryGet<Translation>(from);
    Translation* tt = world.TryGet<Translation>(to);
    if (ft && tt) std::swap(*ft, *tt);
  }
  std::swap(tileEntities[fromIdx], tileEntities[toIdx]);
}

void SwapAllTileSystem::MoveAnimation(GameObject* tileGo, fw::Vec3 endPos) {
  if (!tileGo) return;
  fw::tween::Tweens().Move(tileGo, &tileGo->transform.position, endPos, kSwapMoveTime);
}

// The view list has its own length, so its bounds are checked separately from the entity array's.
void SwapAllTileSystem::SwapViews(std::vector<GameObject*>& views, int fromIdx, int toIdx) {
  const int n = static_cast<int>(views.size());
  if (fromIdx < 0 || toIdx < 0 || fromIdx >= n || toIdx >= n) return;
  std::swap(views[static_cast<size_t>(fromIdx)], views[static_cast<size_t>(toIdx)]);
}

}  // namespace game
