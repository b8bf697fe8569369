// The controller of one scene ("Home", "Level", "Game"): its interface
// canvas, with the popup layer (rectCanvas) on top. The GameManager owns the
// current screen; Start runs in the screen's first frame.
#pragma once
#include <string>
#include <vector>

#include "engine/input/keys.h"
#include "engine/input/pointer.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"

namespace game {

class GameApp;

class BaseScreen {
 public:
  BaseScreen(GameApp& app, std::string sceneName);
  virtual ~BaseScreen();
  BaseScreen(const BaseScreen&) = delete;
  BaseScreen& operator=(const BaseScreen&) = delete;

  const std::string& SceneName() const { return sceneName_; }
  GameApp& App() const { return app_; }
  // Where popups are placed (above everything else of the screen).
  fw::ui::Widget& rectCanvas() { return *popupLayer_; }
  fw::ui::Canvas& UiCanvas() { return canvas_; }

  // First frame: registers the screen with the manager. Overrides call it first.
  virtual void Start();
  bool Started() const { return started_; }
  // Before the scene is left.
  virtual void OnClear() {}

  // The scene's simulation for one frame: the frame clock, the timers and
  // the delayed calls (the game screen steps its level instead).
  virtual void Simulate(float dt);
  virtual void Update(float dt) { canvas_.Update(dt); }
  // Offers the frame's pointer events: popups first, then the screen.
  virtual void HandlePointer(fw::input::PointerInput& input) { canvas_.HandlePointer(input); }
  virtual void Draw(fw::render::Renderer& r) { canvas_.Draw(r); }
  virtual void Resize(int pixelW, int pixelH) { canvas_.Resize(pixelW, pixelH); }
  // Nothing of the screen's own is moving or due (popups are the manager's).
  virtual bool AtRest() { return true; }
  // Something of the screen moves on its own while it waits (a looping
  // hand): a window keeps drawing, a script does not wait for it.
  virtual bool Animating() { return false; }
  // Seconds until the screen's own picture next changes (0: it is moving
  // now; infinity: it waits for the player), so a window at rest can sleep.
  virtual double NextChangeIn() { return 1e300; }
  // An arrow or page key (the window's keyboard; the driver's `key`).
  virtual void OnKey(fw::input::Key key) { (void)key; }
  // Every canvas with buttons, topmost first (for tests and the driver).
  virtual std::vector<fw::ui::Canvas*> Canvases() { return {&canvas_}; }
  // What the driver prints after a command (besides coins and lives).
  virtual std::string StatusLine() { return ""; }

 protected:
  // Screen content goes under this, below the popup layer.
  fw::ui::Widget& Content() { return *content_; }

 private:
  GameApp& app_;
  std::string sceneName_;
  fw::ui::Canvas canvas_;
  fw::ui::Widget* content_ = nullptr;
  fw::ui::Widget* popupLayer_ = nullptr;
  bool started_ = false;
};

}  // namespace game
