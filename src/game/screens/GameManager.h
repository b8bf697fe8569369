// The one place that opens and closes popups and changes scenes.
//
// Popups are opened by resource path ("Popups/WinPopup"); the first show
// in a scene makes the popup through the factory registered for that path,
// later shows reuse it. Any number may be open; the newest is on top.
//
// A scene change fades the loading overlay in, forgets the old scene's
// popups, waits a frame and 0.2 s, makes the new screen (whose Start runs
// in its first frame) and fades the overlay out.
#pragma once
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/screens/BaseScreen.h"
#include "game/screens/LoadingManager.h"
#include "game/screens/Popup.h"

namespace game {

class GameApp;

class GameManager {
 public:
  GameManager(GameApp& app, LoadingManager& loading);
  ~GameManager();

  template <class T>
  T* OnShowDialog(const std::string& path, std::any data = {}, std::function<void()> callback = {}) {
    return dynamic_cast<T*>(ShowDialog(path, std::move(data), std::move(callback), true));
  }
  // Untyped form; null when the path has no popup.
  Popup* ShowDialog(const std::string& path, std::any data = {}, std::function<void()> callback = {},
                    bool typed = false);
  void OnHideDialog(Popup* dialog);
  template <class T>
  void CloseDialog() {
    if (T* d = GetDialog<T>()) OnHideDialog(d);
  }
  template <class T>
  T* GetDialog() const {
    for (Popup* p : popups)
      if (auto* t = dynamic_cast<T*>(p)) return t;
    return nullptr;
  }
  template <class T>
  bool IsDialog() const {
    return GetDialog<T>() != nullptr;
  }
  // Closes every listed popup as if its close action ran.
  void CloseAllDialog();
  const std::vector<Popup*>& Popups() const { return popups; }
  // The popup made for `path` in this scene (open or not), or null.
  Popup* Cached(const std::string& path) const;

  void OnLoadScene(const std::string& sceneName, std::function<void()> callback = {});
  void setBaseScene(BaseScreen* screen) { scene_ = screen; }
  BaseScreen* GetScene() const { return scene_; }
  std::string GetCurrentScene() const;
  bool ChangingScene() const { return phase_ != Phase::Idle; }
  int AddOnChangingScene(std::function<void()> f);
  void RemoveOnChangingScene(int id);

  // Makes the first screen at once, without the overlay (the launch).
  void LoadFirstScene(const std::string& sceneName);
  // The screen being shown (may not have started yet).
  BaseScreen* Current() const { return current_.get(); }
  // Once per frame: starts a new screen, advances a scene change.
  void Update(float dt);

  // Told when a screen starts, a popup opens, a popup's hide ends.
  std::function<void(const std::string&)> onSceneStarted;
  std::function<void(const std::string&)> onPopupShown;
  std::function<void(const std::string&)> onPopupClosed;
  void NotifyClosed(Popup* p);

 private:
  enum class Phase { Idle, FadingIn, WaitFrame, Waiting, FadingOut };
  std::unique_ptr<BaseScreen> MakeScreen(const std::string& name);
  void FinishLoad();

  GameApp& app_;
  LoadingManager& loading_;
  std::vector<Popup*> popups;
  std::map<std::string, Popup*> tempDialog;
  BaseScreen* scene_ = nullptr;
  std::unique_ptr<BaseScreen> current_;
  Phase phase_ = Phase::Idle;
  std::string nextScene_;
  std::function<void()> sceneCallback_;
  std::vector<std::pair<int, std::function<void()>>> onChangingScene_;
  int nextListener_ = 1;
  float waitLeft_ = 0;
};

}  // namespace game
