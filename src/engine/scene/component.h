// Behaviour attached to a scene object, with the usual lifecycle hooks.
#pragma once
#include <memory>

namespace fw::scene {

class GameObject;

class Component {
 public:
  virtual ~Component() = default;
  // Called once right after the owning object is made (also for copies),
  // before any other hook; the place to find child parts by name.
  virtual void Awake() {}
  // Called before the first Update of an active object.
  virtual void Start() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Update(float /*dt*/) {}
  virtual void OnDestroy() {}
  virtual std::unique_ptr<Component> Clone() const = 0;

  GameObject* gameObject = nullptr;
  bool started = false;
  bool enabled = true;
};

// Gives a component a copying Clone; derive as `struct Tile : ComponentT<Tile>`.
template <class Derived>
class ComponentT : public Component {
 public:
  std::unique_ptr<Component> Clone() const override {
    auto c = std::make_unique<Derived>(static_cast<const Derived&>(*this));
    c->gameObject = nullptr;
    c->started = false;
    return c;
  }
};

}  // namespace fw::scene
