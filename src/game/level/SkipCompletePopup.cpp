/*
 * Puts an invisible full-screen button behind a visible strip, both wired to one handler. The
 * first tap slides the strip off to the right; when the slide ends, the parent GameScreen is told
 * to skip and the popup closes.
 */
#include "game/level/SkipCompletePopup.h"

#include "game/level/GameScreen.h"
#include "game/screens/GameApp.h"

namespace game {

void SkipCompletePopup::Build() {
  // The award plays on under it: no dim, but the whole screen is the button.
  dim->color = {0, 0, 0, 0};
  auto* strip = AddChild<fw::ui::Widget>("Strip");
  strip->SetAnchor({0.5f, 1});
  strip->size = {420, 110};
  strip->position = {0, -170};
  panel = strip;
  auto* b = AddButton(
      *strip, "Tap to skip", {0, 0}, {340, 96}, "button_blue", [this] { OnClickSkip(); }, 36);
  (void)b;
  auto* whole = AddChild<fw::ui::Button>("Tap to skip area");
  whole->Stretch(-400);
  whole->color = {0, 0, 0, 0};
  whole->onClick = [this] { OnClickSkip(); };
  whole->SetAsLastSibling();
  // Order matters: the area goes on top of its siblings first, then the strip above the area.
  strip->SetAsLastSibling();
}

void SkipCompletePopup::OnShow(std::any showData, std::function<void()> callback) {
  Popup::OnShow(showData, std::move(callback));
  onSkip = false;
  // The last showing's slide left the strip at x = 3000.
  panel->position = {0, -170};
}

// onSkip lets one tap through per showing, so further taps during the slide can't start a second
// one.
void SkipCompletePopup::OnClickSkip() {
  if (onSkip || !IsOpen()) return;
  onSkip = true;
  fw::ui::Widget* p = panel;
  const float x0 = p->position.x;
  fw::tween::TweenManager& t = App().UiTweens();
  fw::tween::Handle h = t.To(
      this, [p, x0](float v) { p->position.x = x0 + (3000 - x0) * v; }, 0.8f, fw::tween::Ease::InBack);
  t.OnComplete(h, [this] {
    if (auto* s = dynamic_cast<GameScreen*>(ParentScreen())) s->OnSkipCompleteGame();
    OnCloseDialog();
  });
  Click();
}

}  // namespace game
