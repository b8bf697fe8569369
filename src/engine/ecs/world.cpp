/*
 * Keeps entities as slot numbers with a version each, and their components in pools indexed by
 * component id. Create and Destroy move slots between live and free and raise the version, which
 * is what makes old handles fail Exists. Queries walk the smallest required pool and test each
 * candidate with Matches, so their cost follows the rarest component rather than the entity count.
 */
#include "engine/ecs/world.h"

#include <algorithm>

namespace fw::ecs {

World::World(const World& other) { *this = other; }

World& World::operator=(const World& other) {
  if (this == &other) return *this;
  versions_ = other.versions_;
  live_ = other.live_;
  free_ = other.free_;
  alive_ = other.alive_;
  pools_.clear();
  pools_.resize(other.pools_.size());
  // Pools keep their position because it is the component id; ids without a pool stay null.
  for (size_t i = 0; i < other.pools_.size(); ++i)
    if (other.pools_[i]) pools_[i] = other.pools_[i]->Clone();
  return *this;
}

Entity World::Create() {
  uint32_t index;
  if (!free_.empty()) {
    // The slot freed last is reused first. A new slot's first handle has version 1; destroying it
    // makes the slot 2, and reuse hands out 3.
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<uint32_t>(versions_.size());
    versions_.push_back(0);
    live_.push_back(false);
  }
  // Versions only grow, so a handle to a destroyed entity never matches again.
  ++versions_[index];
  // Zero marks the null entity, so a wrapped counter skips it.
  if (versions_[index] == 0) versions_[index] = 1;
  live_[index] = true;
  ++alive_;
  return {index, versions_[index]};
}

void World::Destroy(Entity e) {
  if (!Exists(e)) return;
  for (auto& p : pools_)
    if (p) p->Remove(e.Index);
  ++versions_[e.Index];
  if (versions_[e.Index] == 0) versions_[e.Index] = 1;
  live_[e.Index] = false;
  free_.push_back(e.Index);
  --alive_;
}

// Goes through Destroy rather than emptying the vectors: the versions survive, so handles from
// before the clear stay invalid.
void World::Clear() {
  for (uint32_t i = 0; i < versions_.size(); ++i)
    if (live_[i]) Destroy({i, versions_[i]});
}

void World::Check(Entity e, const char* op) const {
  if (!Exists(e)) throw std::invalid_argument(std::string(op) + ": entity does not exist");
}

bool World::Matches(Entity e, const QueryDesc& q) const {
  if (!Exists(e)) return false;
  for (ComponentId id : q.all) {
    const PoolBase* p = FindPool(id);
    if (!p || !p->Contains(e.Index)) return false;
  }
  // An excluded component that has no pool can't be on the entity, so it passes.
  for (ComponentId id : q.none) {
    const PoolBase* p = FindPool(id);
    if (p && p->Contains(e.Index)) return false;
  }
  return true;
}

namespace {
// A null result has two meanings, told apart by `empty`: true when some required component has no
// holders, so nothing can match; false when the query requires no component and every slot must be
// scanned.
const PoolBase* Rarest(const std::vector<std::unique_ptr<PoolBase>>& pools, const QueryDesc& q, bool& empty) {
  const PoolBase* best = nullptr;
  empty = false;
  for (ComponentId id : q.all) {
    const PoolBase* p = id < pools.size() ? pools[id].get() : nullptr;
    if (!p || p->Size() == 0) {
      empty = true;
      return nullptr;
    }
    if (!best || p->Size() < best->Size()) best = p;
  }
  return best;
}
}  // namespace

bool World::Any(const QueryDesc& q) const {
  bool empty;
  const PoolBase* base = Rarest(pools_, q, empty);
  if (empty) return false;
  if (!base) {
    for (uint32_t i = 0; i < versions_.size(); ++i)
      if (live_[i] && Matches({i, versions_[i]}, q)) return true;
    return false;
  }
  for (uint32_t idx : base->Indices())
    if (Matches({idx, versions_[idx]}, q)) return true;
  return false;
}

std::vector<Entity> World::Entities(const QueryDesc& q) const {
  std::vector<Entity> out;
  bool empty;
  const PoolBase* base = Rarest(pools_, q, empty);
  if (empty) return out;
  if (!base) {
    for (uint32_t i = 0; i < versions_.size(); ++i)
      if (live_[i] && Matches({i, versions_[i]}, q)) out.push_back({i, versions_[i]});
    return out;
  }
  // The smallest pool's size is an upper limit on the matches.
  out.reserve(base->Size());
  for (uint32_t idx : base->Indices()) {
    Entity e{idx, versions_[idx]};
    if (Matches(e, q)) out.push_back(e);
  }
  return out;
}

}  // namespace fw::ecs
