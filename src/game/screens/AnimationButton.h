// A button that plays its animator's "Pressed" state when pressed; its
// animator rests disabled until the first press.
#pragma once
#include "engine/ui/button.h"

namespace game {

class AnimationButton : public fw::ui::Button {
 public:
  explicit AnimationButton(std::string name = "AnimationButton") : Button(std::move(name)) {
    // A short pop that settles back.
    fw::ui::Animator pop;
    pop.AddState({"Idle", {}, {}, true, ""});
    pop.AddState({"Pressed", {{{0, 1}, {0.08f, 1.18f}, {0.24f, 1}}, true}, {}, false, "Idle"});
    AddAnimator(std::move(pop)).enabled = false;
  }

  void OnPressButton() {
    if (fw::ui::Animator* anim = GetAnimator()) {
      anim->enabled = true;
      anim->SetTrigger("Pressed");
    }
  }

  void OnPointerUp(fw::Vec2 p, bool inside) override {
    if (inside && IsInteractable()) OnPressButton();
    Button::OnPointerUp(p, inside);
  }
};

}  // namespace game
