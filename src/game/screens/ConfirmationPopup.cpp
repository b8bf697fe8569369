/*
 * Lays out a reusable yes/no question whose texts and accept action come from SetInfo. The stored
 * action stays until the next SetInfo replaces it.
 */
#include "game/screens/ConfirmationPopup.h"

namespace game {

void ConfirmationPopup::Build() {
  fw::ui::Widget* p = MakePanel({460, 380}, " ");
  secondaryText_ = AddText(*p, "", {0, -30}, {400, 140}, 28);
  AddButton(*p, "Yes", {-100, 110}, {180, 84}, "button_green", [this] { OnAcceptButtonPressed(); });
  AddButton(*p, "No", {100, 110}, {180, 84}, "button_orange", [this] { ClickCloseDialog(); });
  AddCloseButton([this] { ClickCloseDialog(); });
}

void ConfirmationPopup::SetInfo(const std::string& primary, const std::string& secondary,
                                std::function<void()> onAccept) {
  // Texts are skipped while their widgets do not exist, but the accept action is stored
  // regardless.
  if (ribbonText) ribbonText->text = primary;
  if (secondaryText_) secondaryText_->text = secondary;
  onAccept_ = std::move(onAccept);
}

void ConfirmationPopup::OnAcceptButtonPressed() {
  // The popup must still exist when the action returns, because Click follows.
  if (onAccept_) onAccept_();
  Click();
}

}  // namespace game
