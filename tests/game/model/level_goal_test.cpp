/*
 * Covers a goal's running count, its text and the recount of goals from the board. A LevelGoal is
 * built from authored LevelGoalData and keeps its own remaining amount, which changes while the
 * data stays as written. LevelData works one step earlier: InitGoal replaces authored amounts with
 * counts of matching cells, and Number and Initialize derive the level number and the colour list.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "game/model/LevelData.h"
#include "game/model/LevelGoal.h"

using namespace game;

TEST(LevelGoal, CountsDownAndNeverBelowZero) {
  struct Case {
    int start;
    std::vector<int> diffs;
    int left;
  };
  // The last case adds INT32_MAX to 1, which does not fit an int, so the sum must stop at
  // INT32_MAX instead of wrapping to a negative amount.
  const std::vector<Case> cases = {
      {3, {-5}, 0},                       // overshoot floors at 0
      {3, {-1, -1}, 1}, {3, {-3, 2}, 2},  // a slot that reappears opens the goal again
      {0, {-1}, 0},     {1, {INT32_MAX}, INT32_MAX},
  };
  for (const auto& c : cases) {
    LevelGoal goal(LevelGoalData{.Type = GoalType::CollectSlots, .Amount = c.start});
    // The differences go in one at a time. From 3, -3 reaches 0 and completes the goal, and 2 then
    // opens it again with 2 left.
    for (int d : c.diffs) goal.UpdateAmount(d);
    EXPECT_EQ(goal.Amount(), c.left) << "from " << c.start;
    EXPECT_EQ(goal.IsCompleted(), c.left == 0) << "from " << c.start;
  }
}

TEST(LevelGoal, CompleteAndRestartEmptyTheGoal) {
  LevelGoalData data{.Type = GoalType::CollectTiles, .ColorTileType = ColorTileType::Color4, .Amount = 20};
  LevelGoal goal(data);
  EXPECT_EQ(goal.Type(), GoalType::CollectTiles);
  EXPECT_EQ(goal.Data(), data);
  EXPECT_FALSE(goal.IsCompleted());
  goal.OnComplete();
  EXPECT_TRUE(goal.IsCompleted());
  LevelGoal other(data);
  other.OnGameRestarted();
  // A restart leaves the remaining amount at 0 and does not put the authored 20 back, so a new
  // game needs a new LevelGoal.
  EXPECT_EQ(other.Amount(), 0);
  EXPECT_EQ(other.Data().Amount, 20) << "the authored goal is not touched";
}

TEST(LevelGoalData, DescribesEachGoalType) {
  const std::vector<std::pair<int, std::string>> cases = {
      {0, "Collect 7 tiles"},
      {1, "Collect 7 random tiles"},
      {2, "Collect 7 slots"},
      {3, "Collect 7 blockers"},
      {4, "Collect 7 collectibles"},
      {5, "Collect 7 scores"},
      {6, ""},
      {-1, ""},
  };
  for (const auto& [type, text] : cases) {
    // The values 6 and -1 lie outside the known types 0 to 5 and must give an empty text.
    LevelGoalData g{.Type = static_cast<GoalType>(type), .Amount = 7};
    EXPECT_EQ(g.ToString(), text) << type;
  }
}

namespace {
LevelTileData Cell(SlotType s, TileType t = TileType::Random) { return {.TileType = t, .SlotType = s}; }
LevelTileData Blocker(BlockerType b) { return {.TileType = TileType::Blocker, .BlockerType = b}; }
// The default of 99 is more than the cells below can add up to, so a goal that was not recounted
// stands out.
LevelGoalData SlotGoal(SlotType s, int amount = 99) {
  return {.Type = GoalType::CollectSlots, .SlotType = s, .Amount = amount};
}
LevelGoalData BlockerGoal(BlockerType b) { return {.Type = GoalType::CollectBlockers, .BlockerType = b, .Amount = 99}; }
}  // namespace

TEST(LevelData, InitGoalRecountsCoverAndBlockerGoalsFromTheCells) {
  LevelData level;
  level.Tiles = {
      Cell(SlotType::Ice),
      Cell(SlotType::Ice2),
      Cell(SlotType::Ice2),
      Cell(SlotType::Ice_Vines),
      Cell(SlotType::Jelly),
      Cell(SlotType::Ice_Jelly),
      Cell(SlotType::Vines),
      Cell(SlotType::Cage),
      Cell(SlotType::Cage, TileType::Hole),  // counted whatever the cell holds
      Blocker(BlockerType::Wood),
      Blocker(BlockerType::Wood2),
      Blocker(BlockerType::Wood3),
      Blocker(BlockerType::Stone3),
      Blocker(BlockerType::Jam),
  };
  // Combined covers count for neither part: Ice_Jelly is missing from the Ice and Jelly counts,
  // and Ice_Vines from Ice and Vines. The Ice2 goal keeps its 5 although two such cells exist,
  // because only the base kind is recounted.
  level.Goals = {
      SlotGoal(SlotType::Ice),     SlotGoal(SlotType::Jelly),      SlotGoal(SlotType::Vines),
      SlotGoal(SlotType::Cage),    BlockerGoal(BlockerType::Wood), BlockerGoal(BlockerType::Stone),
      SlotGoal(SlotType::Ice2, 5), BlockerGoal(BlockerType::Jam),  {.Type = GoalType::CollectScores, .Amount = 1234},
  };
  level.InitGoal();
  std::vector<int> amounts;
  for (const auto& g : level.Goals) amounts.push_back(g.Amount);
  // Ice counts Ice, Ice2, Ice3 but not Ice_Vines; wood counts all three
  // strengths and no stone; goals it does not know keep their amount.
  EXPECT_EQ(amounts, (std::vector<int>{3, 1, 1, 2, 3, 1, 5, 99, 1234}));
}

TEST(LevelData, NumberIsTheNameInDecimal) {
  // The whole name has to be digits, so "7a" gives 0 and not 7. A result of 0 therefore means that
  // the name is no number.
  const std::vector<std::pair<std::string, int>> cases = {{"12", 12}, {"600", 600}, {"7a", 0}, {"", 0}, {"x", 0}};
  for (const auto& [name, number] : cases) {
    LevelData l;
    l.Name = name;
    EXPECT_EQ(l.Number(), number) << name;
  }
}

TEST(LevelData, InitializeAppendsAllSixColours) {
  LevelData l;
  l.AvailableColors = {ColorTileType::Color3};
  l.Initialize();
  // The colours are appended without clearing or removing duplicates, so Color3 is listed twice
  // and the list has seven entries.
  EXPECT_EQ(l.AvailableColors,
            (std::vector<ColorTileType>{ColorTileType::Color3, ColorTileType::Color1, ColorTileType::Color2,
                                        ColorTileType::Color3, ColorTileType::Color4, ColorTileType::Color5,
                                        ColorTileType::Color6}));
}
