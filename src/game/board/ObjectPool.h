// A pool of views of one kind. Taking a view activates it (its entity is
// made); returning it deactivates it (its entity is destroyed). Views are
// never made or destroyed during play once the pool is warm.
#pragma once
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace game {

class ObjectPool;

// Marks a view as made by a pool and names its owner.
class PooledObject : public fw::scene::ComponentT<PooledObject> {
 public:
  ObjectPool* Pool = nullptr;
};

class ObjectPool : public fw::scene::ComponentT<ObjectPool> {
 public:
  ObjectPool() = default;
  ObjectPool(const fw::scene::GameObject* templ, int initialSize) : Template(templ), InitialSize(initialSize) {}

  void Initialize();
  fw::scene::GameObject* GetObject();
  void ReturnObject(fw::scene::GameObject* view);
  void Reset();
  fw::scene::GameObject* CreateInstance();

  size_t InactiveCount() const { return instances.size(); }
  size_t MadeCount() const { return made; }
  size_t ActiveCount() const;

  const fw::scene::GameObject* Template = nullptr;  // owned by the template library
  int InitialSize = 0;

 private:
  std::vector<fw::scene::GameObject*> instances;  // a stack of inactive views
  std::vector<fw::scene::GameObject*> objectsToReturn;
  size_t made = 0;
};

// Returns its view to its pool Delay seconds after it was taken.
class AutoKillPooled : public fw::scene::ComponentT<AutoKillPooled> {
 public:
  AutoKillPooled() = default;
  explicit AutoKillPooled(float delay) : Delay(delay) {}
  void Start() override;
  void OnEnable() override { accTime = 0; }
  void Update(float dt) override;

  float Delay = 2.f;
  PooledObject* pooledObject = nullptr;
  float accTime = 0;
};

}  // namespace game
