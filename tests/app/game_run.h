// Runs the game binary (or any shell command) as a user runs it and keeps
// what it printed, standard error included.
#pragma once
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace app_test {

struct GameRun {
  int code = -1;  // the exit code; -1 when it did not exit by itself
  std::string out;
};

inline GameRun RunCommand(const std::string& cmd) {
  GameRun r;
  FILE* p = popen((cmd + " 2>&1").c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
  const int status = pclose(p);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

// `env` goes before the binary: variables, or a wrapper such as xvfb-run.
inline GameRun RunGame(const std::string& env, const std::string& args) {
  return RunCommand(env + " " + std::string(FW_GAME_BINARY) + " " + args);
}

// Shell functions for a script that drives the game's window with xdotool
// and waits for what the game prints to `out` instead of for fixed pauses,
// so that a loaded machine only makes the run slower. The script sets $W
// to the window. `wholeGame`: the game's own loop run with FW_ECHO_INFO;
// otherwise the level play test run with --loop-stats.
//   waitfor TEXT [COUNT]   until TEXT has been printed COUNT (1) times
//   rested [MARK]          until the loop has fallen asleep after the last MARK
//                          (default: the last release it took)
//   click X Y              a click, then the rest after its release
//   release                the held button let go, then the rest after it
// Each wait gives up after two minutes, saying so on standard error.
inline std::string WindowDriver(const std::string& out, bool wholeGame) {
  return "O=" + out + "\n" +
         (wholeGame ? "UP='Window: took a release'\nREST='Window: at rest'\n"
                    : "UP='loop took a release'\nREST='loop at rest'\n") +
         R"SH(
waitfor() {
  i=0
  until [ "$(grep -c -- "$1" "$O")" -ge "${2:-1}" ]; do
    i=$((i + 1)); [ $i -le 1200 ] || { echo "waitfor: '$1' was not printed" >&2; return 1; }; sleep 0.1
  done
}
rested() {
  i=0; m=${1:-$UP}
  until L=$(grep -n -- "$m" "$O" | tail -1 | cut -d: -f1) && [ -n "$L" ] && tail -n +$((L + 1)) "$O" | grep -q -- "$REST"; do
    i=$((i + 1)); [ $i -le 1200 ] || { echo "rested: the loop did not rest after '$m'" >&2; return 1; }; sleep 0.1
  done
}
click() { n=$(grep -c -- "$UP" "$O"); xdotool mousemove --window $W $1 $2 click 1; waitfor "$UP" $((n + 1)) && rested; }
release() { n=$(grep -c -- "$UP" "$O"); xdotool mouseup 1; waitfor "$UP" $((n + 1)) && rested; }
)SH";
}

}  // namespace app_test
