#pragma once
#include <string>

#include "game/model/Enums.h"

namespace game {

// A reward: `value` powerups of a kind, or `value` coins (Coin), shown with
// the sprite named `spr`.
struct PowerupItemConfig {
  PowerupType powerupType = PowerupType::Coin;
  int value = 0;
  std::string spr;

  PowerupItemConfig() = default;
  PowerupItemConfig(PowerupType type, int value) : powerupType(type), value(value) {}
  PowerupItemConfig(PowerupType type, int value, std::string spr)
      : powerupType(type), value(value), spr(std::move(spr)) {}
  friend bool operator==(const PowerupItemConfig&, const PowerupItemConfig&) = default;
};

}  // namespace game
