// A question with a title: "Yes" runs the accept action (which usually
// leaves the screen, so the popup does not close itself); "No" and the
// close button close it.
#pragma once
#include <functional>
#include <string>

#include "game/screens/Popup.h"

namespace game {

class ConfirmationPopup : public Popup {
 public:
  ConfirmationPopup() : Popup("ConfirmationPopup") {}
  static constexpr const char* Path = "Popups/ConfirmationPopup";

  void SetInfo(const std::string& primary, const std::string& secondary, std::function<void()> onAccept);
  void OnAcceptButtonPressed();
  std::string Title() const { return ribbonText ? ribbonText->text : ""; }
  std::string Message() const { return secondaryText_ ? secondaryText_->text : ""; }

 protected:
  void Build() override;

 private:
  fw::ui::Text* secondaryText_ = nullptr;
  std::function<void()> onAccept_;
};

}  // namespace game
