// One goal of a level as authored: what to collect and how many (the score
// to reach for CollectScores). Only the kind field matching Type is read.
#pragma once
#include <string>

#include "game/model/Enums.h"

namespace game {

struct LevelGoalData {
  GoalType Type = GoalType::CollectTiles;
  game::ColorTileType ColorTileType = game::ColorTileType::Color1;
  game::RandomColorTileType RandomColorTileType = game::RandomColorTileType::RandomColor1;
  game::SlotType SlotType = game::SlotType::Normal;
  game::BlockerType BlockerType = game::BlockerType::Block;
  game::CollectibleType CollectibleType = game::CollectibleType::Cake;
  int32_t Amount = 0;

  // "Collect 20 tiles" and so on; empty for an unknown Type.
  std::string ToString() const;
  friend bool operator==(const LevelGoalData&, const LevelGoalData&) = default;
};

}  // namespace game
