// Plain-data components carried by board entities. A tag has no fields.
#pragma once
#include "game/model/Enums.h"

namespace game {

// A fruit: its colour and the covering bound to it.
struct TileData {
  ColorTileType Type = ColorTileType::Color1;
  VinesCageType VinesType = VinesCageType::None;
};

// The cell a tile (or hole image) is in.
struct TilePosition {
  int32_t X = 0;
  int32_t Y = 0;
  friend bool operator==(TilePosition, TilePosition) = default;
};

// Blockers, and fruit held in place by a cage, jelly or a blocking slot (Block).
struct BlockerData {
  BlockerType Type = BlockerType::Block;
};

struct BoosterData {
  BoosterType Type = BoosterType::Normal;
};

struct CollectibleData {
  CollectibleType Type = CollectibleType::Cake;
};

// On the entity of a blocking slot: the flat index of its cell.
struct BlockSlotData {
  int32_t tilePosition = 0;
};

struct HoleSlotData {};

// The booster on this tile is queued to go off.
struct PendingBoosterData {};

// Asks booster creation to turn this tile into a booster.
struct AddBoosterData {
  int32_t MatchSize = 0;
  MoveDirection MatchDirection = MoveDirection::Horizontal;
};

// The tile moved or was created: its fall must be animated.
struct GravityTag {};

}  // namespace game
