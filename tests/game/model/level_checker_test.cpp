/*
 * Runs the strict level check over single files, a whole folder and the levels that ship with the
 * game. Most cases take the small fixture level, damage one thing in its JSON, write it below a
 * temporary asset root and look for the expected text among the returned problems. The shipped
 * levels are checked in place, and are also read into LevelData to see which tile, cover, blocker,
 * collectible and goal kinds they use between them. The problem texts are part of what is tested,
 * so rewording a message in the checker means changing it here too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "game/model/LevelChecker.h"
#include "game/model/LevelReader.h"
#include "game/model/SlotGroups.h"
#include "game/model/level_json.h"
#include "game/problem_text.h"
#include "game/temp_assets.h"

using namespace game;
using game::test::TempAssets;
using game::test::ValidLevelJson;

namespace {
const std::string kShipped = std::string(FW_ASSET_DIR) + "/levels";

using game::test::Join;
using game::test::Mentions;

// Reads 1.json, 2.json and so on, and stops at the first number that cannot be read. A gap in the
// numbering therefore hides the levels after it, which is why the count is compared with 600
// below.
std::vector<LevelData> ShippedLevels() {
  std::vector<LevelData> out;
  for (int n = 1;; ++n) {
    std::string path = kShipped + "/" + std::to_string(n) + ".json";
    std::string text;
    if (!fw::ReadTextFile(path, text)) break;
    LevelData level;
    std::vector<std::string> problems;
    // The problems are dropped here because the strict folder check reports them in its own test.
    // Malformed JSON makes parse throw, which fails the calling test.
    ReadLevel(nlohmann::json::parse(text), path, level, problems, true);
    out.push_back(level);
  }
  return out;
}
TEST(LevelChecker, AHugeOrRepetitiveFileGivesAShortReport) {
  TempAssets assets;
  // Thousands of copies of one colour: named once, not once per pair.
  nlohmann::json j = ValidLevelJson();
  // The fixture already lists colour 1, so the array ends up with 4001 copies, and one line must
  // cover them.
  for (int i = 0; i < 4000; ++i) j["AvailableColors"].push_back(1);
  std::vector<std::string> problems = CheckLevelFile(assets.Write("levels/1.json", j.dump()));
  EXPECT_EQ(std::count_if(problems.begin(), problems.end(),
                          [](const std::string& p) { return p.find("is repeated") != std::string::npos; }),
            1)
      << problems.size() << " lines";

  // Many different problems: the report is capped, with a count of the rest.
  j = ValidLevelJson();
  for (auto& t : j["Tiles"]) t["Oops"] = 1;
  // Each added goal is wrong twice: its amount is 0, and colour 5 is not among the fixture's
  // colours 0 to 3.
  for (int i = 0; i < 200; ++i) j["Goals"].push_back({{"Type", 0}, {"ColorTileType", 5}, {"Amount", 0}});
  problems = CheckLevelFile(assets.Write("levels/2.json", j.dump()));
  // The extra one is the closing line that counts the problems left out.
  EXPECT_LE(problems.size(), kMaxProblemsPerFile + 1);
  EXPECT_TRUE(Mentions(problems, "more problems")) << Join(problems);

  // A file far larger than any level is refused before it is read.
  std::string big(kMaxLevelFileBytes + 1, ' ');
  // The text is a brace, the limit plus one spaces and a brace, so it is well-formed JSON, three
  // bytes too long. Parsed, it would be an empty object with its fields missing; a single problem
  // about the limit shows that the size check came first.
  problems = CheckLevelFile(assets.Write("levels/3.json", "{" + big + "}"));
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_TRUE(Mentions(problems, "is over the limit")) << Join(problems);
}

}  // namespace

TEST(LevelChecker, ShippedLevelsPassTheStrictCheck) {
  std::vector<std::string> problems = CheckAllLevels(kShipped);
  EXPECT_TRUE(problems.empty()) << Join(problems);
  EXPECT_EQ(ShippedLevels().size(), 600u);
}

// Gathers the enum values in use as integers over the whole set of levels. A single level may lack
// a kind, but the set as a whole may not.
TEST(LevelChecker, ShippedLevelsTogetherUseEveryKind) {
  std::set<int> tiles, slots, blockers, collectibles, goals;
  for (const LevelData& l : ShippedLevels()) {
    EXPECT_GE(l.Width, 6);
    EXPECT_LE(l.Width, 9);
    EXPECT_GE(l.Height, 6);
    EXPECT_LE(l.Height, 9);
    EXPECT_GE(l.AvailableColors.size(), 4u) << "level " << l.Name << ": too few colours make dead boards likely";
    for (const auto& t : l.Tiles) {
      tiles.insert(ToInt(t.TileType));
      // A cover counts only on a fruit cell. The checker reports a cover over a Blocker cell as
      // dropped, so counting it would claim a kind that is not there.
      if (IsFruitTile(t.TileType)) slots.insert(ToInt(t.SlotType));
      if (t.TileType == TileType::Blocker) blockers.insert(ToInt(t.BlockerType));
      if (t.TileType == TileType::Collectible) collectibles.insert(ToInt(t.CollectibleType));
      // Cages and jelly are what put the fixed Block mark on a fruit.
      if (IsFruitTile(t.TileType) && (IsCageType(t.SlotType) || IsJellySlot(t.SlotType)))
        blockers.insert(ToInt(BlockerType::Block));
    }
    for (const auto& g : l.Goals) goals.insert(ToInt(g.Type));
  }
  // Builds {0, ..., count - 1}, so all(3) is {0, 1, 2}. Comparing whole sets catches an unused
  // kind as well as a value past the end, and adding an enum value means raising the count and
  // using it in a level.
  auto all = [](int count) {
    std::set<int> s;
    for (int i = 0; i < count; ++i) s.insert(i);
    return s;
  };
  EXPECT_EQ(tiles, all(8));
  EXPECT_EQ(slots, all(18));
  // Value 0, Block, has to come from the cages and jelly above, because the checker refuses a
  // Blocker cell of that type.
  EXPECT_EQ(blockers, all(8));
  EXPECT_EQ(collectibles, all(3));
  EXPECT_EQ(goals, all(6));
}

// Each case makes one edit to a fresh copy of the fixture. Goals added by a case sit at index 2,
// since the fixture has two, and an added colour sits at index 4.
TEST(LevelChecker, ReportsEveryKindOfUnfairLevel) {
  struct Case {
    const char* name;
    std::function<void(nlohmann::json&)> damage;
    const char* problem;
  };
  const std::vector<Case> cases = {
      {"stars not ascending", [](auto& j) { j["Star2Score"] = 300; }, "star scores 100, 300, 300 are not ascending"},
      {"no three-star score",
       [](auto& j) {
         j["Star1Score"] = 0;
         j["Star2Score"] = 0;
         j["Star3Score"] = 0;
       },
       "Star3Score: is 0"},
      {"no colours", [](auto& j) { j["AvailableColors"] = nlohmann::json::array(); }, "AvailableColors: is empty"},
      {"repeated colour", [](auto& j) { j["AvailableColors"].push_back(1); }, "AvailableColors[4]: Color2 is repeated"},
      {"random goal beyond the colours",
       [](auto& j) {
         // Values count from 0 and names from 1, so 4 is RandomColor5, one more than the four
         // colours can serve.
         j["Goals"].push_back({{"Type", 1}, {"RandomColorTileType", 4}, {"Amount", 5}});
       },
       "Goals[2].RandomColorTileType: RandomColor5 is beyond the 4 AvailableColors"},
      {"board too high", [](auto& j) { j["Height"] = 13; }, "Height: 13 is outside 1..12"},
      {"no moves", [](auto& j) { j["Moves"] = 0; }, "Moves: must be at least 1"},
      {"misspelt field", [](auto& j) { j["IsBomAvailable"] = true; }, "IsBomAvailable: unknown field"},
      {"misspelt cell field", [](auto& j) { j["Tiles"][0]["Slot"] = 1; }, "Tiles[0].Slot: unknown field"},
      {"cover over a blocker", [](auto& j) { j["Tiles"][3]["SlotType"] = 7; },
       "Tiles[3].SlotType: Vines over a Blocker cell is dropped"},
      {"Block blocker", [](auto& j) { j["Tiles"][3]["BlockerType"] = 0; }, "Tiles[3].BlockerType: Block has no view"},
      {"fixed colour never refilled", [](auto& j) { j["Tiles"][5]["ColorTileType"] = 5; },
       "Tiles[5].ColorTileType: Color6 is not among AvailableColors"},
      {"no goals", [](auto& j) { j["Goals"] = nlohmann::json::array(); }, "Goals: is empty"},
      {"goal of nothing", [](auto& j) { j["Goals"][1]["Amount"] = 0; }, "Goals[1].Amount: must be at least 1"},
      {"more stones than the board has", [](auto& j) { j["Goals"][0]["Amount"] = 2; },
       "Goals[0].BlockerType: needs 2 Stone but the board holds only 1"},
      {"stronger stone than the board has", [](auto& j) { j["Goals"][0]["BlockerType"] = 3; },
       "needs 1 Stone2 but the board holds only 0"},
      {"more ice than the board has",
       [](auto& j) {
         // The fixture has one ice cell, at index 4, so a goal of two cannot be met.
         j["Goals"].push_back({{"Type", 2}, {"SlotType", 1}, {"Amount", 2}});
       },
       "Goals[2].SlotType: needs 2 Ice but the board holds only 1"},
      {"jelly goal beyond the covers",
       [](auto& j) {
         // Cover types 2 and 15 both count towards jelly here, which gives 2 against a goal of 3.
         j["Tiles"][0]["SlotType"] = 2;
         j["Tiles"][1]["SlotType"] = 15;
         j["Goals"].push_back({{"Type", 2}, {"SlotType", 2}, {"Amount", 3}});
       },
       "Goals[2].SlotType: needs 3 Jelly but the board holds only 2"},
      {"collectibles that are not there",
       [](auto& j) {
         j["Goals"].push_back({{"Type", 4}, {"CollectibleType", 2}, {"Amount", 1}});
       },
       "needs 1 Donut but the board holds only 0"},
      {"colour goal outside the colours", [](auto& j) { j["Goals"][1]["ColorTileType"] = 5; },
       "Goals[1].ColorTileType: Color6 is not among AvailableColors"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempAssets assets;
    nlohmann::json j = ValidLevelJson();
    c.damage(j);
    std::string path = assets.Write("levels/1.json", j.dump());
    std::vector<std::string> problems = CheckLevelFile(path);
    EXPECT_TRUE(Mentions(problems, path + ": ")) << Join(problems);
    // Asks only that the expected text is there, as one edit may break more than one rule. Height
    // 13, for example, also leaves Tiles with too few cells.
    EXPECT_TRUE(Mentions(problems, c.problem)) << Join(problems);
  }
}

TEST(LevelChecker, ValidFixtureHasNoProblems) {
  TempAssets assets;
  std::string path = assets.Write("levels/1.json", ValidLevelJson().dump());
  std::vector<std::string> problems = CheckLevelFile(path);
  EXPECT_TRUE(problems.empty()) << Join(problems);
}

// The gap is reported on the file after it, so 3.json names the missing range 2..2. A file that
// does not parse still fills its number and leaves no gap.
TEST(LevelChecker, FolderCheckFindsGapsStrayNamesAndBrokenFiles) {
  TempAssets assets;
  assets.Write("levels/1.json", ValidLevelJson().dump());
  assets.Write("levels/3.json", ValidLevelJson().dump());
  assets.Write("levels/4.json", "{");
  assets.Write("levels/level5.json", ValidLevelJson().dump());
  assets.Write("levels/README.md", "not a level");
  std::vector<std::string> problems = CheckAllLevels(assets.Root() + "/levels");
  EXPECT_TRUE(Mentions(problems, "3.json: levels 2..2 are missing")) << Join(problems);
  EXPECT_TRUE(Mentions(problems, "4.json: not valid JSON")) << Join(problems);
  EXPECT_TRUE(Mentions(problems, "level5.json: the name is not a level number")) << Join(problems);
  // The exact count shows that README.md is passed over, while a .json file with a wrong name is
  // reported.
  EXPECT_EQ(problems.size(), 3u) << Join(problems);
  EXPECT_TRUE(Mentions(CheckLevelFile(assets.Root() + "/levels/9.json"), "9.json: file not found"));
}
