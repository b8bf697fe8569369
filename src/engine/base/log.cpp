/*
 * Appends each message to a bounded in-memory queue and echoes it to stderr depending on its
 * level. The level-named calls all go through Write. One mutex guards both the queue and the echo
 * flag, and it is not recursive, so code holding it must not log.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <deque>
#include <mutex>

namespace fw::log {
namespace {
std::mutex g_mutex;
std::deque<Line> g_tail;
bool g_echoInfo = false;
const char* Prefix(Level l) {
  switch (l) {
    case Level::Info:
      return "info";
    case Level::Warning:
      return "warning";
    default:
      return "error";
  }
}
}  // namespace

void Write(Level level, const std::string& msg) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_tail.push_back({level, msg});
  // Dropping after the push keeps the newest lines: with 512 kept, the 513th pushes out the first.
  if (g_tail.size() > TailCapacity) g_tail.pop_front();
  if (level != Level::Info || g_echoInfo) std::fprintf(stderr, "[%s] %s\n", Prefix(level), msg.c_str());
}

void Info(const std::string& msg) { Write(Level::Info, msg); }
void Warning(const std::string& msg) { Write(Level::Warning, msg); }
void Error(const std::string& msg) { Write(Level::Error, msg); }

// Returns a copy, so the caller can go through it without the lock while others log.
std::vector<Line> Tail() {
  std::lock_guard<std::mutex> lock(g_mutex);
  return {g_tail.begin(), g_tail.end()};
}

void ClearTail() {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_tail.clear();
}

bool TailContains(const std::string& needle, Level level) {
  std::lock_guard<std::mutex> lock(g_mutex);
  // Relies on the order in which the levels are declared: asking for Warning also matches Error
  // lines, but not Info.
  for (const auto& l : g_tail)
    if (static_cast<int>(l.level) >= static_cast<int>(level) && l.text.find(needle) != std::string::npos) return true;
  return false;
}

int TailCount(Level level) {
  std::lock_guard<std::mutex> lock(g_mutex);
  int n = 0;
  for (const auto& l : g_tail) n += l.level == level;
  return n;
}

void SetEcho(bool info) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_echoInfo = info;
}

}  // namespace fw::log
