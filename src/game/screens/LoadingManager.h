// The loading overlay drawn over everything during a scene change: fades
// in and out over 0.5 s, shows the load's progress, and takes every press
// while it is visible.
#pragma once
#include <functional>

#include "engine/input/pointer.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

class LoadingManager {
 public:
  LoadingManager(fw::tween::TweenManager& tweens, const fw::render::Renderer& r, fw::render::FontId font);
  ~LoadingManager();

  // Fades the overlay in (true) or out over 0.5 s, then calls `callback`.
  void LoadScene(bool isShow, std::function<void()> callback);
  void ShowLoading(bool isShow);
  // Ignored at 0.05 and below; otherwise fill and "N%".
  void ProgressLoading(float progress);

  bool Visible() const { return canLoadingScene_->active; }
  float Alpha() const { return canLoadingScene_->alpha; }
  float Fill() const { return imgProgress_->FillAmount(); }
  std::string ProgressText() const { return txtProgress_->text; }

  void Resize(int w, int h) { canvas_.Resize(w, h); }
  void HandlePointer(fw::input::PointerInput& input);
  void Draw(fw::render::Renderer& r);

 private:
  fw::tween::TweenManager& tweens_;
  fw::ui::Canvas canvas_;
  fw::ui::CanvasGroup* canLoadingScene_ = nullptr;
  fw::ui::Widget* panelLoading_ = nullptr;
  fw::ui::Image* imgProgress_ = nullptr;
  fw::ui::Text* txtProgress_ = nullptr;
};

}  // namespace game
