/*
 * Applies hits to board cells by keeping the entity array, the tile views and the slot views in
 * step under one flat cell index. DestroyTiles clears the listed cells through DestroyTile, which
 * goes on to DestroySlot when a piece leaves, and then damages the blockers it gathered through
 * DestroyBlocker and ReplaceTile. Tile and blocker hits resolve their view with CellView first, so
 * they act on the entity in the cell now. The world and the pools come from the running level's
 * context; without one the code throws.
 */
#include "game/board/TileUtils.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/base/log.h"
#include "game/board/GameContext.h"
#include "game/board/LevelCreationSystem.h"
#include "game/board/TilePools.h"
#include "game/board/Views.h"
#include "game/model/Components.h"
#include "game/model/Events.h"
#include "game/model/WorldTransform.h"
#include "game/services/SoundManager.h"

namespace game {

using fw::Vec3;
using fw::ecs::Entity;
using fw::ecs::World;
using fw::scene::GameObject;

namespace {

// Throws rather than returning null, so callers can use the world unchecked.
GameContext& Context() {
  GameContext* ctx = Ctx();
  if (!ctx || !ctx->world) throw std::runtime_error("TileUtils: no level is running on this thread");
  return *ctx;
}

World& Entities() { return *Context().world; }

// The level creation system's pools win over the context's, the same preference FindView has.
TilePools& Pools() {
  GameContext& ctx = Context();
  if (auto* lcs = ctx.System<LevelCreationSystem>(); lcs && lcs->tilePools) return *lcs->tilePools;
  if (!ctx.tilePools) throw std::runtime_error("TileUtils: no tile pools");
  return *ctx.tilePools;
}

// Accepts null so that a pool's result can be passed straight in, even for a kind that has no
// pool.
void PlaceEffect(GameObject* fx, Vec3 pos) {
  if (fx) fx->SetWorldPosition(pos);
}

// Block is never gathered as a target, so hits leave it standing.
bool IsDamageableBlocker(BlockerType t) { return t != BlockerType::Block && IsDefined(t); }

}  // namespace

// Blockers are gathered during the loop and damaged after it, once each per call. With width 3 and
// indices {0, 2}, a Stone3 in cell 1 is a neighbour of both but drops only to Stone2. The indices
// are not range-checked here.
void TileUtils::DestroyTiles(const std::vector<int>& indices, fw::ecs::EntityArray& tiles, Views& gos, Views& slots,
                             ParticlePools* particlePools, int width, int height, bool isBooster) {
  World& world = Entities();
  std::vector<int> blockers;
  blockers.reserve(8);
  for (int idx : indices) {
    if (isBooster) {
      // A booster damages the blockers on its lines.
      AddBlockersToDestroy(idx, world, tiles[idx], blockers);
    } else {
      // A chain, knife or bomb damages the blockers beside what it destroys.
      for (int n : GetNeighbours(idx, tiles, width, height, false)) AddBlockersToDestroy(n, world, tiles[n], blockers);
    }
    Entity e = tiles[idx];
    // The final false keeps collectibles on the board when a hit passes over them.
    if (world.Has<TileData>(e) || world.Has<CollectibleData>(e))
      DestroyTile(idx, tiles, gos, slots, particlePools, false);
  }
  // Running last also means that a fruit released from Jam is not destroyed by the same hit.
  for (int idx : blockers) DestroyBlocker(idx, tiles, gos, particlePools);
  SoundManager::Instance().Play("TileMatch");
}

std::vector<int> TileUtils::GetNeighbours(int idx, const fw::ecs::EntityArray& tiles, int width, int height,
                                          bool includeDiagonal) {
  std::vector<int> neighbours;
  neighbours.reserve(includeDiagonal ? 8 : 4);
  // Guards the division and remainder below.
  if (width <= 0) return neighbours;
  int row = idx / width;
  int col = idx % width;
  // Testing row and column separately stops wrapping at the edges: with width 5, cell 5 is row 1,
  // column 0, so its left neighbour is rejected instead of becoming cell 4, the end of row 0.
  auto add = [&](int r, int c) {
    if (r >= 0 && r < height && c >= 0 && c < width) AddNeighbour(r * width + c, tiles, neighbours);
  };
  add(row - 1, col);
  add(row + 1, col);
  add(row, col - 1);
  add(row, col + 1);
  if (includeDiagonal) {
    add(row - 1, col - 1);
    add(row - 1, col + 1);
    add(row + 1, col - 1);
    add(row + 1, col + 1);
  }
  return neighbours;
}

void TileUtils::AddBlockersToDestroy(int idx, World& entityMgr, Entity tile, std::vector<int>& blockersToDestroy) {
  const BlockerData* b = entityMgr.TryGet<BlockerData>(tile);
  if (!b || !IsDamageableBlocker(b->Type)) return;
  if (std::find(blockersToDestroy.begin(), blockersToDestroy.end(), idx) == blockersToDestroy.end())
    blockersToDestroy.push_back(idx);
}

void TileUtils::AddNeighbour(int idx, const fw::ecs::EntityArray& tiles, std::vector<int>& neighbours) {
  if (tiles.InRange(idx) && !tiles[idx].IsNull()) neighbours.push_back(idx);
}

GameObject* TileUtils::CellView(int idx, const fw::ecs::EntityArray& tiles, Views& gos) {
  if (!tiles.InRange(idx) || idx >= static_cast<int>(gos.size())) return nullptr;
  Entity e = tiles[idx];
  GameObject* listed = gos[static_cast<size_t>(idx)];
  if (e.IsNull()) {
    // The listed view belongs to a tile that has moved on: nothing is here.
    if (listed && !EntityOf(listed).IsNull()) gos[static_cast<size_t>(idx)] = nullptr;
    return nullptr;
  }
  if (listed && listed->ActiveSelf() && EntityOf(listed) == e) return listed;
  // The list is behind the board (a hit during a settle, before the fall
  // animation has caught up): use the view of the entity in the cell, and
  // let no other cell go on naming it.
  GameObject* view = FindView(e);
  // With no active view for the entity the list stays as it was, and the Destroy methods calling
  // this do nothing.
  if (!view) return nullptr;
  for (GameObject*& other : gos)
    if (other == view) other = nullptr;
  // Written after the sweep, which would otherwise clear this entry too.
  gos[static_cast<size_t>(idx)] = view;
  return view;
}

// One hit takes either the covering or the bare fruit, not both; only when the piece leaves does
// the slot under it lose a layer.
void TileUtils::DestroyTile(int idx, fw::ecs::EntityArray& tiles, Views& gos, Views& slots,
                            ParticlePools* particlePools, bool destroyCollectibles) {
  GameObject* view = CellView(idx, tiles, gos);
  if (!view) return;
  World& world = Entities();
  Entity e = tiles[idx];
  Vec3 pos = view->WorldPosition();

  if (const TileData* data = world.TryGet<TileData>(e)) {
    // A copy, because the covering in the world is set to None below before the old value is
    // tested again.
    TileData tile = *data;
    switch (tile.VinesType) {
      case VinesCageType::Vines:
      case VinesCageType::Cage:
      case VinesCageType::Jelly: {
        // Coverings are reported as slot kinds, so the slot goal tracker counts them.
        SlotType cover = tile.VinesType == VinesCageType::Vines  ? SlotType::Vines
                         : tile.VinesType == VinesCageType::Cage ? SlotType::Cage
                                                                 : SlotType::Jelly;
        if (particlePools) PlaceEffect(particlePools->GetSlotParticles(cover), pos);
        world.CreateFrom(SlotDestroyedEvent{cover, pos});
        if (auto* t = view->GetComponent<Tile>()) t->DestroyVines();
        world.Get<TileData>(e).VinesType = VinesCageType::None;
        // Cages and jelly held the fruit in place; vines never did.
        if (tile.VinesType != VinesCageType::Vines) world.Remove<BlockerData>(e);
        return;
      }
      case VinesCageType::None:
        if (particlePools) PlaceEffect(particlePools->GetColorTileParticles(tile.Type), pos);
        // Only bare fruit gets here, and None is what the fruit goal tracker requires to count the
        // event.
        world.CreateFrom(TileDestroyedEvent{tile.Type, pos, VinesCageType::None});
        ReturnToPool(view);
        tiles[idx] = Entity::Null();
        gos[idx] = nullptr;
        DestroySlot(idx, view, slots, particlePools);
        return;
    }
    return;  // a covering value this game does not know: left alone
  }

  // The event sent here also makes its goal tracker ask for gravity to fill the gap.
  if (const CollectibleData* c = world.TryGet<CollectibleData>(e); c && destroyCollectibles) {
    CollectibleType type = c->Type;
    world.CreateFrom(CollectibleCollectedEvent{type, pos});
    if (particlePools) PlaceEffect(particlePools->GetCollectibleParticles(type), pos);
    ReturnToPool(view);
    tiles[idx] = Entity::Null();
    gos[idx] = nullptr;
    DestroySlot(idx, view, slots, particlePools);
  }
}

// Takes one layer off; a cell with no slot view is left alone.
void TileUtils::DestroySlot(int idx, GameObject* slotGo, Views& slots, ParticlePools* particlePools) {
  if (idx < 0 || idx >= static_cast<int>(slots.size()) || !slots[idx]) return;
  GameObject* slotView = slots[idx];
  Slot* slot = slotView->GetComponent<Slot>();
  if (!slot) return;
  SlotType old = slot->Type;
  // Read before the view goes back to its pool, so the next layer appears in the same place.
  Vec3 p = slotView->WorldPosition();
  fw::log::Info("Destroy slot " + std::string(ToString(old)));

  ReturnToPool(slotView);
  slots[idx] = nullptr;
  // Ice3 becomes Ice2, then Ice, then nothing, so three hits send three events, each naming the
  // layer lost. Other kinds go at once.
  SlotType next = old == SlotType::Ice3 ? SlotType::Ice2 : old == SlotType::Ice2 ? SlotType::Ice : SlotType::Normal;
  if (next != SlotType::Normal) {
    if (GameObject* replacement = Pools().GetSlot(next)) {
      replacement->SetWorldPosition(p);
      slots[idx] = replacement;
    }
  }

  Vec3 at = slotGo ? slotGo->WorldPosition() : p;
  Entities().CreateFrom(SlotDestroyedEvent{old, at});
  if (particlePools) PlaceEffect(particlePools->GetSlotParticles(old), at);
  PlaySlotSoundFx(old);
}

void TileUtils::DestroyBlocker(int idx, fw::ecs::EntityArray& tiles, Views& gos, ParticlePools* particlePools) {
  GameObject* view = CellView(idx, tiles, gos);
  if (!view) return;
  World& world = Entities();
  Entity e = tiles[idx];
  // Block is not screened out here, only in AddBlockersToDestroy; called directly on one, this
  // method would remove it.
  const BlockerData* data = world.TryGet<BlockerData>(e);
  if (!data) return;
  BlockerType b = data->Type;
  Vec3 pos = view->WorldPosition();
  world.CreateFrom(BlockerDestroyedEvent{b, pos});
  if (particlePools) PlaceEffect(particlePools->GetBlockerParticles(b), pos);

  GameObject* replacement = nullptr;
  // Stone, Wood and unlisted kinds have no weaker form: replacement stays null and the cell
  // empties.
  switch (b) {
    case BlockerType::Stone3:
      replacement = Pools().GetBlocker(BlockerType::Stone2);
      break;
    case BlockerType::Stone2:
      replacement = Pools().GetBlocker(BlockerType::Stone);
      break;
    case BlockerType::Wood3:
      replacement = Pools().GetBlocker(BlockerType::Wood2);
      break;
    case BlockerType::Wood2:
      replacement = Pools().GetBlocker(BlockerType::Wood);
      break;
    case BlockerType::Jam:
      replacement = Pools().GetRandomColorTile();
      break;
    default:
      break;
  }
  if (replacement) {
    gos[idx] = replacement;
    tiles[idx] = ReplaceTile(world, e, view, replacement);
  } else {
    ReturnToPool(view);
    tiles[idx] = Entity::Null();
    gos[idx] = nullptr;
  }
  PlayBlockerSoundFx(b);
}

// Moves the cell's position data to the new view's entity and pools the old view. The caller must
// store the returned entity and the new view in its lists.
Entity TileUtils::ReplaceTile(World& entityMgr, Entity tileEntity, GameObject* tile, GameObject* go) {
  Entity n = EntityOf(go);
  if (!n.IsNull() && entityMgr.Exists(n)) {
    if (auto* p = entityMgr.TryGet<TilePosition>(tileEntity)) entityMgr.Set(n, *p);
    if (auto* t = entityMgr.TryGet<Translation>(tileEntity)) entityMgr.Set(n, *t);
    entityMgr.Set(n, LocalToWorld{});
    if (tile) {
      // The cell's own position, not the old view's: that one may still be
      // on its way down, and the new view would be left stranded there.
      if (auto* t = entityMgr.TryGet<Translation>(n))
        go->SetWorldPosition({t->x, t->y, t->z});
      else
        go->SetWorldPosition(tile->WorldPosition());
      ReturnToPool(tile);
    }
  }
  return n;
}

// Ice3 and Ice2 are silent; only the last layer is heard.
void TileUtils::PlaySlotSoundFx(SlotType type) {
  if (type == SlotType::Ice)
    SoundManager::Instance().Play("Ice");
  else if (type == SlotType::Jelly)
    SoundManager::Instance().Play("Jelly");
}

// As with ice, only the weakest stone and wood sound. Jam shares the jelly sound.
void TileUtils::PlayBlockerSoundFx(BlockerType type) {
  if (type == BlockerType::Stone)
    SoundManager::Instance().Play("Stone");
  else if (type == BlockerType::Wood)
    SoundManager::Instance().Play("Wood");
  else if (type == BlockerType::Jam)
    SoundManager::Instance().Play("Jelly");
}

}  // namespace game
