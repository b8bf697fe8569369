// The powerup a script, an app script or a command line names:
// "crusher", "bomb", "swap", "colorbomb"; NONE for anything else.
#pragma once
#include <string_view>

#include "game/model/Enums.h"

namespace game {

PowerupType PowerupByName(std::string_view name);

}  // namespace game
