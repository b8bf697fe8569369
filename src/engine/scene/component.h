// Behaviour attached to a scene object, with the usual lifecycle hooks.
#pragma once
#include <memory>

#include <atomic>
#include <cstdint>

namespace fw::scene {

class GameObject;

namespace detail {
inline uint32_t NextComponentType() {
  static std::atomic<uint32_t> next{1};  // bot threads meet new classes at once
  return next++;
}
}  // namespace detail
// A small id per component class, so finding a component by its exact
// class needs no dynamic cast.
template <class T>
uint32_t ComponentTypeOf() {
  static const uint32_t id = detail::NextComponentType();
  return id;
}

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
  // False for components with no Start or Update of their own (set when
  // added), so the frame skips the many that only hold data.
  bool ticks = true;
  uint32_t typeId = 0;  // ComponentTypeOf of the concrete class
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
