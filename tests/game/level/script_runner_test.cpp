/*
 * Checks the path from script text to a finished level. ParseScript turns text into ScriptCommands
 * or an error that names script and line, and ScriptRunner performs the commands on a fixture's
 * session and writes its report to a stream. The run tests compare that report as text, so the
 * wording and order of the output matter here too.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "game/board/BoardFixture.h"
#include "game/level/ScriptRunner.h"

using namespace game;
using namespace game::test;

TEST(ScriptParse, BadLinesAreErrorsNamingTheScriptAndLine) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"drag 0,0 1,0\njump 1,1\n", "moves.txt:2: unknown command"},
      {"# fine\n\ndrag 0,0 1,x\n", "moves.txt:3: a cell must be X,Y"},
      {"drag -1,0 1,0\n", "moves.txt:1: a cell must be X,Y"},
      {"wait\n", "moves.txt:1: wait needs one number"},
      {"wait soon\n", "moves.txt:1: bad number of seconds"},
      {"drag\n", "moves.txt:1: drag needs at least one cell"},
      {"powerup hammer 1,1\n", "moves.txt:1: unknown powerup"},
      {"powerup swap 1,1\n", "moves.txt:1: powerup swap needs 2 cell(s)"},
  };
  for (const Case& c : cases) {
    std::vector<ScriptCommand> out;
    std::string error;
    EXPECT_FALSE(ParseScript(c.text, "moves.txt", out, error)) << c.text;
    EXPECT_NE(error.find(c.expected), std::string::npos) << "got: " << error;
  }
  std::vector<ScriptCommand> out;
  std::string error;
  // The comment after the drag must not be read as a cell, hence exactly three cells below.
  ASSERT_TRUE(ParseScript("drag 0,0 1,0 2,1  # a chain\nwait 0.5\npowerup bomb 4,4\n", "ok.txt", out, error)) << error;
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0].cells.size(), 3u);
  EXPECT_EQ(out[0].cells[2], (std::pair<int, int>{2, 1}));
  EXPECT_DOUBLE_EQ(out[1].seconds, 0.5);
  EXPECT_EQ(out[2].powerup, "bomb");
}

namespace {
// Two red rows far apart; refills bring no red, so the script's cells stay red.
std::string Play(int goal, int moves, uint64_t seed, Outcome& outcome) {
  FixtureOptions o;
  LevelGoalData g;
  g.Type = GoalType::CollectTiles;
  g.ColorTileType = ColorTileType::Color1;
  g.Amount = goal;
  o.goals = {g};
  o.moves = moves;
  o.seed = seed;
  o.colors = {ColorTileType::Color3, ColorTileType::Color4, ColorTileType::Color5};
  // The first drag empties cells of the top row only, so the reds in row 4 are still in place for
  // the second.
  auto f = BoardFixture::FromRows({"R R R G B", "G B Y G B", "B Y G B Y", "Y G B Y G", "R R R B G"}, o);
  std::vector<ScriptCommand> cmds;
  std::string error;
  EXPECT_TRUE(ParseScript("drag 0,0 1,0 2,0\nwait 1\ndrag 0,4 1,4 2,4\n", "level.txt", cmds, error)) << error;
  std::ostringstream out;
  ScriptRunner runner(*f->session, f->screen, out);
  runner.PrintState("built");
  runner.Run(cmds);
  runner.PrintOutcome();
  outcome = f->screen.outcome;
  return out.str();
}
}  // namespace

TEST(ScriptRun, AWholeLevelIsWonOrLostThroughScriptedDragsTheSameWayEveryRun) {
  Outcome won, lost, again;
  // Two drags take 3 + 3 = 6 reds, which meets the goal for 60 points and leaves 5 - 2 = 3 moves.
  std::string win = Play(6, 5, 11, won);
  EXPECT_EQ(won, Outcome::Won);
  EXPECT_NE(win.find("== outcome: won (score 60, moves left 3"), std::string::npos) << win;
  // The same six reds fall short of 10, and both moves are spent.
  std::string loss = Play(10, 2, 11, lost);
  EXPECT_EQ(lost, Outcome::Lost);
  EXPECT_NE(loss.find("== outcome: lost (score 60, moves left 0"), std::string::npos) << loss;
  // Compares the whole report, not just the outcome, so a difference in any printed state fails.
  EXPECT_EQ(Play(6, 5, 11, again), win) << "same seed and drags, same output";
  EXPECT_NE(win.find("== move 2: drag 0,4 1,4 2,4"), std::string::npos);
}
