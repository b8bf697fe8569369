/*
 * Drives the loading overlay, which has a canvas of its own and fades by a tween on the alpha of
 * its root group. LoadScene starts each fade, and the group's active flag decides whether
 * HandlePointer and Draw do anything. ProgressLoading only changes the bar and its text, apart
 * from the fade.
 */
#include "game/screens/LoadingManager.h"

#include <string>

namespace game {

LoadingManager::LoadingManager(fw::tween::TweenManager& tweens, const fw::render::Renderer& r, fw::render::FontId font)
    : tweens_(tweens), canvas_({540, 960}, fw::ui::FitMode::Expand) {
  canLoadingScene_ = canvas_.Root().AddChild<fw::ui::CanvasGroup>("Loading");
  canLoadingScene_->active = false;
  canLoadingScene_->alpha = 0;
  auto* back = canLoadingScene_->AddChild<fw::ui::Image>("Backdrop");
  // The negative margin carries the backdrop beyond the canvas edges; as a raycast target it
  // catches presses that miss the panel.
  back->Stretch(-400);
  back->color = {0.36f, 0.2f, 0.55f, 1};
  back->raycastTarget = true;
  panelLoading_ = canLoadingScene_->AddChild<fw::ui::Widget>("Panel");
  panelLoading_->size = {320, 120};
  auto* track = panelLoading_->AddChild<fw::ui::Image>("Track");
  track->SetSprite(r, "bar_bg");
  track->slice = {18, 18, 18, 18};
  track->size = {300, 36};
  track->position = {0, 30};
  imgProgress_ = track->AddChild<fw::ui::Image>("Progress");
  imgProgress_->SetSprite(r, "bar_fill");
  imgProgress_->slice = {18, 18, 18, 18};
  imgProgress_->Stretch(0);
  imgProgress_->fillMethod = fw::render::FillMethod::Horizontal;
  imgProgress_->SetFillAmount(0.1f);
  txtProgress_ = panelLoading_->AddChild<fw::ui::Text>("Percent");
  txtProgress_->font = font;
  txtProgress_->fontSize = 30;
  txtProgress_->color = {1, 1, 1, 1};
  txtProgress_->size = {300, 40};
  txtProgress_->position = {0, -24};
}

// The tween's callbacks hold this object, so they must not outlive it.
LoadingManager::~LoadingManager() { tweens_.KillTarget(this); }

void LoadingManager::LoadScene(bool isShow, std::function<void()> callback) {
  canLoadingScene_->active = true;
  txtProgress_->text.clear();
  // Ends a fade still running, so two never write the alpha together. The new one starts from the
  // present alpha: fading out from 0.6 passes 0.3 halfway, without a jump.
  tweens_.KillTarget(this);
  const float from = canLoadingScene_->alpha, to = isShow ? 1.f : 0.f;
  fw::tween::Handle h = tweens_.To(
      this, [this, from, to](float v) { canLoadingScene_->alpha = from + (to - from) * v; }, 0.5f,
      fw::tween::Ease::Linear);
  tweens_.OnComplete(h, [this, isShow, callback] {
    if (!isShow) {
      canLoadingScene_->active = false;
      imgProgress_->SetFillAmount(0.1f);
    }
    // Called last, so a callback that starts a new fade does not have its overlay hidden again by
    // the lines above.
    if (callback) callback();
  });
}

void LoadingManager::ShowLoading(bool isShow) { panelLoading_->active = isShow; }

void LoadingManager::ProgressLoading(float progress) {
  // Written as a negation so that NaN is refused too. The percentage is cut, not rounded: 0.456
  // shows 45%.
  if (!(progress > 0.05f)) return;
  imgProgress_->SetFillAmount(progress);
  txtProgress_->text = std::to_string(static_cast<int>(progress * 100)) + "%";
}

void LoadingManager::HandlePointer(fw::input::PointerInput& input) {
  if (Visible()) canvas_.HandlePointer(input);
}

void LoadingManager::Draw(fw::render::Renderer& r) {
  if (!Visible()) return;
  canvas_.Update(0);
  canvas_.Draw(r, 100);
}

}  // namespace game
