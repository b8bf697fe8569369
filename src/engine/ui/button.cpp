#include "engine/ui/button.h"

#include <algorithm>

namespace fw::ui {
namespace {
constexpr float kFeedbackTime = 0.06f;  // seconds to settle the press scale
}

void Button::Update(float dt) {
  float target = IsPressed() && IsInteractable() ? pressedScale : 1.f;
  float k = std::clamp(dt / kFeedbackTime, 0.f, 1.f);
  feedback_ += (target - feedback_) * k;
  Image::Update(dt);
}

void Button::OnPointerDown(Vec2) {
  held_ = true;
  inside_ = true;
}

void Button::OnPointerMove(Vec2 p) {
  if (held_) inside_ = CanvasRect().Contains(p);
}

void Button::OnPointerUp(Vec2, bool inside) {
  bool click = held_ && inside && IsInteractable();
  held_ = false;
  inside_ = false;
  if (!click || !onClick) return;
  // The handler may close or destroy this button: keep our own copy and
  // touch nothing of `this` afterwards.
  auto handler = onClick;
  handler();
}

}  // namespace fw::ui
