/*
 * Keeps the state of the powerup buttons: availability, highlight, and either an amount or the
 * "more" mark. Initialize applies a level's settings and loads each available button's stock
 * through LoadUI and ShowAmount; UpdateAmount changes a count afterwards. The two marks are
 * switched together, so that one is shown while the other is hidden.
 */
#include "game/powerups/PowerupBar.h"

#include "game/model/LevelData.h"
#include "game/powerups/PowerupController.h"

namespace game {

PowerupBar::PowerupBar() {
  // Each button sits at the index of its type's value; Button relies on this.
  for (int i = 0; i < Count; ++i) buttons[i].powerupType = static_cast<PowerupType>(i);
}

PowerupButtonState* PowerupBar::Button(PowerupType type) {
  int i = ToInt(type);
  return i >= 0 && i < Count ? &buttons[i] : nullptr;
}

const PowerupButtonState* PowerupBar::Button(PowerupType type) const {
  // Casting const away is sound here because the other overload only looks the button up.
  return const_cast<PowerupBar*>(this)->Button(type);
}

void PowerupBar::Initialize(const LevelData& levelData) {
  // Shares its index with buttons, so the order must follow the PowerupType values.
  const bool available[Count] = {levelData.IsCrusherAvailable, levelData.IsBombAvailable, levelData.IsSwapAvailable,
                                 levelData.IsColorBombAvailable};
  for (int i = 0; i < Count; ++i) {
    buttons[i].isAvailable = available[i];
    buttons[i].highlighted = true;
    LoadUI(buttons[i].powerupType);
  }
}

void PowerupBar::LoadUI(PowerupType type) {
  PowerupButtonState* b = Button(type);
  if (!b || !b->isAvailable) return;
  ShowAmount(type, PowerupController::Stock(type));
}

void PowerupBar::ShowAmount(PowerupType type, int amount) {
  PowerupButtonState* b = Button(type);
  if (!b) return;
  if (amount <= 0) {
    ShowMore(type);
    b->bubbleSize = {85, 85};
    return;
  }
  b->amountText = std::to_string(amount);
  b->moreShown = false;
  b->amountShown = true;
  b->bubbleSize = {BubbleWidth(b->amountText.size()), 85};
}

void PowerupBar::UpdateAmount(PowerupType type, int newAmount) {
  PowerupButtonState* b = Button(type);
  if (!b) return;
  if (newAmount <= 0) {
    ShowMore(type);
    return;
  }
  b->moreShown = false;
  b->amountShown = true;
  b->amountText = std::to_string(newAmount);
}

void PowerupBar::ShowMore(PowerupType type) {
  if (PowerupButtonState* b = Button(type)) {
    b->moreShown = true;
    b->amountShown = false;
  }
}

void PowerupBar::OnHightLightPowerUp(PowerupType type) {
  // Without this return, a type that has no button would turn the highlight off everywhere.
  if (!Button(type)) return;
  for (auto& b : buttons) b.highlighted = b.powerupType == type;
}

void PowerupBar::OffAllHightLightPowerUp() {
  // The neutral state is all buttons lit, as Initialize leaves them, not all dark.
  for (auto& b : buttons) b.highlighted = true;
}

}  // namespace game
