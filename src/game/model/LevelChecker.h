// The strict check of level files, for authors and the build: everything the
// lenient loader complains about, plus what makes a level unfair or
// unwinnable although it loads.
#pragma once
#include <string>
#include <vector>

#include "game/model/LevelData.h"

namespace game {

// Levels are a few kilobytes: anything far larger is refused unread.
inline constexpr unsigned long long kMaxLevelFileBytes = 1u << 20;
// A file's report stops after this many problems, with a count of the rest.
inline constexpr size_t kMaxProblemsPerFile = 50;

// Problems of one file, each "<path>: <field>: <what>"; empty when it is fine.
std::vector<std::string> CheckLevelFile(const std::string& path);
// Every "<n>.json" in `dir`, plus names that are not level numbers and gaps
// in the numbering (the level list stops at the first missing number).
std::vector<std::string> CheckAllLevels(const std::string& dir);
// The rules that need a whole level, for a level already read.
std::vector<std::string> CheckLevelRules(const LevelData& level, const std::string& file);

}  // namespace game
