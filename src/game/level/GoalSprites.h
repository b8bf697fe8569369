// The picture of a goal in the popups, from the tile sprite list.
#pragma once
#include <string>
#include <vector>

#include "game/model/Enums.h"
#include "game/model/LevelGoalData.h"

namespace game {

// Empty for a score goal. A random-colour goal takes its colour from the
// level's shuffled colour list (unknown when the list is too short).
std::string GoalSpriteName(const LevelGoalData& goal, const std::vector<ColorTileType>& colors);

}  // namespace game
