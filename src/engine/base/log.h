// Process-wide log with three levels. Keeps the latest lines in memory so
// tests and the headless driver can read what happened.
#pragma once
#include <string>
#include <vector>

namespace fw::log {

enum class Level { Info, Warning, Error };

void Info(const std::string& msg);
void Warning(const std::string& msg);
void Error(const std::string& msg);
void Write(Level level, const std::string& msg);

struct Line {
  Level level;
  std::string text;
};

// The newest lines, oldest first (at most TailCapacity).
std::vector<Line> Tail();
void ClearTail();
// True when a kept line of at least `level` contains `needle`.
bool TailContains(const std::string& needle, Level level = Level::Info);
// Counts kept lines of exactly `level`.
int TailCount(Level level);

// When false (the default for tests and bots) info lines are only kept,
// not printed; warnings and errors always go to stderr.
void SetEcho(bool info);
constexpr size_t TailCapacity = 512;

}  // namespace fw::log
