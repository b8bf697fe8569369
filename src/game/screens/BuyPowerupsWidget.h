// The bottom bar of the in-level interface: one round button per powerup
// (crusher, bomb, swap, colour bomb, in PowerupType order) showing what the
// powerup controller's bar holds: the locked back without a picture, the
// stock in a count bubble or the "get more" badge, and grey while another
// powerup is armed. A tap goes to PowerupController::OnButtonPressed.
#pragma once
#include <array>

#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "game/model/Enums.h"
#include "game/screens/HudWidgets.h"

namespace game {

class PowerupController;

class BuyPowerupsWidget {
 public:
  static constexpr int Count = 4;
  struct ButtonView {
    fw::ui::Button* button = nullptr;
    fw::ui::Image* picture = nullptr;
    fw::ui::Image* bubble = nullptr;
    fw::ui::Image* more = nullptr;
    hud::Label amount;
  };

  // Builds the bar under `parent` (a widget anchored to the bottom edge).
  BuyPowerupsWidget(fw::ui::Widget& parent, const fw::render::Renderer& r, fw::render::FontId font,
                    PowerupController* controller);
  // Copies the controller's bar state into the buttons.
  void Sync();

  const ButtonView& Button(PowerupType type) const { return buttons_[static_cast<size_t>(type)]; }
  int Taps() const { return taps_; }

 private:
  PowerupController* controller_;
  fw::render::SpriteId bg_, locked_;
  std::array<ButtonView, Count> buttons_;
  int taps_ = 0;
};

}  // namespace game
