/*
 * Runs two trees side by side, the scene's own and one for kept objects, leaving hooks and
 * ownership to GameObject. Changing scene replaces only the first.
 */
#include "engine/scene/scene.h"

namespace fw::scene {

Scene::Scene(std::string name)
    : name_(std::move(name)),
      root_(std::make_unique<GameObject>("SceneRoot")),
      kept_(std::make_unique<GameObject>("Kept")) {
  root_->MarkSceneRoot();
  kept_->MarkSceneRoot();
}

GameObject* Scene::Create(const std::string& name, GameObject* parent) {
  GameObject* p = parent ? parent : root_.get();
  return p->AddChild(std::make_unique<GameObject>(name));
}

GameObject* Scene::Instantiate(const GameObject& templ, GameObject* parent, bool keepWorldPosition) {
  GameObject* p = parent ? parent : root_.get();
  std::unique_ptr<GameObject> copy = templ.Clone();
  // Wake before parenting: components find their parts before OnEnable runs.
  bool wantActive = copy->ActiveSelf();
  // The copy has no parent yet, so this runs no hooks; the later SetActive fires OnEnable, if the
  // parent is active, after the whole subtree is awake.
  copy->SetActive(false);
  GameObject* raw = p->AddChild(std::move(copy), keepWorldPosition);
  raw->AwakeAll();
  raw->SetActive(wantActive);
  return raw;
}

void Scene::Destroy(GameObject* obj) {
  if (!obj || obj == root_.get() || !obj->Parent()) return;
  obj->SetActive(false);            // disable hooks run while the object is still in the scene
  obj->Parent()->DetachChild(obj);  // the returned owner dies here
}

void Scene::DontDestroyOnLoad(GameObject* obj) {
  // Both roots are marked, so moving between them normally leaves the active state alone and runs
  // no hooks.
  if (obj && obj->Parent() == root_.get()) obj->SetParent(kept_.get(), true);
}

void Scene::LoadNew(const std::string& name) {
  std::unique_ptr<GameObject> old = std::move(root_);
  root_ = std::make_unique<GameObject>("SceneRoot");
  root_->MarkSceneRoot();
  name_ = name;
  // Hooks of the dying objects run here, with the new root and name already in place.
  old.reset();
}

GameObject* Scene::Find(const std::string& name) const {
  if (GameObject* g = root_->Find(name)) return g;
  return kept_->Find(name);
}

void Scene::Update(float dt) {
  kept_->Tick(dt);
  root_->Tick(dt);
}

}  // namespace fw::scene
