// Writing a level document in the shipped layout: one field a line, the
// board one row a line, cells with only the numbers that differ from 0.
// Reading the text back gives an equal level; the same level always gives
// the same bytes.
#pragma once
#include <string>

#include "game/model/LevelData.h"

namespace game {

std::string WriteLevelJson(const LevelData& level);
// False (and logs an error naming the file) when it cannot be written.
bool WriteLevelFile(const LevelData& level, const std::string& path);

}  // namespace game
