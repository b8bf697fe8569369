// The replay command a window game prints reproduces its board, also when
// the player's profile holds a colour order from an earlier game (which
// the level then uses instead of drawing its own).
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "app/game_run.h"

namespace {

std::string RunGame(const std::string& cmd) { return app_test::RunCommand(cmd).out; }

// The board rows printed after `marker`'s line: the lines starting with two spaces.
std::string ReplayBoardAfter(const std::string& out, const std::string& marker) {
  size_t at = out.find(marker);
  if (at == std::string::npos) return "";
  at = out.find('\n', at);
  std::string rows;
  while (at != std::string::npos && out.compare(at + 1, 2, "  ") == 0) {
    size_t end = out.find('\n', at + 1);
    const std::string line = out.substr(at + 1, end - at);
    if (line.find(':') == std::string::npos && line.find("score") == std::string::npos) rows += line;
    at = end;
  }
  return rows;
}

TEST(WindowReplay, ThePrintedCommandReplaysTheBoardWhateverTheProfileHeld) {
  const std::string dir = testing::TempDir() + "/fw_replay_" + std::to_string(getpid());
  std::system(("rm -rf " + dir + " && mkdir -p " + dir).c_str());
  const std::string window = "FRUITWEAVE_DATA_DIR=" + dir + " SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " +
                             std::string(FW_GAME_BINARY) + " --level 2 --print-board --quit-after 1 --seed ";
  // The first game leaves its colour order in the profile; the second uses it.
  const std::string first = RunGame(window + "11");
  if (first.find("no window could be opened") != std::string::npos) GTEST_SKIP() << "no GL window: " << first;
  const std::string second = RunGame(window + "22");
  std::system(("rm -rf " + dir).c_str());

  const size_t at = second.find("(replay with ");
  ASSERT_NE(at, std::string::npos) << second;
  const std::string args = second.substr(at + 13, second.find(')', at) - at - 13);
  EXPECT_NE(args.find("--seed 22"), std::string::npos) << args;
  EXPECT_NE(args.find("--colors "), std::string::npos) << args;
  const std::string board = ReplayBoardAfter(second, "(replay with ");
  ASSERT_FALSE(board.empty()) << second;

  const std::string replay = RunGame(std::string(FW_GAME_BINARY) + " --headless " + args);
  EXPECT_EQ(ReplayBoardAfter(replay, "built"), board) << "replayed with: " << args << "\n" << replay;
}

}  // namespace
