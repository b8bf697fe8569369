// The entity world: entities with plain-data components of any type.
#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/ecs/component_pool.h"
#include "engine/ecs/entity.h"
#include "engine/ecs/query.h"

namespace fw::ecs {

class MissingComponent : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class World {
 public:
  World() = default;
  World(const World& other);  // deep copy: snapshots for lookahead
  World& operator=(const World& other);
  World(World&&) = default;
  World& operator=(World&&) = default;

  Entity Create();
  // Creates an entity with default-constructed components (an archetype).
  template <class... Ts>
  Entity CreateWith() {
    Entity e = Create();
    (Add<Ts>(e, Ts{}), ...);
    return e;
  }
  // Creates an entity holding the given component values.
  template <class... Ts>
  Entity CreateFrom(Ts... values) {
    Entity e = Create();
    (Add<Ts>(e, std::move(values)), ...);
    return e;
  }
  void Destroy(Entity e);
  bool Exists(Entity e) const { return !e.IsNull() && e.Index < versions_.size() && versions_[e.Index] == e.Version; }
  void Clear();  // destroys every entity
  size_t Count() const { return alive_; }

  template <class T>
  T& Add(Entity e, T value = T{}) {
    Check(e, "Add");
    return PoolOf<T>().Put(e.Index, std::move(value));
  }
  // Set replaces the value; like Add it creates the component when missing.
  template <class T>
  T& Set(Entity e, T value) {
    return Add<T>(e, std::move(value));
  }
  template <class T>
  bool Has(Entity e) const {
    if (!Exists(e)) return false;
    const PoolBase* p = FindPool(ComponentIdOf<T>());
    return p && p->Contains(e.Index);
  }
  template <class T>
  T* TryGet(Entity e) {
    if (!Exists(e)) return nullptr;
    auto* p = static_cast<Pool<T>*>(FindPool(ComponentIdOf<T>()));
    return p ? p->Find(e.Index) : nullptr;
  }
  template <class T>
  T& Get(Entity e) {
    if (T* v = TryGet<T>(e)) return *v;
    throw MissingComponent(std::string("entity has no ") + typeid(T).name());
  }
  template <class T>
  void Remove(Entity e) {
    if (!Exists(e)) return;
    if (PoolBase* p = FindPool(ComponentIdOf<T>())) p->Remove(e.Index);
  }

  bool Matches(Entity e, const QueryDesc& q) const;
  // True when some live entity matches: gates systems without the always-update mark.
  bool Any(const QueryDesc& q) const;
  // Live entities matching, in storage order of the rarest required component.
  std::vector<Entity> Entities(const QueryDesc& q) const;

  // Calls fn(Entity, Req&...) for every entity with Req... and none of Exc....
  // The match list is taken first, so fn may create, destroy or change entities;
  // an entity destroyed or changed so it no longer matches is skipped.
  template <class... Req, class... Exc, class Fn>
  void ForEach(With<Req...> with, Without<Exc...> without, Fn&& fn) {
    QueryDesc q = MakeQuery(with, without);
    for (Entity e : Entities(q)) {
      if (!Matches(e, q)) continue;
      fn(e, Get<Req>(e)...);
    }
  }
  template <class... Req, class Fn>
  void ForEach(With<Req...> with, Fn&& fn) {
    ForEach(with, Without<>{}, std::forward<Fn>(fn));
  }
  template <class T>
  size_t CountWith() const {
    const PoolBase* p = FindPool(ComponentIdOf<T>());
    return p ? p->Size() : 0;
  }
  Entity EntityAt(uint32_t index) const { return {index, versions_[index]}; }

 private:
  void Check(Entity e, const char* op) const;
  PoolBase* FindPool(ComponentId id) const { return id < pools_.size() ? pools_[id].get() : nullptr; }
  template <class T>
  Pool<T>& PoolOf() {
    ComponentId id = ComponentIdOf<T>();
    if (id >= pools_.size()) pools_.resize(id + 1);
    if (!pools_[id]) pools_[id] = std::make_unique<Pool<T>>();
    return static_cast<Pool<T>&>(*pools_[id]);
  }

  std::vector<uint32_t> versions_;  // per slot; odd/even not used, only equality
  std::vector<bool> live_;
  std::vector<uint32_t> free_;
  std::vector<std::unique_ptr<PoolBase>> pools_;
  size_t alive_ = 0;
};

}  // namespace fw::ecs
