/*
 * Keeps one screen alive together with its popups and swaps it for another in steps. The screen's
 * canvas owns the popups, while popups and tempDialog hold bare pointers to them, so both must be
 * emptied before the screen is destroyed. OnLoadScene begins a change, the overlay's callback
 * moves it on to WaitFrame, and Update then drives it through the wait to FinishLoad, which swaps
 * the screens and fades the overlay out.
 */
#include "game/screens/GameManager.h"

#include <algorithm>

#include "engine/base/log.h"
#include "game/screens/GameApp.h"

namespace game {

GameManager::GameManager(GameApp& app, LoadingManager& loading) : app_(app), loading_(loading) {}

GameManager::~GameManager() {
  scene_ = nullptr;
  popups.clear();
  tempDialog.clear();
  current_.reset();
}

Popup* GameManager::Cached(const std::string& path) const {
  auto it = tempDialog.find(path);
  return it == tempDialog.end() ? nullptr : it->second;
}

// A screen set with setBaseScene is preferred to the current one. An OnShow that throws is logged,
// and the popup is still returned, active and listed. The last argument is ignored.
Popup* GameManager::ShowDialog(const std::string& path, std::any data, std::function<void()> callback, bool) {
  BaseScreen* screen = scene_ ? scene_ : current_.get();
  if (!screen) {
    fw::log::Error("GameManager: no screen to show " + path + " on");
    return nullptr;
  }
  Popup* popup = Cached(path);
  if (!popup) {
    const GameApp::PopupFactory* make = app_.FindPopup(path);
    std::unique_ptr<Popup> made = make ? (*make)(app_) : nullptr;
    if (!made) {
      fw::log::Error("CAN NOT LOAD DATA BY PATH: " + path);
      return nullptr;
    }
    popup = made.get();
    screen->rectCanvas().AddChild(std::move(made));
    popup->Bind(app_, path);
    tempDialog[path] = popup;
  }
  popup->active = true;
  popup->scale = {1, 1};
  popup->position = {};
  popup->SetAsLastSibling();
  popups.push_back(popup);  // listed again when already open
  if (onPopupShown) onPopupShown(popup->ShortName());
  try {
    popup->OnShow(std::move(data), std::move(callback));
  } catch (const std::exception& e) {
    fw::log::Error("Popup " + path + " OnShow: " + e.what());
  }
  return popup;
}

// Removes one entry, the oldest: a popup shown twice and hidden once is still listed once. OnHide
// runs even for a popup that is not listed.
void GameManager::OnHideDialog(Popup* dialog) {
  if (!dialog) return;
  auto it = std::find(popups.begin(), popups.end(), dialog);
  if (it != popups.end()) popups.erase(it);
  try {
    dialog->OnHide();
  } catch (const std::exception& e) {
    fw::log::Error("Popup " + dialog->Path() + " OnHide: " + e.what());
  }
}

void GameManager::NotifyClosed(Popup* p) {
  if (onPopupClosed && p) onPopupClosed(p->ShortName());
}

void GameManager::CloseAllDialog() {
  // Works on a copy, because a close that reaches OnHideDialog erases from popups during the loop.
  std::vector<Popup*> listed = popups;
  for (Popup* p : listed) p->OnCloseDialog();
}

std::string GameManager::GetCurrentScene() const { return current_ ? current_->SceneName() : ""; }

int GameManager::AddOnChangingScene(std::function<void()> f) {
  onChangingScene_.emplace_back(nextListener_, std::move(f));
  return nextListener_++;
}

void GameManager::RemoveOnChangingScene(int id) {
  std::erase_if(onChangingScene_, [id](const auto& p) { return p.first == id; });
}

std::unique_ptr<BaseScreen> GameManager::MakeScreen(const std::string& name) {
  const GameApp::ScreenFactory* make = app_.FindScreen(name);
  if (!make) {
    fw::log::Error("GameManager: no scene named \"" + name + "\"");
    return nullptr;
  }
  try {
    return (*make)(app_);
  } catch (const std::exception& e) {
    fw::log::Error("GameManager: scene \"" + name + "\" could not be made: " + e.what());
    return nullptr;
  }
}

void GameManager::LoadFirstScene(const std::string& sceneName) {
  popups.clear();
  tempDialog.clear();
  scene_ = nullptr;
  current_.reset();
  current_ = MakeScreen(sceneName);
}

void GameManager::OnLoadScene(const std::string& sceneName, std::function<void()> callback) {
  if (phase_ != Phase::Idle) {
    // A second change while one runs: the newer target wins.
    nextScene_ = sceneName;
    sceneCallback_ = std::move(callback);
    return;
  }
  phase_ = Phase::FadingIn;
  nextScene_ = sceneName;
  sceneCallback_ = std::move(callback);
  loading_.LoadScene(true, [this] {
    popups.clear();
    tempDialog.clear();
    if (current_) {
      // A throw must not skip the phase change below, or the scene change would stay in FadingIn.
      // The old screen itself lives on until FinishLoad.
      try {
        current_->OnClear();
      } catch (const std::exception& e) {
        fw::log::Error(std::string("OnClear: ") + e.what());
      }
    }
    phase_ = Phase::WaitFrame;
  });
}

void GameManager::FinishLoad() {
  // The old scene goes with its popups; the new one starts next frame.
  scene_ = nullptr;
  current_.reset();
  current_ = MakeScreen(nextScene_);
  // An unknown or failing scene falls back to Home; if Home fails too, current_ stays null.
  if (!current_ && nextScene_ != "Home") current_ = MakeScreen("Home");
  loading_.ProgressLoading(1.0f);
  auto cb = std::move(sceneCallback_);
  sceneCallback_ = nullptr;
  if (cb) cb();
  // Set before the call, so that the check in the callback also holds if the fade ends at once.
  phase_ = Phase::FadingOut;
  loading_.LoadScene(false, [this] {
    if (phase_ == Phase::FadingOut) phase_ = Phase::Idle;
  });
  loading_.ShowLoading(false);
}

void GameManager::Update(float dt) {
  // Runs before the switch, so a screen made by FinishLoad below is started on the next Update.
  if (current_ && !current_->Started()) {
    if (onSceneStarted) onSceneStarted(current_->SceneName());
    current_->Start();
  }
  switch (phase_) {
    case Phase::WaitFrame: {
      // A copy, so that a listener may add or remove listeners while the loop runs.
      auto listeners = onChangingScene_;
      for (auto& [id, f] : listeners)
        if (f) f();
      waitLeft_ = 0.2f;
      phase_ = Phase::Waiting;
      loading_.ShowLoading(true);
      break;
    }
    case Phase::Waiting:
      waitLeft_ -= dt;
      if (waitLeft_ <= 0) FinishLoad();
      break;
    default:
      break;
  }
}

}  // namespace game
