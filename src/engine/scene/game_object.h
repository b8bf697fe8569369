// A scene object: name, active flag, parent and children, transform and
// components. Parents own their children.
#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace fw::scene {

struct Transform {
  Vec3 position;        // local, relative to the parent
  float rotation = 0;   // degrees about z
  Vec3 scale{1, 1, 1};  // local
};

class GameObject {
 public:
  explicit GameObject(std::string name = "GameObject") : name(std::move(name)) {}
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  std::string name;
  Transform transform;
  int layer = 0;  // free for the game (drawing order groups, hit layers)

  // Deep copy of this object, its components and children, not yet parented.
  std::unique_ptr<GameObject> Clone() const;

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    c->typeId = ComponentTypeOf<T>();
    c->ticks = !std::is_same_v<decltype(&T::Update), void (Component::*)(float)> ||
               !std::is_same_v<decltype(&T::Start), void (Component::*)()>;
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    // The exact class first (the common case, and cheap); then anything
    // derived from T, such as an interface.
    if constexpr (std::is_base_of_v<Component, T>) {
      const uint32_t id = ComponentTypeOf<T>();
      for (auto& c : components_)
        if (c->typeId == id) return static_cast<T*>(c.get());
    }
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren() const {
    if (T* t = GetComponent<T>()) return t;
    for (auto& ch : children_)
      if (T* t = ch->GetComponentInChildren<T>()) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out) const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto& ch : children_) ch->GetComponentsInChildren<T>(out);
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // Active flags: self and in hierarchy; hooks fire on hierarchy changes.
  void SetActive(bool value);
  bool ActiveSelf() const { return activeSelf_; }
  // Objects outside a scene (templates) are never active in hierarchy, so
  // their components' hooks never run.
  bool ActiveInHierarchy() const { return activeSelf_ && (parent_ ? parent_->ActiveInHierarchy() : sceneRoot_); }
  void MarkSceneRoot() { sceneRoot_ = true; }

  GameObject* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
  // Moves this object under newParent (nullptr is not allowed: use a scene root).
  void SetParent(GameObject* newParent, bool keepWorldPosition = true);
  GameObject* AddChild(std::unique_ptr<GameObject> child, bool keepWorldPosition = false);
  std::unique_ptr<GameObject> DetachChild(GameObject* child);
  GameObject* Find(const std::string& childName) const;  // direct or nested child
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }

  Vec3 WorldPosition() const;
  void SetWorldPosition(Vec3 p);
  Vec3 WorldScale() const;
  float WorldRotation() const;

  // Runs Start (once) and Update on enabled components of active objects.
  void Tick(float dt);
  // Calls Awake on every component of this subtree (after a copy).
  void AwakeAll();

 private:
  void Attach(std::unique_ptr<Component> c);
  void PropagateActive(bool nowActive);
  // Adds n to the ticking-component count of this object and its ancestors.
  void CountTickers(int n);

  bool activeSelf_ = true;
  bool sceneRoot_ = false;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  // Components that tick, on this object and in its whole subtree: the frame
  // walks past objects and subtrees that only hold data (most of a board's).
  int ownTickers_ = 0;
  int tickers_ = 0;
};

}  // namespace fw::scene
