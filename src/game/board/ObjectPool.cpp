/*
 * Lends out cloned views that stay children of the pool's own object for good. Initialize stocks a
 * stack of idle views, GetObject takes the top one or clones another when the stack is empty, and
 * ReturnObject stops the view's tweens and stacks it again. The PooledObject added at cloning ties
 * a view to its pool, which lets a timed view send itself back.
 */
#include "game/board/ObjectPool.h"

#include <algorithm>
#include <stdexcept>

#include "engine/tween/tween.h"

namespace game {

using fw::scene::GameObject;

void ObjectPool::Initialize() {
  for (int i = 0; i < InitialSize; ++i) {
    GameObject* view = CreateInstance();
    view->SetActive(false);
    instances.push_back(view);
  }
}

GameObject* ObjectPool::GetObject() {
  GameObject* view;
  if (!instances.empty()) {
    view = instances.back();
    instances.pop_back();
  } else {
    view = CreateInstance();
    view->SetActive(false);
  }
  view->SetActive(true);
  return view;
}

void ObjectPool::ReturnObject(GameObject* view) {
  if (!view || !view->GetComponent<PooledObject>()) return;
  // A tween still moving the view would move it again once it is taken anew.
  fw::tween::Tweens().KillTarget(view);
  fw::tween::Tweens().KillTarget(&view->transform);
  view->SetActive(false);
  // The search stops a view returned twice from being stacked twice, which would lend it to two
  // takers at once.
  if (std::find(instances.begin(), instances.end(), view) == instances.end()) instances.push_back(view);
}

// Finds the lent views among the children, so takers need not hand them in. They must drop their
// own pointers afterwards, since those views may be lent again.
void ObjectPool::Reset() {
  objectsToReturn.clear();
  for (auto& ch : gameObject->Children())
    if (ch->ActiveSelf() && ch->GetComponent<PooledObject>()) objectsToReturn.push_back(ch.get());
  for (GameObject* v : objectsToReturn) ReturnObject(v);
  objectsToReturn.clear();
}

// Throws without a template, and so does GetObject when it has to clone.
GameObject* ObjectPool::CreateInstance() {
  if (!Template) throw std::runtime_error("pool " + gameObject->name + " has no template");
  std::unique_ptr<GameObject> copy = Template->Clone();
  copy->SetActive(false);
  copy->AddComponent<PooledObject>()->Pool = this;
  GameObject* raw = gameObject->AddChild(std::move(copy), true);
  raw->AwakeAll();
  ++made;
  return raw;
}

size_t ObjectPool::ActiveCount() const {
  size_t n = 0;
  for (auto& ch : gameObject->Children()) n += ch->ActiveSelf() && ch->GetComponent<PooledObject>();
  return n;
}

void AutoKillPooled::Start() { pooledObject = gameObject->GetComponent<PooledObject>(); }

void AutoKillPooled::Update(float dt) {
  accTime += dt;
  if (accTime < Delay) return;
  // Looks again in case the marker was not yet there when Start ran.
  if (!pooledObject) pooledObject = gameObject->GetComponent<PooledObject>();
  if (pooledObject && pooledObject->Pool) pooledObject->Pool->ReturnObject(gameObject);
}

}  // namespace game
