/*
 * Turns a flat list of game results into per-level sums and prints them as a table or as JSON.
 * Summarise sorts the results into one LevelStats per level through Add, and both writers only
 * read that map. Raw scores, stars and moves left are kept as lists, because percentiles can't be
 * worked out from running sums. Averages and rates give 0 where there is nothing to divide by, so
 * an empty run still prints.
 */
#include "bot_stats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace bot {

using game::Outcome;

// The level number is simply overwritten, so results of different levels must not be added to one
// object; Summarise sees to that by keying on the level.
void LevelStats::Add(const game::BotGameResult& r) {
  level = r.level;
  ++games;
  switch (r.outcome) {
    case Outcome::Won:
      ++wins;
      // Only wins are listed here, so the mean is over games won and not over games played.
      movesLeftOnWins.push_back(r.movesLeft);
      break;
    case Outcome::Lost:
      ++losses;
      break;
    case Outcome::Stuck:
      ++stuck;
      break;
    default:
      ++unfinished;
      break;
  }
  // A hang is counted on top of the outcome, so such a game is also in one of the four counters
  // above and the columns may add up to more than the games.
  hangs += r.hang;
  // The count takes in all violations while only the first five texts are kept, each with its seed
  // so that the game can be played again.
  violations += static_cast<int>(r.violations.size());
  for (const std::string& v : r.violations)
    if (firstViolations.size() < 5) firstViolations.push_back("seed " + std::to_string(r.seed) + ": " + v);
  notes += static_cast<int>(r.notes.size());
  for (const std::string& v : r.notes)
    if (firstNotes.size() < 3) firstNotes.push_back("seed " + std::to_string(r.seed) + ": " + v);
  reshuffles += r.reshuffles;
  moves += r.moves;
  scores.push_back(r.score);
  stars.push_back(r.stars);
  moveSeconds += r.moveSeconds;
  chooseSeconds += r.chooseSeconds;
}

// The list is taken by value because it gets sorted; the caller's order stays as it was.
double Percentile(std::vector<int> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  // With ten values, p = 90 gives rank 9 and so index 8, and p = 10 gives index 0. Rank 0, from p
  // = 0, is also sent to index 0, since subtracting one from an unsigned zero would wrap.
  const size_t rank = static_cast<size_t>(std::ceil(p / 100.0 * static_cast<double>(v.size())));
  return v[std::min(v.size() - 1, rank == 0 ? 0 : rank - 1)];
}

double Mean(const std::vector<int>& v) {
  // The 0.0 start makes the sum a double, so large scores don't overflow an int.
  return v.empty() ? 0 : std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size());
}

std::map<int, LevelStats> Summarise(const std::vector<game::BotGameResult>& results) {
  std::map<int, LevelStats> out;
  // The first result of a level creates its empty entry. The map is ordered, so reports list
  // levels by rising number whatever order the games came in.
  for (const auto& r : results) out[r.level].Add(r);
  return out;
}

namespace {
// For example, 0.5 seconds over 1000 moves is 500 microseconds.
double PerMoveMicros(double seconds, int moves) { return moves ? seconds / moves * 1e6 : 0; }
}  // namespace

void PrintTable(std::ostream& out, const std::string& policy, const std::map<int, LevelStats>& stats) {
  char line[512];
  out << "policy " << policy << "\n";
  std::snprintf(line, sizeof line, "%5s %5s %6s %5s %5s %5s %6s %6s %5s %7s %7s %7s %6s %9s %9s %5s\n", "level",
                "games", "win%", "lost", "stuck", "hang", "left", "stars", "3*%", "scr p10", "scr p50", "scr p90",
                "shuf", "us/move", "us/pick", "viol");
  out << line;
  for (const auto& [level, s] : stats) {
    int three = static_cast<int>(std::count(s.stars.begin(), s.stars.end(), 3));
    // The widths have to match the heading's format above, or the columns drift apart. A row too
    // long for the buffer is cut short and not written past its end.
    std::snprintf(line, sizeof line,
                  "%5d %5d %6.1f %5d %5d %5d %6.1f %6.2f %5.1f %7.0f %7.0f %7.0f %6.2f %9.1f %9.1f %5d\n", level,
                  s.games, 100 * s.WinRate(), s.losses, s.stuck, s.hangs, Mean(s.movesLeftOnWins), Mean(s.stars),
                  s.games ? 100.0 * three / s.games : 0, Percentile(s.scores, 10), Percentile(s.scores, 50),
                  Percentile(s.scores, 90), s.games ? static_cast<double>(s.reshuffles) / s.games : 0,
                  PerMoveMicros(s.moveSeconds, s.moves), PerMoveMicros(s.chooseSeconds, s.moves), s.violations);
    out << line;
  }
  for (const auto& [level, s] : stats)
    for (const std::string& v : s.firstViolations) out << "level " << level << " " << v << "\n";
  for (const auto& [level, s] : stats) {
    if (!s.notes) continue;
    out << "level " << level << ": " << s.notes << " note(s) on the view list (not failures)\n";
    for (const std::string& v : s.firstNotes) out << "  level " << level << " " << v << "\n";
  }
}

nlohmann::json ToJson(const std::string& policy, const std::map<int, LevelStats>& stats, double wallSeconds,
                      double cpuSeconds, int threads, bool fastForward) {
  nlohmann::json levels = nlohmann::json::array();
  // Moves and move time are summed over the levels for the overall rates at the end; the CPU time
  // comes from the caller.
  int moves = 0;
  double moveSeconds = 0;
  for (const auto& [level, s] : stats) {
    moves += s.moves;
    moveSeconds += s.moveSeconds;
    // The library makes an object from a list of name and value pairs and an array from other
    // lists. The star counts thus become an array whose index is the number of stars.
    levels.push_back({
        {"level", level},
        {"games", s.games},
        {"wins", s.wins},
        {"losses", s.losses},
        {"stuck", s.stuck},
        {"hangs", s.hangs},
        {"unfinished", s.unfinished},
        {"win_rate", s.WinRate()},
        {"moves_left_on_wins", {{"mean", Mean(s.movesLeftOnWins)}, {"p50", Percentile(s.movesLeftOnWins, 50)}}},
        {"stars",
         {{"mean", Mean(s.stars)},
          {"count",
           {std::count(s.stars.begin(), s.stars.end(), 0), std::count(s.stars.begin(), s.stars.end(), 1),
            std::count(s.stars.begin(), s.stars.end(), 2), std::count(s.stars.begin(), s.stars.end(), 3)}}}},
        {"score",
         {{"p10", Percentile(s.scores, 10)},
          {"p50", Percentile(s.scores, 50)},
          {"p90", Percentile(s.scores, 90)},
          {"mean", Mean(s.scores)}}},
        {"reshuffles", {{"total", s.reshuffles}, {"per_game", s.games ? 1.0 * s.reshuffles / s.games : 0}}},
        {"moves", s.moves},
        {"us_per_move", PerMoveMicros(s.moveSeconds, s.moves)},
        {"us_per_choice", PerMoveMicros(s.chooseSeconds, s.moves)},
        {"violations", s.violations},
        {"first_violations", s.firstViolations},
        {"view_notes", s.notes},
    });
  }
  return {{"policy", policy},
          {"threads", threads},
          {"fast_forward", fastForward},
          {"wall_seconds", wallSeconds},
          {"moves", moves},
          {"cpu_seconds", cpuSeconds},
          {"moves_per_second_per_core", cpuSeconds > 0 ? moves / cpuSeconds : 0},
          // From the release of a chain to the board at rest only.
          {"moves_per_second_per_thread", moveSeconds > 0 ? moves / moveSeconds : 0},
          {"levels", levels}};
}

}  // namespace bot
