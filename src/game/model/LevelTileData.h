// One cell of a level file. Only the fields that TileType asks for matter;
// SlotType always does (Normal = no cover).
#pragma once
#include "game/model/Enums.h"

namespace game {

struct LevelTileData {
  game::TileType TileType = game::TileType::Color;
  game::ColorTileType ColorTileType = game::ColorTileType::Color1;
  game::RandomColorTileType RandomColorTileType = game::RandomColorTileType::RandomColor1;
  game::BlockerType BlockerType = game::BlockerType::Block;
  game::CollectibleType CollectibleType = game::CollectibleType::Cake;
  game::SlotType SlotType = game::SlotType::Normal;
  friend bool operator==(const LevelTileData&, const LevelTileData&) = default;
};

}  // namespace game
