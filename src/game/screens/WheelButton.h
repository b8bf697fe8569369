// The lucky wheel's entry button.
#pragma once
#include "engine/ui/button.h"

namespace game {

class GameApp;

class WheelButton : public fw::ui::Button {
 public:
  explicit WheelButton(GameApp& app);
  void OnWheelButton();

 private:
  GameApp& app_;
};

}  // namespace game
