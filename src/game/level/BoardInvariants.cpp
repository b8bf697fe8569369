/*
 * Inspects a session's board and reports each broken rule as a line of text, without changing the
 * game. The cell checks rebuild a simplified picture of gravity and compare the board's parallel
 * lists, which share one row-major index, with the entities they refer to. The pool and event
 * checks look for views or requests left behind. EventLifetimeWatch works across frames instead,
 * remembering when it first saw each event entity, so it depends on being called once per frame.
 */
#include "game/level/BoardInvariants.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <unordered_map>

#include "engine/scene/entity_bridge.h"
#include "game/board/LevelCreationSystem.h"
#include "game/board/ObjectPool.h"
#include "game/board/TilePools.h"
#include "game/board/TileUtils.h"
#include "game/level/GameSession.h"
#include "game/model/Components.h"
#include "game/model/Events.h"
#include "game/model/Requests.h"
#include "game/model/WorldTransform.h"

namespace game {

using fw::ecs::Entity;
using fw::scene::GameObject;

namespace {
// Turns a row-major index into "column,row": index 11 on a board 9 wide gives "2,1".
std::string Cell(int i, int w) { return std::to_string(i % w) + "," + std::to_string(i / w); }

// The board as gravity classifies it.
struct GravityView {
  fw::ecs::World& world;
  const fw::ecs::EntityArray& tiles;
  int w, h;

  // There is no bounds check here, so callers must keep x and y on the board; Side does this for
  // neighbouring columns.
  Entity At(int x, int y) const { return tiles[y * w + x]; }
  // A null handle and the handle of a destroyed entity both count as empty.
  bool Empty(int x, int y) const { return !world.Exists(At(x, y)); }
  bool Hole(int x, int y) const { return world.Has<HoleSlotData>(At(x, y)); }
  // Wood falls like a tile, so it is not fixed. Any other BlockerData is, including one carried by
  // a fruit.
  bool Fixed(int x, int y) const {
    const BlockerData* b = world.TryGet<BlockerData>(At(x, y));
    return b && b->Type != BlockerType::Wood && b->Type != BlockerType::Wood2 && b->Type != BlockerType::Wood3;
  }
  bool Movable(int x, int y) const { return !Empty(x, y) && !Hole(x, y) && !Fixed(x, y); }

  // Whether some movable tile could reach the empty cell (x, y): straight
  // down through empty cells and holes, or, below a fixed cap, from a side
  // column at or under the cap's row. Only existence matters here, so the
  // side-choice counts of the real search are left out.
  bool Reachable(int x, int y) const {
    // Scans upwards from the cell itself, and the first thing that is neither empty nor a hole
    // decides. If (2,5) and (2,4) are empty and (2,3) holds a fruit, the answer is yes; if (2,3)
    // holds stone, columns 1 and 3 are tried at rows 3 and 4.
    for (int r = y; r >= 0; --r) {
      if (Empty(x, r) || Hole(x, r)) continue;
      if (Movable(x, r)) return true;
      // Side may call Reachable again for the neighbouring column, but s stays below y, so each
      // nested search starts at a higher row and the recursion must end.
      for (int s = r; s < y; ++s)
        if (Side(x - 1, s) || Side(x + 1, s)) return true;
      return false;
    }
    return false;  // open to the top: the refill's business
  }
  bool Side(int x, int y) const {
    if (x < 0 || x >= w) return false;
    // An occupied side cell helps only if its own content can move; a hole or fixed blocker there
    // ends this branch. An empty one may still be fed from further away, which the recursive call
    // finds out.
    if (!Empty(x, y)) return Movable(x, y);
    return Reachable(x, y);
  }
  // The refill creates tiles in every empty cell of a column above the
  // first cell holding any blocker.
  bool Refillable(int x, int y) const {
    // Any blocker above stops the refill, wood included, unlike in Fixed. A cell in row 0 has
    // nothing above it and is always refillable.
    for (int r = 0; r < y; ++r)
      if (world.Has<BlockerData>(At(x, r))) return false;
    return true;
  }
};

}  // namespace

void BoardInvariants::CheckFilled(GameSession& s, std::vector<std::string>& out) {
  LevelCreationSystem* board = s.Board();
  if (!board || !board->TileEntities.IsCreated()) return;
  GravityView g{s.World(), board->TileEntities, board->Width, board->Height};
  for (int y = 0; y < g.h; ++y)
    for (int x = 0; x < g.w; ++x) {
      if (!g.Empty(x, y)) continue;
      // The refill is tested first, so an empty cell yields at most one line. A cell that passes
      // neither test is allowed to stay empty.
      if (g.Refillable(x, y))
        out.push_back("cell " + Cell(y * g.w + x, g.w) + " is empty though the refill reaches it");
      else if (g.Reachable(x, y))
        out.push_back("cell " + Cell(y * g.w + x, g.w) + " is empty though a tile could fall or slide into it");
    }
}

void BoardInvariants::CheckCells(GameSession& s, std::vector<std::string>& out) {
  LevelCreationSystem* board = s.Board();
  if (!board || !board->TileEntities.IsCreated()) return;
  fw::ecs::World& w = s.World();
  const int width = board->Width, n = board->Width * board->Height;
  // The loop below uses one index for several lists, so unequal lengths are reported and end the
  // check before anything is indexed.
  if (board->TileEntities.Length() != n || static_cast<int>(board->TileGos.size()) != n ||
      static_cast<int>(board->Slots.size()) != n || static_cast<int>(board->TilePositions.size()) != n) {
    out.push_back("the board lists do not all have " + std::to_string(n) + " cells");
    return;
  }
  std::unordered_map<Entity, int> where;
  for (int i = 0; i < n; ++i) {
    Entity e = board->TileEntities[i];
    const std::string at = "cell " + Cell(i, width);
    // A null handle is a proper empty cell, while a handle that is set but whose entity is gone is
    // reported below.
    if (e.IsNull()) continue;
    if (!w.Exists(e)) {
      out.push_back(at + " holds a destroyed entity");
      continue;
    }
    // emplace keeps the first cell stored for an entity. If one entity sits in cells 3, 7 and 9,
    // two lines appear, pairing 3 with 7 and 3 with 9, and the repeated cells skip the position
    // checks.
    if (auto [it, fresh] = where.emplace(e, i); !fresh) {
      out.push_back("one entity sits in cells " + Cell(it->second, width) + " and " + Cell(i, width));
      continue;
    }
    const TilePosition* p = w.TryGet<TilePosition>(e);
    if (!p) {
      // Only the hole markers of the level have no cell of their own.
      if (!w.Has<HoleSlotData>(e)) out.push_back(at + " holds an entity without a TilePosition");
      continue;
    }
    if (p->X != i % width || p->Y != i / width)
      out.push_back(at + " holds an entity whose TilePosition is " + std::to_string(p->X) + "," + std::to_string(p->Y));
    if (const Translation* t = w.TryGet<Translation>(e)) {
      const fw::Vec3 c = board->TilePositions[static_cast<size_t>(i)];
      // Only x and y are compared, with a tolerance for float rounding; depth may differ.
      if (std::abs(t->x - c.x) > 1e-3f || std::abs(t->y - c.y) > 1e-3f)
        out.push_back(at + " holds an entity whose world position is not the cell's");
    }
  }
}

void BoardInvariants::CheckViews(GameSession& s, std::vector<std::string>& out) {
  LevelCreationSystem* board = s.Board();
  if (!board || !board->TileEntities.IsCreated()) return;
  fw::ecs::World& w = s.World();
  // Unlike CheckCells, this does not demand equal lengths but stops at the shorter of the entity
  // and view lists.
  const int width = board->Width, n = std::min(board->TileEntities.Length(), static_cast<int>(board->TileGos.size()));
  for (int i = 0; i < n; ++i) {
    Entity e = board->TileEntities[i];
    GameObject* view = board->TileGos[static_cast<size_t>(i)];
    const std::string at = "cell " + Cell(i, width);
    // Entities that exist without a TilePosition, such as plain hole markers, fall through both
    // branches and need no view.
    if (!w.Exists(e)) {
      if (view) out.push_back(at + " is empty but keeps a view");
    } else if (w.Has<TilePosition>(e)) {
      if (!view)
        out.push_back(at + " has no view for its entity");
      else if (TileUtils::EntityOf(view) != e)
        out.push_back(at + " shows the view of another entity");
      else if (const fw::Vec3 p = view->WorldPosition(), c = board->TilePositions[static_cast<size_t>(i)];
               std::abs(p.x - c.x) > 1e-3f || std::abs(p.y - c.y) > 1e-3f)
        out.push_back(at + " has its view elsewhere, at " + std::to_string(p.x) + "," + std::to_string(p.y));
    }
  }
}

void BoardInvariants::CheckPools(GameSession& s, std::vector<std::string>& out) {
  // Every view a pool made must be either active or idle: 10 made with 6 active and 3 idle means
  // one was lost, for example destroyed instead of returned.
  auto account = [&](ObjectPool* pool) {
    if (!pool) return;
    const size_t active = pool->ActiveCount(), idle = pool->InactiveCount(), made = pool->MadeCount();
    if (active + idle != made)
      out.push_back("pool " + pool->gameObject->name + " made " + std::to_string(made) + " views but holds " +
                    std::to_string(active) + " active and " + std::to_string(idle) + " idle");
  };
  TilePools& tiles = s.Pools();
  ParticlePools& effects = s.Effects();
  for (ObjectPool* p : tiles.AllPools()) account(p);
  for (ObjectPool* p : effects.AllPools()) account(p);
  account(effects.BoosterEffectPool());

  LevelCreationSystem* board = s.Board();
  if (!board) return;
  // Sets make the lookup per pooled child cheap. Null entries from empty cells do no harm, since
  // only real children are looked up.
  const std::set<const GameObject*> shown(board->TileGos.begin(), board->TileGos.end());
  const std::set<const GameObject*> slots(board->Slots.begin(), board->Slots.end());
  auto onBoard = [&](ObjectPool* pool, const std::set<const GameObject*>& lists, const char* what) {
    if (!pool) return;
    // Only active children with a PooledObject are judged; idle views wait under the pool and
    // belong to no cell.
    for (const auto& child : pool->gameObject->Children())
      if (child->ActiveSelf() && child->GetComponent<PooledObject>() && !lists.count(child.get()))
        out.push_back(std::string("an active ") + what + " view of pool " + pool->gameObject->name + " is in no cell");
  };
  for (const auto& item : tiles._colorTilePools) onBoard(item.pool, shown, "tile");
  for (const auto& item : tiles._blockerPools) onBoard(item.pool, shown, "blocker");
  for (const auto& item : tiles._collectiblePools) onBoard(item.pool, shown, "collectible");
  onBoard(tiles.holeImageTilePool, shown, "hole");
  for (const auto& item : tiles._slotPools) onBoard(item.pool, slots, "slot");
}

void BoardInvariants::CheckNoEvents(GameSession& s, std::vector<std::string>& out) {
  // JellyDestroyedEvent is left out: it is a marker that nothing consumes,
  // kept for the whole level.
  fw::ecs::World& w = s.World();
  auto one = [&](size_t count, const char* name) {
    if (count) out.push_back(std::to_string(count) + " " + name + " left on a board at rest");
  };
// The macro turns the type into its own message text, so the name reported cannot drift from the
// type counted.
#define FW_COUNT(T) one(w.CountWith<T>(), #T)
  FW_COUNT(CreateLevelEvent);
  FW_COUNT(ApplyGravityData);
  FW_COUNT(FillEmptySlotsData);
  FW_COUNT(CheckGravityTag);
  // A booster request waits for a due booster: after a knife strike that
  // met none it stays until a later move's booster.
  if (w.CountWith<PendingBoosterData>()) FW_COUNT(ResolveBoostersData);
  FW_COUNT(CheckPossibleMoveTag);
  FW_COUNT(GravityTag);
  FW_COUNT(AddBoosterData);
  FW_COUNT(PendingBoosterData);
  FW_COUNT(MatchHappenedEvent);
  FW_COUNT(GravityFinishedEvent);
  FW_COUNT(MatchEndEvent);
  FW_COUNT(SwapTileEvent);
  FW_COUNT(TileDestroyedEvent);
  FW_COUNT(SlotDestroyedEvent);
  FW_COUNT(BlockerDestroyedEvent);
  FW_COUNT(CollectibleCollectedEvent);
  FW_COUNT(SlotInstantiatedEvent);
#undef FW_COUNT
}

std::vector<std::string> BoardInvariants::Check(GameSession& s) {
  std::vector<std::string> out;
  CheckFilled(s, out);
  CheckCells(s, out);
  CheckPools(s, out);
  CheckNoEvents(s, out);
  return out;
}

// Carries the first-seen frame of each live T entity from firstSeen_ into now, and reports an
// entity when its age reaches MaxFrames.
template <class T>
void EventLifetimeWatch::Track(GameSession& s, const char* name,
                               std::map<std::pair<uint32_t, uint32_t>, int64_t>& now) {
  fw::ecs::World& w = s.World();
  if (!w.CountWith<T>()) return;
  const int64_t frame = s.FrameCount();
  for (Entity e : w.Entities(fw::ecs::MakeQuery(fw::ecs::With<T>{}))) {
    // The version is part of the key, so a new entity that reuses an index starts with a fresh
    // age.
    const auto key = std::make_pair(e.Index, e.Version);
    auto it = firstSeen_.find(key);
    const int64_t first = it == firstSeen_.end() ? frame : it->second;
    now[key] = first;
    // The test is for equality: an event first seen in frame 10 is reported in frame 13 and not
    // again in 14. Skipping Observe in frame 13 would miss it.
    if (frame - first == MaxFrames)  // reported once
      violations.push_back(std::string(name) + " lived " + std::to_string(MaxFrames) +
                           " frames without being consumed (frame " + std::to_string(frame) + ")");
  }
}

void EventLifetimeWatch::Observe(GameSession& s) {
  // Requests that wait for the settle loop, a due booster or a reshuffle
  // (gravity tags, CheckGravityTag, ResolveBoostersData,
  // CheckPossibleMoveTag) legitimately live longer and are checked at rest.
  std::map<std::pair<uint32_t, uint32_t>, int64_t> now;
  // All types fill the same map, so an entity carrying two tracked types has one first-seen frame.
  Track<CreateLevelEvent>(s, "CreateLevelEvent", now);
  Track<ApplyGravityData>(s, "ApplyGravityData", now);
  Track<FillEmptySlotsData>(s, "FillEmptySlotsData", now);
  Track<AddBoosterData>(s, "AddBoosterData", now);
  Track<MatchHappenedEvent>(s, "MatchHappenedEvent", now);
  Track<GravityFinishedEvent>(s, "GravityFinishedEvent", now);
  Track<MatchEndEvent>(s, "MatchEndEvent", now);
  Track<SwapTileEvent>(s, "SwapTileEvent", now);
  Track<TileDestroyedEvent>(s, "TileDestroyedEvent", now);
  Track<SlotDestroyedEvent>(s, "SlotDestroyedEvent", now);
  Track<BlockerDestroyedEvent>(s, "BlockerDestroyedEvent", now);
  Track<CollectibleCollectedEvent>(s, "CollectibleCollectedEvent", now);
  Track<SlotInstantiatedEvent>(s, "SlotInstantiatedEvent", now);
  // Entities no Track call met are absent from now, so the swap forgets consumed events and keeps
  // the map small. It must come after the last Track, since each of them reads the previous
  // frame's map.
  firstSeen_.swap(now);
}

}  // namespace game
