// The fan-page button: shown only once a document with a good https link
// came from the network; pressing it opens that link.
#pragma once
#include "engine/ui/button.h"
#include "game/services/FanpageLink.h"

namespace game {

class GameApp;

class FanpageButton : public fw::ui::Widget {
 public:
  FanpageButton(GameApp& app, const FanpageLink& link);
  void Update(float dt) override;
  void OnClickFanpage();
  bool Showing() const { return button->active; }

  fw::ui::Button* button = nullptr;

 private:
  GameApp& app_;
  const FanpageLink& link_;
};

}  // namespace game
