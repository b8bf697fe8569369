/*
 * Hands out pooled views by kind. BuildMaps turns the four public lists into lookup maps, and the
 * Take methods read only those maps, so it has to run before the first take and again after a list
 * changes. InitializeKinds and CollectKinds walk the lists directly and work without the maps.
 */
#include "game/board/KindPools.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace game {

namespace {

// A first entry with a null pool still claims its kind: a later entry with a real pool is ignored,
// and the lookups then treat the kind as having none.
template <class T>
void BuildMap(const std::vector<OjectPoolItem<T>>& list, std::map<T, ObjectPool*>& map) {
  map.clear();
  for (const auto& item : list) map.emplace(item.type, item.pool);  // emplace keeps the first
}

template <class T>
ObjectPool* Lookup(const std::map<T, ObjectPool*>& map, T type, const std::string& what) {
  auto it = map.find(type);
  if (it == map.end() || !it->second)
    throw std::out_of_range("no " + what + " pool for " + std::string(ToString(type)) + " (" +
                            std::to_string(static_cast<int>(type)) + ")");
  return it->second;
}

template <class T>
void InitializeAll(const std::vector<OjectPoolItem<T>>& list) {
  for (const auto& item : list)
    if (item.pool) item.pool->Initialize();
}

}  // namespace

void KindPools::BuildMaps() {
  BuildMap(_colorTilePools, _dicColorTilePools);
  BuildMap(_slotPools, _dicSlotTilePools);
  BuildMap(_blockerPools, _dicBlockerPools);
  BuildMap(_collectiblePools, _dicCollectiblePools);
}

void KindPools::InitializeKinds() {
  InitializeAll(_colorTilePools);
  InitializeAll(_slotPools);
  InitializeAll(_blockerPools);
  InitializeAll(_collectiblePools);
}

fw::scene::GameObject* KindPools::TakeColor(ColorTileType type) {
  return Lookup(_dicColorTilePools, type, std::string("fruit") + suffix_)->GetObject();
}

fw::scene::GameObject* KindPools::TakeSlot(SlotType type) {
  // Searches the map directly because Lookup would throw for a kind without a pool, which is a
  // normal case for slots.
  auto it = _dicSlotTilePools.find(type);
  if (it == _dicSlotTilePools.end() || !it->second) return nullptr;
  return it->second->GetObject();
}

fw::scene::GameObject* KindPools::TakeBlocker(BlockerType type) {
  return Lookup(_dicBlockerPools, type, std::string("blocker") + suffix_)->GetObject();
}

fw::scene::GameObject* KindPools::TakeCollectible(CollectibleType type) {
  return Lookup(_dicCollectiblePools, type, std::string("collectible") + suffix_)->GetObject();
}

void KindPools::CollectOne(ObjectPool* pool, std::vector<ObjectPool*>& out) {
  // Keeps the order of first appearance: pools listed as A, B, A come out as A, B.
  if (pool && std::find(out.begin(), out.end(), pool) == out.end()) out.push_back(pool);
}

void KindPools::CollectKinds(std::vector<ObjectPool*>& out) const {
  for (const auto& item : _colorTilePools) CollectOne(item.pool, out);
  for (const auto& item : _slotPools) CollectOne(item.pool, out);
  for (const auto& item : _blockerPools) CollectOne(item.pool, out);
  for (const auto& item : _collectiblePools) CollectOne(item.pool, out);
}

}  // namespace game
