/*
 * Builds a notice with one label and two ways out, of which only the close button calls OnClose
 * itself. SetText does nothing while the label is null, as before Build.
 */
#include "game/screens/AlertPopup.h"

namespace game {

void AlertPopup::Build() {
  fw::ui::Widget* p = MakePanel({440, 320}, "Notice");
  textLabel = AddText(*p, "", {0, -30}, {380, 120}, 30);
  AddButton(*p, "OK", {0, 90}, {200, 84}, "button_green", [this] { OnButtonPressed(); });
  AddCloseButton([this] { OnCloseButtonPressed(); });
}

void AlertPopup::SetText(const std::string& text) {
  if (textLabel) textLabel->text = text;
}

void AlertPopup::OnButtonPressed() {
  OnCloseDialog();
  Click();
}

void AlertPopup::OnCloseButtonPressed() {
  if (OnClose) OnClose();
  ClickCloseDialog();
}

}  // namespace game
