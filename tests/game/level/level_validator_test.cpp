// The level validation shared by the level check and the level generator:
// boards that need a reshuffle before their first move, collectibles that
// can never come down, goals the board cannot give, tutorial chains.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/board/BoardFixture.h"
#include "game/level/LevelValidator.h"
#include "game/model/LevelWriter.h"
#include "game/problem_text.h"
#include "game/temp_assets.h"

namespace game {
namespace {

using game::test::Join;
using game::test::Mentions;

// Sets only what all goals share; a caller that wants blockers or collectibles must still set
// which kind.
LevelGoalData Goal(GoalType t, int amount) {
  LevelGoalData g;
  g.Type = t;
  g.Amount = amount;
  return g;
}

// Without goals of its own a level gets a score goal, which names no particular tile, so a case
// about moves or tutorials is not refused for its goal. The level is returned by value, so each
// case owns its copy.
LevelData Level(const std::vector<std::string>& rows, std::vector<LevelGoalData> goals = {}) {
  test::FixtureOptions o;
  o.goals = goals.empty() ? std::vector<LevelGoalData>{Goal(GoalType::CollectScores, 500)} : goals;
  return *test::LevelFromRows(rows, o);
}

TEST(LevelValidator, RefusesBoardsThePlayerCouldNotPlayOrWin) {
  LevelGoalData stones = Goal(GoalType::CollectBlockers, 2);
  stones.BlockerType = BlockerType::Stone;
  LevelGoalData cakes = Goal(GoalType::CollectCollectibles, 1);
  cakes.CollectibleType = CollectibleType::Cake;
  struct Case {
    const char* name;
    LevelData level;
    const char* problem;  // null: no problem
  };
  // The cases come in near pairs. The stone under the first walled cake has holes left, right and
  // below, so no fruit lies beside it to break it; with fruit on those sides the same cake comes
  // down. In the last case the upper stone touches only holes while the lower one has a red next
  // to it, hence 1 reachable of the 2 needed.
  const std::vector<Case> cases = {
      {"a board with a chain on it", Level({"? ? ? ?", "? ? ? ?", "R R R ?"}), nullptr},
      {"no three of a colour touch", Level({"R O Y", "G B P", "Y R O"}),
       "no possible move on the start board without a reshuffle"},
      {"a cake on the bottom row never falls", Level({"? ? ?", "? ? ?", "? C ?"}, {cakes}), "Cake can never come down"},
      {"a cake over a stone no chain can touch", Level({"? C ?", "# S1 #", "? # ?", "? ? ?"}, {cakes}),
       "Cake can never come down"},
      {"a cake over a stone beside the fruit comes down", Level({"? C ?", "? S1 ?", "? ? ?", "R R R"}, {cakes}),
       nullptr},
      {"a cake over holes and fruit comes down", Level({"? C ?", "? # ?", "R R R"}, {cakes}), nullptr},
      {"a stone walled in by holes", Level({"S1 # ? ?", "# # ? ?", "S1 R R R"}, {stones}),
       "Goals[0].Amount: needs 2 but only 1 can be reached on the board"},
  };
  // A case with a null problem demands an empty list; the others only need their text to appear,
  // so further problems may be reported with it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> problems = ValidateLevel(c.level, "level.json");
    if (!c.problem)
      EXPECT_TRUE(problems.empty()) << Join(problems);
    else
      EXPECT_TRUE(Mentions(problems, std::string("level.json: ")) && Mentions(problems, c.problem)) << Join(problems);
  }
}

TEST(LevelValidator, ChecksTutorialChainsAgainstTheirLevel) {
  // Row 0: fixed reds, a vined red, a random fruit; row 1: a red under ice.
  const LevelData level = Level({"R R R vR ?", "? ? R/i1 ? ?", "? ? ? ? ?"});
  struct Case {
    const char* name;
    std::vector<int> cells;
    const char* problem;
  };
  // Some chains break more than one rule: in 2, 7, 8 cell 7 is already under ice, yet cell 8 must
  // still be named as a random fruit. In 1, 2, 7 the cells touch and are all red, so the ice alone
  // is at fault.
  const std::vector<Case> cases = {
      {"three fixed reds in a row", {0, 1, 2}, nullptr},
      {"down onto the red under ice", {1, 2, 7}, "cell 7 is under Ice"},
      {"two cells", {0, 1}, "2 cells; a tutorial chain has 3 to 5"},
      {"a gap", {0, 2, 7}, "cells 0 and 2 do not touch"},
      {"a random fruit", {2, 7, 8}, "cell 8 is not a fixed fruit"},
      {"under vines", {1, 2, 3}, "cell 3 is under Vines"},
      {"a cell twice", {0, 1, 0}, "cell 0 is repeated"},
      {"off the board", {13, 14, 15, 16}, "cell 15 is off the board"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> problems = CheckTutorialCells(c.cells, level, "tutorials/1.json");
    if (!c.problem)
      EXPECT_TRUE(problems.empty()) << Join(problems);
    else
      EXPECT_TRUE(Mentions(problems, std::string("tutorials/1.json: IdxList: ") + c.problem)) << Join(problems);
  }
}

// Tutorials are matched to levels by file number. The same chain 0, 1, 2 is written for levels 1,
// 2 and 7, so what differs is the level behind it: three reds, three different colours, or no
// level at all.
TEST(LevelValidator, FolderCheckReadsLevelsAndTutorialsTogether) {
  test::TempAssets assets;
  LevelData good = Level({"R R R ?", "? ? ? ?", "? ? ? ?"});
  LevelData dead = Level({"R O Y", "G B P", "Y R O"});
  assets.Write("levels/1.json", WriteLevelJson(good));
  assets.Write("levels/2.json", WriteLevelJson(dead));
  assets.Write("tutorials/1.json", R"({"IdxList": [0, 1, 2]})");
  assets.Write("tutorials/2.json", R"({"IdxList": [0, 1, 2]})");
  assets.Write("tutorials/7.json", R"({"IdxList": [0, 1, 2]})");
  // The list is a string here instead of an array, but what must be reported is the absent level
  // 3, whatever the tutorial holds.
  assets.Write("tutorials/3.json", R"({"IdxList": "0, 1"})");
  const std::vector<std::string> problems =
      ValidateLevelFolder(assets.Root() + "/levels", assets.Root() + "/tutorials");
  EXPECT_TRUE(Mentions(problems, "2.json: Tiles: no possible move on the start board")) << Join(problems);
  EXPECT_TRUE(Mentions(problems, "tutorials/2.json: IdxList: cell 1 is another colour than the first"))
      << Join(problems);
  EXPECT_TRUE(Mentions(problems, "tutorials/7.json: there is no level 7")) << Join(problems);
  EXPECT_TRUE(Mentions(problems, "tutorials/3.json: there is no level 3")) << Join(problems);
  // The sound pair must stay out of the list, though problems from both folders are gathered into
  // it.
  EXPECT_FALSE(Mentions(problems, "levels/1.json")) << Join(problems);
  EXPECT_FALSE(Mentions(problems, "tutorials/1.json")) << Join(problems);
}

}  // namespace
}  // namespace game
