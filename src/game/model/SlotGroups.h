// Which covers behave alike. Ice2/Ice3 downgrade on a hit, the rest vanish;
// Jelly2 and Jelly3 are plain pictures that belong to none of the groups.
#pragma once
#include "game/model/Enums.h"

namespace game {

constexpr bool IsVinesType(SlotType t) {
  return t == SlotType::Vines || t == SlotType::Ice_Vines || t == SlotType::Ice_Vines2 || t == SlotType::Ice_Vines3;
}

constexpr bool IsCageType(SlotType t) {
  return t == SlotType::Cage || t == SlotType::Ice_Cage || t == SlotType::Ice_Cage2 || t == SlotType::Ice_Cage3;
}

constexpr bool IsJellySlot(SlotType t) {
  return t == SlotType::Jelly || t == SlotType::Ice_Jelly || t == SlotType::Ice_Jelly2 || t == SlotType::Ice_Jelly3;
}

constexpr bool IsNormalOrIceSlot(SlotType t) {
  return t == SlotType::Normal || t == SlotType::Ice || t == SlotType::Ice2 || t == SlotType::Ice3;
}

// The fruit kinds of a level cell: the only cells a cover can sit on.
constexpr bool IsFruitTile(TileType t) {
  return t == TileType::Color || t == TileType::RandomColor || t == TileType::Random;
}

}  // namespace game
