/*
 * Keeps a tree of objects consistent as it changes: who is active, how many ticking components
 * each subtree holds, and where things sit in the world. Attaching or moving adjusts the ticker
 * counts up the ancestor chain, and Tick reads them to skip subtrees with nothing to update.
 * SetActive, AddChild and SetParent run the enable or disable hooks when the effective active
 * state differs before and after. World transforms are worked out from the parent chain on each
 * call, with nothing cached.
 */
#include "engine/scene/game_object.h"

#include <algorithm>
#include <exception>

#include "engine/base/log.h"
#include "engine/tween/tween.h"

namespace fw::scene {

GameObject::~GameObject() {
  // A dying object must not leave tweens writing into its freed transform.
  tween::Tweens().KillTarget(this, false);
  tween::Tweens().KillTarget(&transform, false);
  for (auto& c : components_) {
    try {
      // Scene::Destroy deactivates the object first, so OnDisable is not repeated here; it does
      // run when a tree dies while still active, as in Scene::LoadNew.
      if (ActiveInHierarchy() && c->enabled) c->OnDisable();
      c->OnDestroy();
    } catch (const std::exception& e) {
      log::Error("Destroy " + name + ": " + e.what());
    }
  }
  // Left to member destruction, components_ would go before children_, being declared later;
  // clearing here keeps this object's components alive while the children's hooks run.
  children_.clear();
}

// Components are pushed directly, not through Attach, so no Awake or OnEnable runs; the caller
// wakes the copy with AwakeAll.
std::unique_ptr<GameObject> GameObject::Clone() const {
  auto copy = std::make_unique<GameObject>(name);
  copy->transform = transform;
  copy->layer = layer;
  copy->activeSelf_ = activeSelf_;
  for (auto& c : components_) {
    auto cc = c->Clone();
    cc->gameObject = copy.get();
    copy->ownTickers_ += cc->ticks ? 1 : 0;
    copy->components_.push_back(std::move(cc));
  }
  for (auto& ch : children_) {
    auto cch = ch->Clone();
    cch->parent_ = copy.get();
    copy->tickers_ += cch->tickers_;
    copy->children_.push_back(std::move(cch));
  }
  // The children's totals are already in: two own tickers and one child with a total of three give
  // 5.
  copy->tickers_ += copy->ownTickers_;
  return copy;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  c->gameObject = this;
  Component* raw = c.get();
  components_.push_back(std::move(c));
  if (raw->ticks) {
    ++ownTickers_;
    CountTickers(1);
  }
  raw->Awake();
  if (ActiveInHierarchy() && raw->enabled) raw->OnEnable();
}

void GameObject::CountTickers(int n) {
  for (GameObject* g = this; g; g = g->parent_) g->tickers_ += n;
}

void GameObject::AwakeAll() {
  for (auto& c : components_) c->Awake();
  for (auto& ch : children_) ch->AwakeAll();
}

void GameObject::PropagateActive(bool nowActive) {
  for (auto& c : components_) {
    if (!c->enabled) continue;
    try {
      if (nowActive)
        c->OnEnable();
      else
        c->OnDisable();
    } catch (const std::exception& e) {
      log::Error(std::string(nowActive ? "OnEnable " : "OnDisable ") + name + ": " + e.what());
    }
  }
  // A child whose own flag is off was inactive before and stays so, hence its subtree gets no
  // hooks.
  for (auto& ch : children_)
    if (ch->activeSelf_) ch->PropagateActive(nowActive);
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  bool parentActive = parent_ ? parent_->ActiveInHierarchy() : sceneRoot_;
  // Set before the hooks run, so they see the new state.
  activeSelf_ = value;
  if (parentActive) PropagateActive(value);
}

GameObject* GameObject::AddChild(std::unique_ptr<GameObject> child, bool keepWorldPosition) {
  // Position and active state must be read before parent_ changes, since both depend on the parent
  // chain.
  Vec3 world = child->WorldPosition();
  bool wasActive = child->ActiveInHierarchy();
  child->parent_ = this;
  GameObject* raw = child.get();
  children_.push_back(std::move(child));
  CountTickers(raw->tickers_);
  if (keepWorldPosition) raw->SetWorldPosition(world);
  bool nowActive = raw->ActiveInHierarchy();
  if (wasActive != nowActive) raw->PropagateActive(nowActive);
  return raw;
}

// Runs no hooks. The caller receives ownership, and dropping the result destroys the object; null
// means child is not a direct child.
std::unique_ptr<GameObject> GameObject::DetachChild(GameObject* child) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](auto& p) { return p.get() == child; });
  if (it == children_.end()) return nullptr;
  std::unique_ptr<GameObject> out = std::move(*it);
  children_.erase(it);
  out->parent_ = nullptr;
  CountTickers(-out->tickers_);
  return out;
}

void GameObject::SetParent(GameObject* newParent, bool keepWorldPosition) {
  if (!newParent || newParent == parent_ || !parent_) return;
  Vec3 world = WorldPosition();
  bool wasActive = ActiveInHierarchy();
  std::unique_ptr<GameObject> self = parent_->DetachChild(this);
  self->parent_ = newParent;
  newParent->children_.push_back(std::move(self));
  newParent->CountTickers(tickers_);
  if (keepWorldPosition) SetWorldPosition(world);
  bool nowActive = ActiveInHierarchy();
  if (wasActive != nowActive) PropagateActive(nowActive);
}

GameObject* GameObject::Find(const std::string& childName) const {
  for (auto& ch : children_)
    if (ch->name == childName) return ch.get();
  for (auto& ch : children_)
    if (GameObject* g = ch->Find(childName)) return g;
  return nullptr;
}

int GameObject::SiblingIndex() const {
  if (!parent_) return 0;
  auto& sib = parent_->children_;
  for (size_t i = 0; i < sib.size(); ++i)
    if (sib[i].get() == this) return static_cast<int>(i);
  return 0;
}

void GameObject::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  int cur = SiblingIndex();
  std::unique_ptr<GameObject> self = std::move(sib[cur]);
  sib.erase(sib.begin() + cur);
  // Clamped after the erase: with four siblings three remain, so 1 << 30 becomes 3, the end.
  index = std::clamp(index, 0, static_cast<int>(sib.size()));
  sib.insert(sib.begin() + index, std::move(self));
}

Vec3 GameObject::WorldScale() const {
  Vec3 s = transform.scale;
  if (parent_) {
    Vec3 p = parent_->WorldScale();
    s = {s.x * p.x, s.y * p.y, s.z * p.z};
  }
  return s;
}

float GameObject::WorldRotation() const { return transform.rotation + (parent_ ? parent_->WorldRotation() : 0.f); }

// Scales, rotates, then offsets by the parent: local (1, 0) under a parent at (10, 0), turned 90
// degrees and scaled by 2, becomes (2, 0), then (0, 2), then (10, 2).
Vec3 GameObject::WorldPosition() const {
  if (!parent_) return transform.position;
  Vec3 ps = parent_->WorldScale();
  float r = parent_->WorldRotation() * 3.14159265f / 180.f;
  Vec3 l{transform.position.x * ps.x, transform.position.y * ps.y, transform.position.z * ps.z};
  Vec3 rot{l.x * std::cos(r) - l.y * std::sin(r), l.x * std::sin(r) + l.y * std::cos(r), l.z};
  return parent_->WorldPosition() + rot;
}

// Undoes those steps in reverse order. An axis on which the parent's scale is zero cannot be
// inverted, so its local coordinate becomes 0.
void GameObject::SetWorldPosition(Vec3 p) {
  if (!parent_) {
    transform.position = p;
    return;
  }
  Vec3 d = p - parent_->WorldPosition();
  float r = -parent_->WorldRotation() * 3.14159265f / 180.f;
  Vec3 rot{d.x * std::cos(r) - d.y * std::sin(r), d.x * std::sin(r) + d.y * std::cos(r), d.z};
  Vec3 ps = parent_->WorldScale();
  auto div = [](float a, float b) { return b == 0 ? 0.f : a / b; };
  transform.position = {div(rot.x, ps.x), div(rot.y, ps.y), div(rot.z, ps.z)};
}

void GameObject::Tick(float dt) {
  if (!activeSelf_) return;
  for (size_t i = 0; ownTickers_ && i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (!c->enabled || !c->ticks) continue;
    try {
      if (!c->started) {
        // Set before the call, so a Start that throws is not retried; Update then begins on the
        // next frame.
        c->started = true;
        c->Start();
      }
      c->Update(dt);
    } catch (const std::exception& e) {
      log::Error("Update " + name + ": " + e.what());
    }
    // A component may deactivate its own object (a pooled effect returning itself).
    if (!activeSelf_) return;
  }
  // By index: an update may add children (the vector may grow); a child
  // removed during the loop makes the loop skip one sibling for a frame.
  for (size_t i = 0; i < children_.size(); ++i)
    if (children_[i]->activeSelf_ && children_[i]->tickers_) children_[i]->Tick(dt);
}

}  // namespace fw::scene
