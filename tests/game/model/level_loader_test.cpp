/*
 * Loads numbered levels through FileUtils the way the game does, from files written below a
 * temporary asset root. Reading is lenient: a problem inside the level is logged with its file and
 * field and the level still loads, while a missing file, broken JSON or a top level that is no
 * object gives null. The tests read the log tail to see what was reported. A loaded level is
 * cached and shared, so repeated requests for one number return the same object.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/model/FileUtils.h"
#include "game/model/level_json.h"
#include "game/temp_assets.h"

using namespace game;
using game::test::LoggedError;
using game::test::TempAssets;
using game::test::ValidLevelJson;

TEST(LevelLoader, ReadsEveryFieldOfAGoodFile) {
  TempAssets assets;
  assets.Write("levels/3.json", ValidLevelJson().dump());

  std::shared_ptr<LevelData> level = FileUtils::LoadLevel(3);
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(fw::log::TailCount(fw::log::Level::Error), 0);
  // The number is not in the JSON. It comes from the name the level was loaded under, here 3.
  EXPECT_EQ(level->Number(), 3);
  EXPECT_EQ(level->Width, 3);
  EXPECT_EQ(level->Height, 2);
  EXPECT_EQ(level->Moves, 12);
  EXPECT_EQ(level->Star1Score, 100);
  EXPECT_EQ(level->Star2Score, 200);
  EXPECT_EQ(level->Star3Score, 300);
  EXPECT_TRUE(level->IsCrusherAvailable);
  EXPECT_FALSE(level->IsBombAvailable);
  EXPECT_TRUE(level->IsSwapAvailable);
  EXPECT_FALSE(level->IsColorBombAvailable);
  EXPECT_FALSE(level->EndGameAward);
  EXPECT_TRUE(level->IsArrowDown);
  ASSERT_EQ(level->Tiles.size(), 6u);
  // The fixture cell holds just a TileType, so comparing the whole struct also checks that the
  // other fields are 0.
  EXPECT_EQ(level->Tiles[0], (LevelTileData{TileType::Random}));  // omitted fields are 0
  EXPECT_EQ(level->Tiles[3].TileType, TileType::Blocker);
  EXPECT_EQ(level->Tiles[3].BlockerType, BlockerType::Stone);
  EXPECT_EQ(level->Tiles[4].SlotType, SlotType::Ice);
  EXPECT_EQ(level->Tiles[5].ColorTileType, ColorTileType::Color2);
  ASSERT_EQ(level->Goals.size(), 2u);
  EXPECT_EQ(level->Goals[0].Type, GoalType::CollectBlockers);
  EXPECT_EQ(level->Goals[1].ColorTileType, ColorTileType::Color3);
  EXPECT_EQ(level->Goals[1].Amount, 10);
  EXPECT_EQ(level->AvailableColors, (std::vector<ColorTileType>{ColorTileType::Color1, ColorTileType::Color2,
                                                                ColorTileType::Color3, ColorTileType::Color4}));
}

TEST(LevelLoader, MissingOptionalFieldsTakeTheirDefaults) {
  TempAssets assets;
  // The file has the size, the moves and the three arrays, and one cell without fields. Leaving
  // out an array is a problem, as the missing goals case shows, but an empty Goals loads without
  // an error.
  assets.Write("levels/1.json", R"({"Width":1,"Height":1,"Moves":5,"Tiles":[{}],"Goals":[],"AvailableColors":[0]})");
  auto level = FileUtils::LoadLevel(1);
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(fw::log::TailCount(fw::log::Level::Error), 0);
  // EndGameAward is the flag that defaults to true. The fixture sets it to false, so the test
  // above proves that the file's value is read.
  EXPECT_TRUE(level->EndGameAward);
  EXPECT_FALSE(level->IsCrusherAvailable);
  EXPECT_EQ(level->Star3Score, 0);
  EXPECT_EQ(level->Tiles[0], LevelTileData{});
}

namespace {
// One damaged file and what must come of it. When loads is false, LoadLevel has to return null and
// check is not run; check may be null when the log text is enough.
struct BadFile {
  const char* name;
  std::function<std::string()> text;  // the content of levels/4.json
  std::vector<std::string> errors;    // each must appear in the error log
  bool loads;                         // lenient problems still give a level
  std::function<void(const LevelData&)> check;
};

// Each call starts from a new copy of the fixture, so damage does not carry over from one case to
// the next.
std::string With(const std::function<void(nlohmann::json&)>& damage) {
  nlohmann::json j = ValidLevelJson();
  damage(j);
  return j.dump();
}
}  // namespace

TEST(LevelLoader, EveryBadFileIsLoggedWithFileAndField) {
  // A scalar with a bad value falls back to a default, so "twelve" gives 0 moves. A bad goal or
  // colour is taken out of its list, which leaves 1 goal of 2 and 3 colours of 4. Too few cells
  // are not filled up: five stay five, so code that indexes Tiles cannot rely on Width times
  // Height entries. Surplus cells are cut off, and a width outside 1..12 leaves Tiles empty.
  const std::vector<BadFile> cases = {
      {"not JSON", [] { return std::string("{ \"Width\": 3,"); }, {"levels/4.json: not valid JSON"}, false, nullptr},
      {"not an object",
       [] { return std::string("[1, 2]"); },
       {"levels/4.json: expected a JSON object, got array"},
       false,
       nullptr},
      {"wrong type",
       [] { return With([](auto& j) { j["Moves"] = "twelve"; }); },
       {"levels/4.json: Moves: expected an integer, got string"},
       true,
       [](const LevelData& l) { EXPECT_EQ(l.Moves, 0); }},
      {"wrong bool",
       [] { return With([](auto& j) { j["IsBombAvailable"] = 1; }); },
       {"levels/4.json: IsBombAvailable: expected true or false, got number"},
       true,
       nullptr},
      {"unknown slot",
       [] { return With([](auto& j) { j["Tiles"][1]["SlotType"] = 31; }); },
       {"levels/4.json: Tiles[1].SlotType: unknown SlotType 31"},
       true,
       [](const LevelData& l) { EXPECT_EQ(l.Tiles[1].SlotType, SlotType::Normal); }},
      {"unknown tile type",
       [] { return With([](auto& j) { j["Tiles"][2]["TileType"] = 8; }); },
       {"levels/4.json: Tiles[2].TileType: unknown TileType 8"},
       true,
       [](const LevelData& l) { EXPECT_EQ(l.Tiles[2].TileType, TileType::Empty); }},
      {"cell not an object",
       [] { return With([](auto& j) { j["Tiles"][0] = 6; }); },
       {"levels/4.json: Tiles[0]: expected an object, got number"},
       true,
       [](const LevelData& l) {
         // An unreadable cell becomes Empty and is not removed. A cell's place in the list is its
         // place on the board, so removing one would shift the cells after it.
         EXPECT_EQ(l.Tiles[0].TileType, TileType::Empty);
         EXPECT_EQ(l.Tiles[3].TileType, TileType::Blocker) << "later cells keep their places";
       }},
      {"short Tiles",
       [] { return With([](auto& j) { j["Tiles"].erase(5); }); },
       {"levels/4.json: Tiles: 5 cells for a 3 x 2 board, which needs 6"},
       true,
       [](const LevelData& l) { EXPECT_EQ(l.Tiles.size(), 5u); }},
      {"long Tiles",
       [] { return With([](auto& j) {
              j["Tiles"].push_back({{"TileType", 6}});
            }); },
       {"levels/4.json: Tiles: 7 cells for a 3 x 2 board, which needs 6"},
       true,
       [](const LevelData& l) { EXPECT_EQ(l.Tiles.size(), 6u); }},
      {"board too wide",
       [] { return With([](auto& j) { j["Width"] = 40; }); },
       {"levels/4.json: Width: 40 is outside 1..12"},
       true,
       [](const LevelData& l) { EXPECT_TRUE(l.Tiles.empty()); }},
      {"unknown goal type",
       [] { return With([](auto& j) { j["Goals"][0]["Type"] = 6; }); },
       {"levels/4.json: Goals[0].Type: unknown GoalType 6"},
       true,
       [](const LevelData& l) { EXPECT_EQ(l.Goals.size(), 1u); }},
      {"negative amount",
       [] { return With([](auto& j) { j["Goals"][1]["Amount"] = -3; }); },
       {"levels/4.json: Goals[1].Amount: -3 is outside 0.."},
       true,
       [](const LevelData& l) { EXPECT_EQ(l.Goals[1].Amount, 0); }},
      {"unknown colour",
       [] { return With([](auto& j) { j["AvailableColors"][1] = 9; }); },
       {"levels/4.json: AvailableColors[1]: unknown ColorTileType 9"},
       true,
       [](const LevelData& l) { EXPECT_EQ(l.AvailableColors.size(), 3u); }},
      {"huge number",
       [] { return With([](auto& j) { j["Moves"] = 1000000000000LL; }); },
       {"levels/4.json: Moves: 1000000000000 is outside 0..2147483647"},
       true,
       nullptr},
      {"fractional number",
       [] { return With([](auto& j) { j["Moves"] = 12.5; }); },
       {"levels/4.json: Moves: expected an integer, got number"},
       true,
       nullptr},
      {"missing goals",
       [] { return With([](auto& j) { j.erase("Goals"); }); },
       {"levels/4.json: Goals: missing"},
       true,
       nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a new asset root because they all load level 4. A level kept from the case
    // before would be returned without reading the new text.
    TempAssets assets;
    assets.Write("levels/4.json", c.text());
    std::shared_ptr<LevelData> level = FileUtils::LoadLevel(4);
    for (const auto& e : c.errors) EXPECT_TRUE(LoggedError(e)) << "expected error: " << e;
    EXPECT_EQ(level != nullptr, c.loads);
    if (!c.loads) {
      // A failed load is logged twice: the reader names the file and the reason, and the asset
      // loader names the resource path.
      EXPECT_TRUE(LoggedError("CAN NOT LOAD DATA BY PATH: Levels/4"));
    }
    if (level && c.check) c.check(*level);
  }
}

TEST(LevelLoader, MissingFileGivesNullAndSaysWhich) {
  TempAssets assets;
  EXPECT_EQ(FileUtils::LoadLevel(99), nullptr);
  EXPECT_TRUE(LoggedError("levels/99.json: file not found"));
  EXPECT_TRUE(LoggedError("CAN NOT LOAD DATA BY PATH: Levels/99"));
}

TEST(LevelLoader, FileExistsOnlyForLoadableLevels) {
  TempAssets assets;
  assets.Write("levels/1.json", ValidLevelJson().dump());
  assets.Write("levels/2.json", "not json");
  EXPECT_TRUE(FileUtils::FileExists("Levels/1"));
  EXPECT_FALSE(FileUtils::FileExists("Levels/3"));
  // This has to come before the probe of level 2, which does log an error.
  EXPECT_EQ(fw::log::TailCount(fw::log::Level::Error), 0) << "probing past the last level is not an error";
  // The file is on disk but does not parse, so the answer is false. FileExists tells whether the
  // level can be loaded, not just whether a file is there.
  EXPECT_FALSE(FileUtils::FileExists("Levels/2"));
  EXPECT_TRUE(LoggedError("levels/2.json: not valid JSON"));
}

TEST(LevelLoader, SameLevelIsOneSharedObject) {
  TempAssets assets;
  assets.Write("levels/7.json", ValidLevelJson().dump());
  auto first = FileUtils::LoadLevel(7);
  ASSERT_NE(first, nullptr);
  // The object belongs to the cache, so a caller that changes it changes the level for later
  // readers as well. The fixture's 12 moves become 17, where a second read of the file would give
  // 12 again.
  first->Moves += 5;  // a change made by one reader is seen by the next
  auto second = FileUtils::LoadLevel(7);
  EXPECT_EQ(first, second);
  EXPECT_EQ(second->Moves, 17);
}
