// A scene: a named tree of objects under one root. Objects marked to be
// kept survive a scene change; everything else dies with the scene.
#pragma once
#include <memory>
#include <string>

#include "engine/scene/game_object.h"

namespace fw::scene {

class Scene {
 public:
  explicit Scene(std::string name = "Scene");
  const std::string& Name() const { return name_; }
  GameObject& Root() { return *root_; }

  GameObject* Create(const std::string& name, GameObject* parent = nullptr);
  // Copies a template under parent (the scene root when null) and wakes it.
  GameObject* Instantiate(const GameObject& templ, GameObject* parent = nullptr, bool keepWorldPosition = false);
  // Destroys obj and its children now.
  void Destroy(GameObject* obj);
  GameObject* Find(const std::string& name) const;  // scene objects, then kept ones
  void Update(float dt);

  // Keeps obj (a direct child of the root) across LoadNew; kept objects
  // update before the scene's own.
  void DontDestroyOnLoad(GameObject* obj);
  // Replaces every object not kept with an empty scene called name.
  void LoadNew(const std::string& name);

 private:
  std::string name_;
  std::unique_ptr<GameObject> root_;
  std::unique_ptr<GameObject> kept_;
};

}  // namespace fw::scene
