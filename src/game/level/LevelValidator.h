// The checks a level must pass before it ships, shared by the level
// generator and `fruitweave --check-levels`: the file rules, and what only
// the board as a whole shows — a start board that needs a reshuffle before
// the first move, a collectible that can never come down, a goal the board
// cannot give — and the tutorial chain against its level.
#pragma once
#include <string>
#include <vector>

#include "game/model/LevelData.h"

namespace game {

struct ValidationOptions {
  // Start boards tried, seeds 1..startSeeds: random fruit differ per seed.
  int startSeeds = 4;
  // The asset-cache number the trial games play the level under; one per
  // thread when several validate at once.
  int assetNumber = 800000;
};

// What a level's cells allow, worked out once from the description.
struct BoardReach {
  std::vector<char> canHoldFruit;          // the cell holds fruit now or once what is there is gone
  std::vector<char> playable;              // fruit here can be part of a chain of three
  std::vector<char> collectibleComesDown;  // per cell: a collectible here can reach the bottom
  static BoardReach Of(const LevelData& level);
};

// Problems of the level as a board, each "<file>: <field>: <what>"; the
// file rules of CheckLevelRules are included.
std::vector<std::string> ValidateLevel(const LevelData& level, const std::string& file,
                                       const ValidationOptions& options = {});

// A tutorial chain (cells in drag order) against its level: 3 to 5 cells,
// each a fixed, uncovered fruit, one colour, each touching the next.
std::vector<std::string> CheckTutorialCells(const std::vector<int>& cells, const LevelData& level,
                                            const std::string& file);
// Reads the "IdxList" of a tutorial file; false with a problem when it
// cannot be read.
bool ReadTutorialCells(const std::string& path, std::vector<int>& cells, std::vector<std::string>& problems);

// Every level file of `levelDir` (file rules and board checks) and every
// tutorial file of `tutorialDir` against its level.
std::vector<std::string> ValidateLevelFolder(const std::string& levelDir, const std::string& tutorialDir,
                                             const ValidationOptions& options = {});

}  // namespace game
