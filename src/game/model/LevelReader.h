// Reading a level document. Lenient: a field that cannot be read keeps its
// default, a cell whose TileType cannot be read is left Empty, bad goals and
// colours are skipped, a short Tiles list keeps the cells it has; each such
// problem is recorded as "<file>: <field>: <what>".
#pragma once
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/model/LevelData.h"

namespace game {

// False (with a problem) only when `doc` is not a JSON object. `strict` also
// reports fields the format does not know, which the game ignores.
bool ReadLevel(const nlohmann::json& doc, const std::string& file, LevelData& out, std::vector<std::string>& problems,
               bool strict);

}  // namespace game
