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

}  // namespace app_test
