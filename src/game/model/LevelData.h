// A level description: board size and cells, move budget, star scores,
// goals, fruit colours in play and the powerups allowed. Loaded levels are
// cached and shared for the whole run (see FileUtils::LoadLevel).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/model/Enums.h"
#include "game/model/LevelGoalData.h"
#include "game/model/LevelTileData.h"

namespace game {

class LevelData {
 public:
  // Boards larger than this do not fit a phone screen.
  static constexpr int MaxBoardSide = 12;

  int32_t Width = 0;
  int32_t Height = 0;
  int32_t Moves = 0;
  int32_t Star1Score = 0;
  int32_t Star2Score = 0;
  int32_t Star3Score = 0;
  bool IsCrusherAvailable = false;
  bool IsBombAvailable = false;
  bool IsSwapAvailable = false;
  bool IsColorBombAvailable = false;
  bool EndGameAward = true;
  bool IsArrowDown = false;
  // Width * Height cells, row-major from the top-left. A damaged file may
  // leave fewer: index with care.
  std::vector<LevelTileData> Tiles;
  std::vector<LevelGoalData> Goals;
  std::vector<ColorTileType> AvailableColors;

  // The resource name, the level number in decimal ("12").
  std::string Name;

  // Why no board can be built from this description (a side outside
  // 1..MaxBoardSide, fewer cells than the board needs), or "" when one can.
  std::string BuildProblem() const;

  // The name as a number; 0 when the name is not a decimal number.
  int Number() const;

  // Authoring helpers, never called in play.
  // Appends all six colours to AvailableColors (the list is not cleared).
  void Initialize();
  // Recounts ice, jelly, vines and cage goals and stone and wood goals from
  // the cells; other goals keep their Amount.
  void InitGoal();

  // Reads a level document; every problem is logged as an error naming the
  // file and field. Null only when the document is not a JSON object.
  static std::shared_ptr<LevelData> FromJson(const nlohmann::json& doc, const std::string& resource,
                                             const std::string& file);
};

}  // namespace game
