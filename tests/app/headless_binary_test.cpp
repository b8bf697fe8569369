// The game binary's headless driver, run as a user would run it.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>

#include "app/game_run.h"

namespace {
// Nothing is put before the binary; the result's text includes standard error, so tests can search
// it for error messages.
app_test::GameRun Exec(const std::string& args) { return app_test::RunGame("", args); }
}  // namespace

TEST(HeadlessBinary, TheDemoFinishesALevelTheSameWayForTheSameSeed) {
  app_test::GameRun a = Exec("--headless --level 1 --seed 3 --demo");
  app_test::GameRun b = Exec("--headless --level 1 --seed 3 --demo");
  ASSERT_EQ(a.code, 0) << a.out;
  EXPECT_NE(a.out.find("== level 1 (seed 3) built"), std::string::npos) << a.out;
  EXPECT_NE(a.out.find("== outcome: won"), std::string::npos) << a.out;
  // Compares the whole text, so any output that varied between runs, such as a time, would fail
  // here.
  EXPECT_EQ(a.out, b.out);
  app_test::GameRun c = Exec("--headless --level 1 --seed 4 --demo");
  EXPECT_NE(a.out, c.out) << "the seed decides the board";
}

TEST(HeadlessBinary, AnUnreadableScriptLineStopsTheRunNamingTheLine) {
  std::string path = testing::TempDir() + "/bad_script.txt";
  std::ofstream(path) << "drag 0,0 1,0 2,0\nwait\n";
  app_test::GameRun r = Exec("--headless --level 1 --script " + path);
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.out.find("bad_script.txt:2: wait needs one number of seconds"), std::string::npos) << r.out;
}

TEST(HeadlessBinary, CheckLevelsPassesOnTheShippedLevelsAndFailsOnABrokenOne) {
  app_test::GameRun good = Exec("--check-levels");
  EXPECT_EQ(good.code, 0) << good.out;
  std::string dir = testing::TempDir() + "/levels_broken";
  std::system(("mkdir -p " + dir).c_str());
  // Width 2 times Height 1 makes two cells, but Tiles holds a single empty entry.
  std::ofstream(dir + "/1.json") << "{ \"Width\": 2, \"Height\": 1, \"Tiles\": [ {} ] }";
  app_test::GameRun bad = Exec("--check-levels " + dir);
  EXPECT_NE(bad.code, 0);
  EXPECT_NE(bad.out.find("1.json"), std::string::npos) << bad.out;
}
