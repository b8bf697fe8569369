/*
 * Checks how the game tuning is read from its JSON asset. The shipped file must load without
 * errors and equal the values built into the struct, a file with one bad value must be refused
 * with an error naming the field, and LoadOrDefault must answer a damaged file with the built-in
 * values. Bad files are made by altering the shipped JSON and writing it through TempAssets. The
 * last test needs no file: it looks up zoom and canvas match by screen size.
 */
#include <gtest/gtest.h>

#include <functional>

#include <nlohmann/json.hpp>

#include "game/model/GameConfiguration.h"
#include "game/temp_assets.h"

using namespace game;
using game::test::LoggedError;
using game::test::TempAssets;

namespace {
nlohmann::json ShippedJson() {
  std::string text;
  // Googletest's ASSERT macros cannot be used in a function that returns a value, so a failed read
  // is recorded with EXPECT.
  EXPECT_TRUE(fw::ReadTextFile(std::string(FW_ASSET_DIR) + "/config/GameConfiguration.json", text));
  return nlohmann::json::parse(text);
}
}  // namespace

TEST(GameConfiguration, ShippedAssetLoadsAndMatchesTheBuiltInFallback) {
  // Without this the loader could answer from its cache and the shipped file would not be read
  // here.
  LoaderUtility::ClearCacheForTest();
  fw::log::ClearTail();
  auto config = LoaderUtility::GetAsset<GameConfiguration>(GameConfiguration::ResourcePath);
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(fw::log::TailCount(fw::log::Level::Error), 0);
  // The fallback used when the file is damaged must be the same tuning,
  // overrides aside.
  GameConfiguration withoutOverrides = *config;
  // The built-in tuning has no overrides, so they are dropped before the two structs are compared
  // as a whole.
  withoutOverrides.ResolutionOverrides.clear();
  EXPECT_EQ(withoutOverrides, GameConfiguration{});
  EXPECT_TRUE(GameConfiguration{}.Validate("built-in").empty());
  // The same asset must also be found when the caller spells out the extension.
  EXPECT_EQ(LoaderUtility::GetAsset<GameConfiguration>("Config/GameConfiguration.json")->SpinPrice, 50);
  LoaderUtility::ClearCacheForTest();
}

TEST(GameConfiguration, RefusesUnusableTuningNamingFileAndField) {
  struct Case {
    const char* name;
    std::function<void(nlohmann::json&)> damage;
    // Text that has to occur in a logged error; some rows give it from the file path on, others
    // only from the field.
    const char* error;
  };
  // Each row breaks the shipped JSON in one place. The tile thresholds must rise strictly: a cross
  // of 5 fails against the regular 5, and a star of 6 fails against the cross of 7. Those shipped
  // numbers appear in the expected messages, so retuning them in the asset means updating these
  // rows. The wheel is refused with seven rewards and with nine.
  const std::vector<Case> cases = {
      {"cross not above regular", [](auto& j) { j["NumTilesNeededForCrossBooster"] = 5; },
       "config/GameConfiguration.json: NumTilesNeededForCrossBooster: 5 must be above NumTilesNeededForRegularBooster "
       "(5)"},
      {"star not above cross", [](auto& j) { j["NumTilesNeededForStarBooster"] = 6; },
       "NumTilesNeededForStarBooster: 6 must be above NumTilesNeededForCrossBooster (7)"},
      {"three star bonuses",
       [](auto& j) {
         // One entry too few: the "huge star bonus" row below writes index 3, which this list does
         // not have.
         j["CoinBonusPerStars"] = {0, 10, 20};
       },
       "config/GameConfiguration.json: CoinBonusPerStars: has 3 entries"},
      {"seven wheel rewards", [](auto& j) { j["spinRewards"].erase(7); }, "spinRewards: has 7 entries"},
      {"nine wheel rewards", [](auto& j) { j["spinRewards"].push_back(j["spinRewards"][0]); },
       "spinRewards: has 9 entries"},
      {"reward of no powerup", [](auto& j) { j["spinRewards"][2]["powerupType"] = 99; },
       "spinRewards[2].powerupType: must be a powerup or Coin"},
      {"unknown powerup", [](auto& j) { j["spinRewards"][2]["powerupType"] = 7; },
       "spinRewards[2].powerupType: unknown PowerupType 7"},
      {"missing field", [](auto& j) { j.erase("MaxLives"); }, "config/GameConfiguration.json: MaxLives: missing"},
      {"wrong type", [](auto& j) { j["SpinPrice"] = "50"; }, "SpinPrice: expected an integer, got string"},
      {"negative price", [](auto& j) { j["BombPowerupPrice"] = -1; }, "BombPowerupPrice: -1 is outside 0..1000000"},
      {"zero zoom override", [](auto& j) { j["ResolutionOverrides"][0]["ZoomLevel"] = 0; },
       "ResolutionOverrides[0].ZoomLevel: must be above 0"},
      // Absurd values overflowed the sums they feed (a negative score read
      // as a win), so each number has a range.
      {"huge tile score", [](auto& j) { j["DefaultTileScore"] = 100000000; },
       "DefaultTileScore: 100000000 is outside 0..1000"},
      {"huge price", [](auto& j) { j["SpinPrice"] = 2000000000; }, "SpinPrice: 2000000000 is outside 0..1000000"},
      {"huge pack", [](auto& j) { j["BombPowerupAmount"] = 100000; }, "BombPowerupAmount: 100000 is outside 1..999"},
      {"huge lives", [](auto& j) { j["MaxLives"] = 1000; }, "MaxLives: 1000 is outside 1..99"},
      {"huge star bonus", [](auto& j) { j["CoinBonusPerStars"][3] = 2000000000; },
       "CoinBonusPerStars[3]: 2000000000 is outside 0..1000000"},
      {"huge zoom", [](auto& j) { j["DefaultZoomLevel"] = 1e30; }, "DefaultZoomLevel: must be above 0 and at most 10"},
      {"huge reward", [](auto& j) { j["spinRewards"][0]["value"] = 2000000000; },
       "spinRewards[0].value: 2000000000 is outside 1..1000000"},
      {"not an object", [](auto& j) { j = nlohmann::json::array(); }, "expected a JSON object, got array"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempAssets assets;
    // Read again for each row, straight from FW_ASSET_DIR and not through the loader, so the
    // damage of one row cannot add to the next.
    nlohmann::json j = ShippedJson();
    c.damage(j);
    assets.Write("config/GameConfiguration.json", j.dump());
    // GetAsset reports a refused file as null; falling back to the built-in tuning is left to
    // LoadOrDefault.
    EXPECT_EQ(LoaderUtility::GetAsset<GameConfiguration>(GameConfiguration::ResourcePath), nullptr);
    EXPECT_TRUE(LoggedError(c.error)) << "expected error: " << c.error;
    EXPECT_TRUE(LoggedError("config/GameConfiguration.json: configuration refused"));
  }
}

TEST(GameConfiguration, DamagedFileFallsBackToBuiltInTuning) {
  TempAssets assets;
  // The closing brace is missing, so loading fails at the parse, before any field is checked.
  assets.Write("config/GameConfiguration.json", "{\"MaxLives\": 5");
  std::shared_ptr<const GameConfiguration> config = GameConfiguration::LoadOrDefault();
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(*config, GameConfiguration{});
  EXPECT_TRUE(LoggedError("config/GameConfiguration.json: not valid JSON"));
  EXPECT_TRUE(LoggedError("Config/GameConfiguration: using the built-in tuning"));
}

TEST(GameConfiguration, ZoomComesFromTheFirstOverrideOfTheExactScreenSize) {
  GameConfiguration c;
  c.DefaultZoomLevel = 1.0f;
  // The fields are name, width, height, zoom and canvas match. The two tablet rows share a size
  // but differ in both results, which shows which of them is used.
  c.ResolutionOverrides = {
      {"wide", 1080, 1920, 1.2f, 0.5f},
      {"tablet", 1536, 2048, 1.5f, 1.0f},
      {"tablet again", 1536, 2048, 1.9f, 0.0f},
  };
  struct Case {
    int w, h;
    float zoom;
  };
  // Width and height must both match, in that order: 1080x2048 mixes two entries and 2048x1536 is
  // the tablet turned round, so both get the default 1.0.
  for (const Case& k : {Case{1536, 2048, 1.5f}, Case{1080, 1920, 1.2f}, Case{1080, 2048, 1.0f}, Case{2048, 1536, 1.0f}})
    EXPECT_FLOAT_EQ(c.GetZoomLevel(k.w, k.h), k.zoom) << k.w << "x" << k.h;
  // The canvas match follows the same first-entry rule, giving 1.0 and not the 0.0 of the second
  // tablet row.
  EXPECT_FLOAT_EQ(c.GetCanvasScalingMatch(1536, 2048), 1.0f);
  EXPECT_FLOAT_EQ(c.GetCanvasScalingMatch(1, 1), c.DefaultCanvasScalingMatch);
}
