// A message with one button ("OK") and a close button.
#pragma once
#include <functional>
#include <string>

#include "game/screens/Popup.h"

namespace game {

class AlertPopup : public Popup {
 public:
  AlertPopup() : Popup("AlertPopup") {}
  static constexpr const char* Path = "Popups/AlertPopup";

  void SetText(const std::string& text);
  std::string Text() const { return textLabel ? textLabel->text : ""; }
  void OnButtonPressed();
  void OnCloseButtonPressed();

  fw::ui::Text* textLabel = nullptr;
  std::function<void()> OnClose;

 protected:
  void Build() override;
};

}  // namespace game
