// The game binary's headless driver, run as a user would run it.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>

namespace {
// The code stays -1 when the command could not be started or did not exit normally.
struct BinaryRun {
  int code = -1;
  std::string out;
};

// Reads the pipe to its end before pclose(), so the program cannot block on a full pipe while
// being waited for. Error output lands in the same text.
BinaryRun Exec(const std::string& args) {
  std::string cmd = std::string(FW_GAME_BINARY) + " " + args + " 2>&1";
  BinaryRun r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
  int status = pclose(p);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}
}  // namespace

TEST(HeadlessBinary, TheDemoFinishesALevelTheSameWayForTheSameSeed) {
  BinaryRun a = Exec("--headless --level 1 --seed 3 --demo");
  // The whole output is compared, so anything that varies between runs, such as a printed timing,
  // would fail the test.
  BinaryRun b = Exec("--headless --level 1 --seed 3 --demo");
  ASSERT_EQ(a.code, 0) << a.out;
  EXPECT_NE(a.out.find("== level 1 (seed 3) built"), std::string::npos) << a.out;
  EXPECT_NE(a.out.find("== outcome: won"), std::string::npos) << a.out;
  EXPECT_EQ(a.out, b.out);
  BinaryRun c = Exec("--headless --level 1 --seed 4 --demo");
  EXPECT_NE(a.out, c.out) << "the seed decides the board";
}

TEST(HeadlessBinary, AnUnreadableScriptLineStopsTheRunNamingTheLine) {
  std::string path = testing::TempDir() + "/bad_script.txt";
  std::ofstream(path) << "drag 0,0 1,0 2,0\nwait\n";
  BinaryRun r = Exec("--headless --level 1 --script " + path);
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.out.find("bad_script.txt:2: wait needs one number of seconds"), std::string::npos) << r.out;
}

TEST(HeadlessBinary, CheckLevelsPassesOnTheShippedLevelsAndFailsOnABrokenOne) {
  BinaryRun good = Exec("--check-levels");
  EXPECT_EQ(good.code, 0) << good.out;
  std::string dir = testing::TempDir() + "/levels_broken";
  std::system(("mkdir -p " + dir).c_str());
  // The size gives 2 x 1 = 2 cells, but the list holds one entry.
  std::ofstream(dir + "/1.json") << "{ \"Width\": 2, \"Height\": 1, \"Tiles\": [ {} ] }";
  BinaryRun bad = Exec("--check-levels " + dir);
  EXPECT_NE(bad.code, 0);
  EXPECT_NE(bad.out.find("1.json"), std::string::npos) << bad.out;
}
