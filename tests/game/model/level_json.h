// A small level that passes the strict check, for tests to damage.
#pragma once
#include <nlohmann/json.hpp>

namespace game::test {

// 3 x 2: a row of random fruit over a stone, ice and a fixed Color2 fruit.
inline nlohmann::json ValidLevelJson() {
  return nlohmann::json::parse(R"({
    "Width": 3, "Height": 2, "Moves": 12,
    "Star1Score": 100, "Star2Score": 200, "Star3Score": 300,
    "IsCrusherAvailable": true, "IsBombAvailable": false, "IsSwapAvailable": true,
    "IsColorBombAvailable": false, "EndGameAward": false, "IsArrowDown": true,
    "Tiles": [
      {"TileType": 6}, {"TileType": 6}, {"TileType": 6},
      {"TileType": 2, "BlockerType": 1}, {"TileType": 6, "SlotType": 1}, {"TileType": 0, "ColorTileType": 1}
    ],
    "Goals": [
      {"Type": 3, "BlockerType": 1, "Amount": 1},
      {"Type": 0, "ColorTileType": 2, "Amount": 10}
    ],
    "AvailableColors": [0, 1, 2, 3]
  })");
}

}  // namespace game::test
