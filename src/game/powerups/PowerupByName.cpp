/*
 * Turns a name into a powerup by exact, case-sensitive comparison, so "Bomb" gives NONE while
 * "bomb" matches.
 */
#include "game/powerups/PowerupByName.h"

namespace game {

PowerupType PowerupByName(std::string_view name) {
  if (name == "crusher") return PowerupType::Crusher;
  if (name == "bomb") return PowerupType::Bomb;
  if (name == "swap") return PowerupType::Swap;
  if (name == "colorbomb") return PowerupType::ColorBomb;
  return PowerupType::NONE;
}

}  // namespace game
