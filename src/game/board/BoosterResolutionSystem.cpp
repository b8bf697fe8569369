/*
 * Sets off one due booster at a time and passes the reaction on to boosters its lines cross. A
 * resolve request on a resting board starts ResolveBooster, which gathers the cells, shows the
 * effects and, after a delay, calls Hit. Hit destroys plain tiles and picks at most one next link,
 * putting further boosters in the shared wave queue. OnUpdate meanwhile counts down to the gravity
 * request, and nothing more happens until gravity and refill are done. The list of fired boosters
 * keeps one from being picked twice.
 */
#include "game/board/BoosterResolutionSystem.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/tween/tween.h"
#include "game/board/AnimateGravitySystem.h"
#include "game/board/BoosterLines.h"
#include "game/board/LevelCreationSystem.h"
#include "game/board/ObjectPool.h"
#include "game/board/TilePools.h"
#include "game/board/TileUtils.h"
#include "game/model/GameState.h"
#include "game/model/GameplayConstants.h"
#include "game/model/Requests.h"
#include "game/model/WorldTransform.h"
#include "game/services/SoundManager.h"

namespace game {

using fw::ecs::Entity;
using fw::ecs::MakeQuery;
using fw::ecs::With;
using fw::scene::GameObject;

namespace {
// Degrees in one radian. With it RotationForUp gives -90 for an up axis of (1, 0), 0 for (0, 1)
// and 45 for (-1, 1).
constexpr float kRadToDeg = 57.29577951308232f;

// Turns the effect's up axis to (ux, uy) about the world forward axis.
float RotationForUp(float ux, float uy) { return std::atan2(-ux, uy) * kRadToDeg; }
}  // namespace

BoosterResolutionSystem::BoosterResolutionSystem(GameContext* ctx) : BoardSystem(ctx) {
  // The update has work even when no request exists: it counts the delay after a booster and makes
  // the next link due.
  AlwaysUpdate = true;
  indexes.reserve(16);
  resolveBoostersQuery = MakeQuery(With<ResolveBoostersData>{});
  pendingBoosterQuery = MakeQuery(With<BoosterData, PendingBoosterData>{});
  gravityQuery = MakeQuery(With<ApplyGravityData>{});
  fillQuery = MakeQuery(With<FillEmptySlotsData>{});
  fallingQuery = MakeQuery(With<GravityTag, Translation>{});
}

void BoosterResolutionSystem::Initialize() {
  Enabled = true;
  particlePools = ctx ? ctx->particlePools : nullptr;
  // Pools may be missing; ResolveLine and Hit both check boosterPool before using it.
  boosterPool = particlePools ? particlePools->BoosterEffectPool() : nullptr;
  firedBoosters.clear();
}

bool BoosterResolutionSystem::HasFired(Entity e) const {
  return std::find(firedBoosters.begin(), firedBoosters.end(), e) != firedBoosters.end();
}

void BoosterResolutionSystem::OnUpdate() {
  fw::ecs::World& world = GetWorld();
  if (world.Any(gravityQuery) || world.Any(fillQuery)) return;  // still settling
  BoosterWave& wave = ctx->boosterWave;

  // Hit only picks the next link. It becomes due here, on the first update where nothing settles,
  // and still needs a resolve request to go off.
  if (chainingBoosters) {
    chainingBoosters = false;
    wave.chainResolving = false;
    // Since it was picked, the link may have been destroyed, marked due by someone else or gone
    // off; adding the mark then would fail or fire it twice.
    if (world.Exists(selectedBooster) && !world.Has<PendingBoosterData>(selectedBooster) && !HasFired(selectedBooster))
      world.Add(selectedBooster, PendingBoosterData{});
    selectedBooster = Entity::Null();
  } else if (ctx->gameState->IsBoosting) {
    // The count starts when ResolveBooster sets IsBoosting, not at the hit, so
    // GravityAfterBoosterDelay has to outlast BoosterEffectDelay for the cells to be empty before
    // gravity is asked for.
    gravityAccTime += static_cast<float>(fw::Clock().DeltaTime());
    if (gravityAccTime >= GameplayConstants::GravityAfterBoosterDelay) {
      gravityAccTime = 0;
      ctx->gameState->IsBoosting = false;
      // From here on gravityQuery matches, so the check at the top holds this system back until
      // the request has been used up.
      world.CreateFrom(ApplyGravityData{0, 0, MoveDirection::Horizontal});
      // Every wave ends with an end of move, also when its hit emptied no
      // cell and nothing falls: that call fires the next booster or closes
      // the move.
      world.CreateFrom(CheckGravityTag{});
    }
  } else if (world.Any(resolveBoostersQuery) && BoardAtRest(world)) {
    // A request with no booster due is stale (a knife strike that met none,
    // say); kept, it would fire a later booster in the middle of its wave.
    for (Entity e : world.Entities(resolveBoostersQuery)) world.Destroy(e);
    // One request fires one booster. If two are due, the first goes off and the other keeps its
    // mark until a later request.
    if (world.Any(pendingBoosterQuery)) {
      Entity due = world.Entities(pendingBoosterQuery).front();
      ResolveBooster(due, world.Get<BoosterData>(due));
    }
  } else if (!world.Any(pendingBoosterQuery) && selectedBooster.IsNull() && wave.pending.empty() && !wave.exploding) {
    firedBoosters.clear();  // nothing of a chain reaction is left in flight
  }
}

bool BoosterResolutionSystem::BoardAtRest(fw::ecs::World& world) {
  if (world.Any(fallingQuery)) return false;  // moved tiles not yet animated
  auto* animate = ctx ? ctx->System<AnimateGravitySystem>() : nullptr;
  // Without an animation system there is nothing to wait for, so the board counts as at rest.
  return !animate || animate->PendingCompletions() == 0;
}

void BoosterResolutionSystem::ResolveBooster(Entity entity, BoosterData boosterData) {
  try {
    // The Resolve methods below append to this shared list, which lets Cross and Star add up
    // several lines; it must be empty before the first one.
    indexes.clear();
    switch (boosterData.Type) {
      case BoosterType::Horizontal:
        ResolveHorizontalBooster(entity);
        break;
      case BoosterType::Vertical:
        ResolveVerticalBooster(entity);
        break;
      case BoosterType::DiagonalLeft:
        ResolveDiagonalLeftBooster(entity);
        break;
      case BoosterType::DiagonalRight:
        ResolveDiagonalRightBooster(entity);
        break;
      case BoosterType::Cross:
        ResolveCrossBooster(entity);
        break;
      case BoosterType::Star:
        ResolveStarBooster(entity);
        break;
      default:
        break;
    }
    // Recorded before the hit, because a booster's own cell lies on its own lines: Hit then sees
    // it as fired and destroys it, where it would otherwise pick it as its own next link.
    if (!HasFired(entity)) firedBoosters.push_back(entity);
    ctx->gameState->IsBoosting = true;
    SoundManager::Instance().Play("Booster");
    GameContext* started = ctx;
    fw::tween::Tweens()
        .Sequence()
        .AppendInterval(GameplayConstants::BoosterEffectDelay)
        .AppendCallback([this, started, entity, cells = indexes] {
          // The level may have ended during the delay.
          GameContext* now = Ctx();
          // Both the running context and the system registered in it must be the ones that started
          // the effect; otherwise the stored entity and cells belong to another board. The cells
          // were copied into the callback, so a later clear of indexes does not touch them.
          if (!now || now != started || now->System<BoosterResolutionSystem>() != this) return;
          Hit(entity, cells);
        });
  } catch (const std::exception& ex) {
    fw::log::Error("BoosterResolutionSystem.ResolveBooster: " + std::string(ex.what()));
  }
}

// Places one effect on the booster and adds the cells of one line to indexes. Effect and cells go
// together: with no pool, no effect object or no position, the line adds no cells.
void BoosterResolutionSystem::ResolveLine(Entity entity, BoosterType line) {
  if (!boosterPool) return;
  fw::ecs::World& world = GetWorld();
  GameObject* effect = boosterPool->GetObject();
  const Translation* at = world.TryGet<Translation>(entity);
  if (!effect || !at) return;
  effect->SetWorldPosition({at->x, at->y, at->z});
  switch (line) {
    case BoosterType::Horizontal:
      effect->transform.rotation = RotationForUp(1, 0);
      break;
    case BoosterType::Vertical:
      effect->transform.rotation = RotationForUp(0, 1);
      break;
    case BoosterType::DiagonalLeft:
      effect->transform.rotation = RotationForUp(-1, 1);
      break;
    default:
      effect->transform.rotation = RotationForUp(1, 1);
      break;
  }
  auto* level = ctx->System<LevelCreationSystem>();
  const TilePosition* pos = world.TryGet<TilePosition>(entity);
  if (!level || !pos) return;
  // Lines pass over holes without touching them.
  auto isHole = [&](int idx) {
    // An index outside the board's array is treated like a hole, so the lookup after it is never
    // made with a bad index.
    return !level->TileEntities.InRange(idx) || world.Has<HoleSlotData>(level->TileEntities[idx]);
  };
  AppendBoosterLine(line, pos->X, pos->Y, level->Width, level->Height, indexes, isHole);
}

void BoosterResolutionSystem::ResolveHorizontalBooster(Entity entity) { ResolveLine(entity, BoosterType::Horizontal); }
void BoosterResolutionSystem::ResolveVerticalBooster(Entity entity) { ResolveLine(entity, BoosterType::Vertical); }
void BoosterResolutionSystem::ResolveDiagonalLeftBooster(Entity entity) {
  ResolveLine(entity, BoosterType::DiagonalLeft);
}
void BoosterResolutionSystem::ResolveDiagonalRightBooster(Entity entity) {
  ResolveLine(entity, BoosterType::DiagonalRight);
}
void BoosterResolutionSystem::ResolveCrossBooster(Entity entity) {
  ResolveHorizontalBooster(entity);
  ResolveVerticalBooster(entity);
}
void BoosterResolutionSystem::ResolveStarBooster(Entity entity) {
  ResolveHorizontalBooster(entity);
  ResolveVerticalBooster(entity);
  ResolveDiagonalLeftBooster(entity);
  ResolveDiagonalRightBooster(entity);
}

// Sorts the cells into tiles to destroy and boosters to hand on, then destroys the first group in
// one call. Boosters that are to go off later are left standing, so they can fall with the board
// and fire from wherever they land.
void BoosterResolutionSystem::Hit(Entity fired, std::vector<int> cells) {
  try {
    auto* level = ctx->System<LevelCreationSystem>();
    if (!level) throw std::runtime_error("board systems missing");
    fw::ecs::World& world = GetWorld();
    BoosterWave& wave = ctx->boosterWave;
    std::vector<Entity>& queue = wave.pending;
    // The same index can be in here more than once, since a fired booster's own cell is listed by
    // each of its lines.
    std::vector<int> toDestroy;
    toDestroy.reserve(cells.size());
    auto makeNextLink = [&](Entity e) {
      // The two are set together: selectedBooster says which, chainingBoosters tells OnUpdate to
      // make it due.
      selectedBooster = e;
      chainingBoosters = true;
    };
    for (int i : cells) {
      if (!level->TileEntities.InRange(i)) continue;
      Entity e = level->TileEntities[i];
      bool queued = !e.IsNull() && std::find(queue.begin(), queue.end(), e) != queue.end();
      if (!e.IsNull() && HasFired(e)) {
        // Went off already: only a covering kept it here; hit it as a fruit.
        queue.erase(std::remove(queue.begin(), queue.end(), e), queue.end());
        toDestroy.push_back(i);
      } else if (queued) {
        // The next link is already chosen, so this one keeps its place in the queue for a later
        // turn.
        if (!selectedBooster.IsNull()) continue;
        // The next link must leave the queue, or it would be due once as the link and again as a
        // queued booster.
        queue.erase(std::remove(queue.begin(), queue.end(), e), queue.end());
        makeNextLink(e);
      } else if (!world.Has<BoosterData>(e) || world.Has<PendingBoosterData>(e)) {
        // Plain tiles are hit, and so is a booster that is already due.
        toDestroy.push_back(i);
      } else if (e == selectedBooster) {
        continue;  // already the next link
      } else if (!selectedBooster.IsNull()) {
        // Newly met boosters go ahead of those already waiting. If a line crosses A, B and C in
        // that order, A becomes the link and the queue starts with C, then B.
        queue.insert(queue.begin(), e);
      } else {
        makeNextLink(e);
      }
    }
    TileUtils::DestroyTiles(toDestroy, level->TileEntities, level->TileGos, level->Slots, particlePools, level->Width,
                            level->Height, true);
    // A covered booster loses its cover and stays; it has gone off, so it is
    // no longer due (left due, it would wait for a request that never comes).
    if (world.Exists(fired) && world.Has<PendingBoosterData>(fired)) world.Remove<PendingBoosterData>(fired);
    // The wave stays marked as exploding while a next link is chosen; only a hit that found none
    // ends it here.
    if (selectedBooster.IsNull()) wave.exploding = false;
    wave.chainResolving = chainingBoosters;
    if (boosterPool) boosterPool->Reset();
  } catch (const std::exception& ex) {
    fw::log::Error("BoosterResolutionSystem.Hit: " + std::string(ex.what()));
  }
}

}  // namespace game
