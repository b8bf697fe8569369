// Levels and scripts that cannot be played as written: refused or ended at
// once, never left running.
#include <gtest/gtest.h>

#include <sstream>

#include "game/board/BoardFixture.h"
#include "game/level/ScriptRunner.h"

namespace game::test {
namespace {

// Each case spoils one sound 3 x 1 level by overwriting its size and cell count, so the refusal
// can only come from those three fields. BuildProblem must give a reason, and Start must return
// false for the same level.
TEST(BadLevel, ALevelThatCannotBeBuiltIsRefusedByTheStart) {
  struct Case {
    const char* name;
    int width, height;
    size_t tiles;
  };
  const Case cases[] = {
      {"no width", 0, 3, 0},
      {"wider than any board", LevelData::MaxBoardSide + 1, 2, 26},
      {"a negative height", 3, -1, 3},
      {"fewer cells than the board needs", 3, 3, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto level = LevelFromRows({"R O Y"});
    level->Width = c.width;
    level->Height = c.height;
    // The cell count is set apart from the size: the last case asks for 3 x 3, which needs 9
    // cells, and gets 5.
    level->Tiles.resize(c.tiles);
    EXPECT_FALSE(level->BuildProblem().empty());
    HeadlessGameScreen screen;
    SessionOptions so;
    so.screen = &screen;
    GameSession session(so);
    EXPECT_FALSE(session.Start(level)) << "the start said yes to a board that is never built";
  }
  // The counterpart: an untouched 3 x 2 level reports no problem, so the check does not simply
  // refuse everything.
  EXPECT_TRUE(LevelFromRows({"R O Y", "G B P"})->BuildProblem().empty());
}

TEST(BadLevel, NoMovesToPlayIsALossAtOnce) {
  // -3 stands beside 0 because a test for exactly zero moves left would let a negative budget play
  // on.
  for (int moves : {0, -3}) {
    SCOPED_TRACE(moves);
    FixtureOptions o = Unwinnable();
    o.moves = moves;
    // Each row is a chain of three, so the loss comes from the move budget and not from a stuck
    // board. The test draws nothing: the outcome must be settled by the time the fixture is
    // returned.
    auto f = BoardFixture::FromRows({"R R R", "O O O", "Y Y Y"}, o);
    EXPECT_EQ(f->screen.outcome, Outcome::Lost);
  }
}

TEST(BadLevel, AWonLevelIsAtRestWithoutWaitingAMinute) {
  // One goal met by the first move; the won board keeps its input shut.
  FixtureOptions o;
  o.goals = {TilesGoal(ColorTileType::Color1, 3)};
  o.colors = {ColorTileType::Color3, ColorTileType::Color4};
  auto f = BoardFixture::FromRows({"R R R", "Y G Y", "G Y G"}, o);
  std::vector<ScriptCommand> cmds;
  std::string error;
  ASSERT_TRUE(ParseScript("drag 0,0 1,0 2,0\n", "win.txt", cmds, error)) << error;
  std::ostringstream out;
  ScriptRunner runner(*f->session, f->screen, out);
  // Counted from here so that frames the fixture spent on starting the level are left out.
  const int64_t before = f->session->FrameCount();
  runner.Run(cmds);
  EXPECT_EQ(f->screen.outcome, Outcome::Won);
  EXPECT_EQ(out.str().find("did not come to rest"), std::string::npos) << out.str();
  // 300 frames are five seconds at 60 frames a second; the count covers the drag as well as the
  // rest after it.
  EXPECT_LT(f->session->FrameCount() - before, 60 * 5) << "frames spent after the winning move";
}

TEST(BadLevel, ScriptCellsOffTheBoardAreRefusedNamingTheLine) {
  std::vector<ScriptCommand> cmds;
  std::string error;
  // Parsing accepts 6,0 because it is not given the board size; CheckScriptCells is. On a 6 x 6
  // board the columns run from 0 to 5, so 6 is the first one off it.
  ASSERT_TRUE(ParseScript("drag 0,0 1,0 2,0\ndrag 6,0 1,2 1,3\n", "moves.txt", cmds, error));
  EXPECT_FALSE(CheckScriptCells(cmds, 6, 6, "moves.txt", error));
  EXPECT_NE(error.find("moves.txt:2: cell 6,0 is off the 6 x 6 board"), std::string::npos) << error;
  cmds.clear();
  // The row is the largest 32-bit int: adding one to it, or turning it into a cell index, would
  // overflow before any comparison with the board.
  ASSERT_TRUE(ParseScript("powerup bomb 2,2147483647\n", "huge.txt", cmds, error));
  EXPECT_FALSE(CheckScriptCells(cmds, 6, 6, "huge.txt", error));
  EXPECT_NE(error.find("huge.txt:1:"), std::string::npos) << error;
  cmds.clear();
  ASSERT_TRUE(ParseScript("drag 5,5 4,4 3,3\n", "ok.txt", cmds, error));
  EXPECT_TRUE(CheckScriptCells(cmds, 6, 6, "ok.txt", error)) << error;
}

}  // namespace
}  // namespace game::test
