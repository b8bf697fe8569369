// The level writer: what it writes reads back as the same level under the
// strict check, one board row a line, the same bytes every time.
#include <gtest/gtest.h>

#include <sstream>

#include <nlohmann/json.hpp>

#include "game/model/LevelReader.h"
#include "game/model/LevelWriter.h"
#include "game/model/level_json.h"

namespace game {
namespace {

// Problems are added to the caller's list, so one list can collect them over several reads. The
// strict flag makes the reader report more than the lenient game loader would, such as fields it
// does not know.
LevelData Read(const std::string& text, std::vector<std::string>& problems) {
  LevelData l;
  EXPECT_TRUE(ReadLevel(nlohmann::json::parse(text), "x.json", l, problems, /*strict=*/true));
  return l;
}

// Compares field by field so that a failure names the field. Name is left out because the JSON
// does not hold it. A field added to LevelData has to be added here, or its loss in the writer
// goes unnoticed.
void ExpectSameLevel(const LevelData& a, const LevelData& b) {
  EXPECT_EQ(a.Width, b.Width);
  EXPECT_EQ(a.Height, b.Height);
  EXPECT_EQ(a.Moves, b.Moves);
  EXPECT_EQ(a.Star1Score, b.Star1Score);
  EXPECT_EQ(a.Star2Score, b.Star2Score);
  EXPECT_EQ(a.Star3Score, b.Star3Score);
  EXPECT_EQ(a.IsCrusherAvailable, b.IsCrusherAvailable);
  EXPECT_EQ(a.IsBombAvailable, b.IsBombAvailable);
  EXPECT_EQ(a.IsSwapAvailable, b.IsSwapAvailable);
  EXPECT_EQ(a.IsColorBombAvailable, b.IsColorBombAvailable);
  EXPECT_EQ(a.EndGameAward, b.EndGameAward);
  EXPECT_EQ(a.IsArrowDown, b.IsArrowDown);
  EXPECT_EQ(a.Tiles, b.Tiles);
  EXPECT_EQ(a.Goals, b.Goals);
  EXPECT_EQ(a.AvailableColors, b.AvailableColors);
}

TEST(LevelWriter, WritesWhatReadsBackAsTheSameLevel) {
  std::vector<std::string> problems;
  LevelData original = Read(test::ValidLevelJson().dump(), problems);
  ASSERT_TRUE(problems.empty());
  // Every kind of cell field and goal, the flags the other way round.
  LevelTileData cake;
  cake.TileType = TileType::Collectible;
  cake.CollectibleType = CollectibleType::Donut;
  LevelTileData hidden;
  hidden.TileType = TileType::RandomColor;
  hidden.RandomColorTileType = RandomColorTileType::RandomColor3;
  hidden.SlotType = SlotType::Ice_Cage2;
  original.Tiles[0] = cake;
  original.Tiles[2] = hidden;
  original.EndGameAward = true;
  original.IsBombAvailable = true;
  // Each goal kind with the one field its type reads.
  LevelGoalData g;
  g.Amount = 1;
  g.Type = GoalType::CollectRandomTiles;
  g.RandomColorTileType = RandomColorTileType::RandomColor2;
  original.Goals.push_back(g);
  // Starting from a new goal clears the RandomColorTileType set above. If it stayed and the writer
  // left it out, it would read back as 0 and the goals would differ.
  g = LevelGoalData{GoalType::CollectSlots};
  g.SlotType = SlotType::Ice;
  g.Amount = 1;
  original.Goals.push_back(g);
  g = LevelGoalData{GoalType::CollectCollectibles};
  g.CollectibleType = CollectibleType::Donut;
  g.Amount = 1;
  original.Goals.push_back(g);
  g = LevelGoalData{GoalType::CollectScores};
  g.Amount = 900;
  original.Goals.push_back(g);
  const std::string text = WriteLevelJson(original);
  LevelData back = Read(text, problems);
  // The message is built only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(problems.empty()) << problems.front();
  ExpectSameLevel(original, back);
  // Writing what was read back must reproduce the text, so saving an unchanged level leaves its
  // file as it was.
  EXPECT_EQ(WriteLevelJson(back), text) << "the same level, the same bytes";
}

TEST(LevelWriter, PutsOneBoardRowOnEachLine) {
  std::vector<std::string> problems;
  const LevelData level = Read(test::ValidLevelJson().dump(), problems);
  std::istringstream in(WriteLevelJson(level));
  std::vector<std::string> rows;
  bool inTiles = false;
  for (std::string line; std::getline(in, line);) {
    // Collects the lines between the one that names Tiles and the closing bracket in column 2.
    // Board rows are indented by four spaces, so their first bracket cannot be mistaken for it.
    if (line.find("\"Tiles\"") != std::string::npos)
      inTiles = true;
    else if (inTiles && line.find(']') == 2)
      inTiles = false;
    else if (inTiles)
      rows.push_back(line);
  }
  ASSERT_EQ(rows.size(), 2u);
  // Fields that are 0 are left out, and the reader fills them in again. TileType is the exception:
  // the last cell of the second row writes it as 0. The comma after the last cell joins the rows,
  // so the final row has none.
  EXPECT_EQ(rows[0], "    {\"TileType\":6}, {\"TileType\":6}, {\"TileType\":6},");
  EXPECT_EQ(
      rows[1],
      "    {\"TileType\":2,\"BlockerType\":1}, {\"TileType\":6,\"SlotType\":1}, {\"TileType\":0,\"ColorTileType\":1}");
}

}  // namespace
}  // namespace game
