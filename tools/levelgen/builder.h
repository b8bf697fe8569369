// Makes one level of the plan: board size and shape, the elements of its
// chapter placed in mirror-symmetric patterns, goals that match what was
// placed, colours, powerups, and for a chapter's first level the tutorial
// chain (fixed fruit). The moves budget and star scores are left to tuning.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "chapters.h"
#include "game/model/LevelData.h"

namespace levelgen {

struct BuiltLevel {
  game::LevelData level;
  std::vector<int> tutorial;  // cells of the tutorial chain; empty: none
  std::string shape;
  std::vector<Element> elements;  // board elements on it
};

// The same number, variant and seed always give the same level.
BuiltLevel BuildLevel(int number, int variant, uint64_t seed);

}  // namespace levelgen
