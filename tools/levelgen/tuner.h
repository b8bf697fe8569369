// Tunes one level on the bots: the casual player's moves needed, played
// with an open budget, set the budget for the designed win rate; the greedy
// bot's needs set a floor; then the level is measured at that budget on
// other seeds by the casual, lookahead and greedy bots with every invariant
// checked. A level whose casual rate misses its target, or that the
// lookahead bot wins less than 95 % of the time, is made again from a new
// variant; when none does both, the budget of the nearest goes up until the
// lookahead bot wins.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "builder.h"

namespace levelgen {

struct TuneOptions {
  uint64_t seed = 1;
  int calibrationSeeds = 200;  // casual, open budget
  int floorSeeds = 40;         // greedy, open budget
  int measureSeeds = 200;      // casual and greedy, at the budget
  int lookaheadSeeds = 200;    // lookahead, at the budget
  int variants = 8;            // tries at a level before the nearest is kept
  int assetNumber = 800000;    // asset-cache number of this worker's games
};

struct PolicyMeasure {
  int games = 0;
  int wins = 0;
  int hangs = 0;
  int violations = 0;
  std::vector<int> winScores;
  bool cut = false;  // stopped early: the mark was out of reach
  double Rate() const { return games ? static_cast<double>(wins) / games : 0.0; }
};

struct LevelRecord {
  int number = 0;
  int variant = 0;
  std::string chapter;
  std::string shape;
  std::string elements;
  std::string goals;
  int width = 0, height = 0, colours = 0;
  int moves = 0;
  int raisedFrom = 0;  // the casual player's budget, when the lookahead bot needed more
  int star1 = 0, star2 = 0, star3 = 0;
  double target = 0;
  double predicted = 0;  // casual win rate at the budget on the calibration seeds
  PolicyMeasure casual, greedy, lookahead;
  int calibrationHangs = 0;
  bool tutorial = false;
  std::vector<std::string> rejected;  // why earlier variants were not kept
  double seconds = 0;
};

struct TunedLevel {
  BuiltLevel built;
  LevelRecord record;
  bool ok = false;  // a level was made (it may still miss its target)
};

TunedLevel TuneLevel(int number, const TuneOptions& options);

}  // namespace levelgen
