// What the bot prints: per level, its games summed up, as a table and as
// JSON.
#pragma once
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/level/BotPolicyRunner.h"

namespace bot {

struct LevelStats {
  int level = 0;
  int games = 0, wins = 0, losses = 0, stuck = 0, hangs = 0, unfinished = 0;
  int violations = 0, notes = 0, reshuffles = 0, moves = 0;
  std::vector<int> movesLeftOnWins, scores, stars;
  double moveSeconds = 0, chooseSeconds = 0;
  std::vector<std::string> firstViolations;  // a few, for the report
  std::vector<std::string> firstNotes;

  void Add(const game::BotGameResult& r);
  double WinRate() const { return games ? static_cast<double>(wins) / games : 0; }
};

// The p-th percentile (0..100) by nearest rank; 0 for no values.
double Percentile(std::vector<int> values, double p);
double Mean(const std::vector<int>& values);

std::map<int, LevelStats> Summarise(const std::vector<game::BotGameResult>& results);
void PrintTable(std::ostream& out, const std::string& policy, const std::map<int, LevelStats>& stats);
// `cpuSeconds`: the whole run's CPU time over every thread (policy choice,
// level set-up and tear-down included), the honest cost of a move.
nlohmann::json ToJson(const std::string& policy, const std::map<int, LevelStats>& stats, double wallSeconds,
                      double cpuSeconds, int threads, bool fastForward);

}  // namespace bot
