/*
 * Draws the powerup bar as a plain mirror of the controller's state. The constructor lays out the
 * buttons once, from the parent's size at that moment, and Sync then copies availability, amounts
 * and highlighting into them. Taps go the other way, to the controller; a handler changes no
 * picture itself, so a result becomes visible with the next Sync.
 */
#include "game/screens/BuyPowerupsWidget.h"

#include <exception>

#include "engine/base/log.h"
#include "game/powerups/PowerupBar.h"
#include "game/powerups/PowerupController.h"

namespace game {

using fw::Color;
using fw::Vec2;

namespace {
// The order must match PowerupType, because the index is cast to that type both for the tap
// handlers and in Sync.
const char* const kPictures[BuyPowerupsWidget::Count] = {"crusher", "bomb", "swap", "color_bomb"};
constexpr float kButton = 92;         // button size, canvas units
constexpr float kSpacing = 108;       // between button centres
constexpr float kBubbleScale = 0.4f;  // the bar's bubble sizes are in the original's units
}  // namespace

BuyPowerupsWidget::BuyPowerupsWidget(fw::ui::Widget& parent, const fw::render::Renderer& r, fw::render::FontId font,
                                     PowerupController* controller)
    : controller_(controller), bg_(r.FindSprite("powerup_bg")), locked_(r.FindSprite("powerup_locked")) {
  const Vec2 area = parent.size;
  // The tray is 4 * 108 + 28 = 460 wide. The buttons span 3 * 108 + 92 = 416, which leaves 22 at
  // each end.
  hud::AddPanel(parent, {area.x * 0.5f, area.y * 0.5f + 6}, {kSpacing * 4 + 28, kButton + 24},
                {0.24f, 0.13f, 0.4f, 0.5f}, 34, "Tray");
  for (int i = 0; i < Count; ++i) {
    ButtonView& b = buttons_[static_cast<size_t>(i)];
    // Subtracting 1.5 centres four buttons: the offsets from the middle are -162, -54, 54 and 162.
    const Vec2 center{area.x * 0.5f + (i - 1.5f) * kSpacing, area.y * 0.5f + 6};
    b.button = parent.AddChild<fw::ui::Button>(std::string("Powerup") + kPictures[i]);
    b.button->anchorMin = b.button->anchorMax = {0, 0};
    b.button->position = center;
    b.button->size = {kButton, kButton};
    b.button->sprite = bg_;
    b.picture = hud::AddImage(*b.button, r, kPictures[i], {kButton * 0.5f, kButton * 0.5f}, {62, 62}, "Picture");
    b.picture->preserveAspect = true;
    b.bubble = hud::AddImage(*b.button, r, "bubble", {kButton - 12, 12}, {36, 34}, "Bubble");
    b.bubble->slice = {32, 0, 32, 0};
    b.amount = hud::AddLabel(*b.bubble, font, "", {18, 16}, {36, 30}, 20, {1, 1, 1, 1}, 0, fw::render::Align::Center,
                             "Amount");
    b.amount.text->anchorMin = b.amount.text->anchorMax = {0.5f, 0.5f};
    b.amount.text->position = {0, -1};
    b.more = hud::AddImage(*b.button, r, "plus", {kButton - 12, 12}, {34, 34}, "More");
    const auto type = static_cast<PowerupType>(i);
    // The buttons belong to the parent but the handler holds this, so this object must stay at its
    // address for as long as they can be pressed.
    b.button->onClick = [this, type] {
      // Counted before the call, so a tap counts even without a controller or when the controller
      // throws.
      ++taps_;
      try {
        if (controller_) controller_->OnButtonPressed(type);
      } catch (const std::exception& e) {
        // The error is logged and goes no further, so a failed powerup does not unwind through the
        // button's click handling.
        fw::log::Error(std::string("BuyPowerupsWidget: ") + e.what());
      }
    };
  }
  Sync();
}

void BuyPowerupsWidget::Sync() {
  for (int i = 0; i < Count; ++i) {
    ButtonView& b = buttons_[static_cast<size_t>(i)];
    // Without a controller, or without a state for this type, the button takes the locked look.
    const PowerupButtonState* s = controller_ ? controller_->Bar().Button(static_cast<PowerupType>(i)) : nullptr;
    const bool available = s && s->isAvailable;
    b.button->sprite = available ? bg_ : locked_;
    b.picture->active = available;
    b.bubble->active = available && s->amountShown;
    b.more->active = available && s->moreShown;
    if (available && s->amountShown) {
      b.amount.Set(s->amountText);
      // A bar bubble 100 wide becomes 40 here; one 80 wide would become 32 and is held at 36.
      b.bubble->size = {std::max(36.f, s->bubbleSize.x * kBubbleScale), 34};
    }
    // A locked button keeps full brightness. The order of the test matters: s may be null when
    // available is false, and is then not read.
    const float shade = !available || s->highlighted ? 1.f : 0.5f;
    const Color tint{shade, shade, shade, 1};
    b.button->color = tint;
    b.picture->color = tint;
  }
}

}  // namespace game
