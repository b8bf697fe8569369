// What the in-level powerup bar shows, one button per powerup (index =
// PowerupType value): locked or not, the stock bubble or the "get more"
// badge, and the highlight of the armed one. The screen draws it.
#pragma once
#include <array>
#include <string>

#include "engine/base/math.h"
#include "game/model/Enums.h"

namespace game {

class LevelData;

struct PowerupButtonState {
  PowerupType powerupType = PowerupType::Crusher;
  bool isAvailable = false;  // false: locked background, no image, no button
  bool moreShown = false;    // the "get more" badge
  bool amountShown = false;
  std::string amountText;
  fw::Vec2 bubbleSize{85, 85};
  bool highlighted = true;  // full colour; grey while another one is armed
};

class PowerupBar {
 public:
  static constexpr int Count = 4;

  PowerupBar();
  // Availability from the level, then each button's stock.
  void Initialize(const LevelData& levelData);
  // Re-reads one button's stock, resizing its bubble to the count.
  void LoadUI(PowerupType type);
  void LoadAmountPowerUp(PowerupType type) { LoadUI(type); }
  // Shows a count without resizing the bubble (the shop's update).
  void UpdateAmount(PowerupType type, int newAmount);
  // Shows `amount` as the arming does: the badge at 0, else the count in a
  // bubble sized to it.
  void ShowAmount(PowerupType type, int amount);
  void ShowMore(PowerupType type);
  void OnHightLightPowerUp(PowerupType type);
  void OffAllHightLightPowerUp();

  // Null for NONE, Coin or any other number.
  PowerupButtonState* Button(PowerupType type);
  const PowerupButtonState* Button(PowerupType type) const;
  const std::array<PowerupButtonState, Count>& Buttons() const { return buttons; }

  // Bubble width for a count text of `chars` characters.
  static float BubbleWidth(size_t chars) { return 40.f * static_cast<float>(chars) - 40.f + 85.f; }

 private:
  std::array<PowerupButtonState, Count> buttons;
};

}  // namespace game
