/*
 * Tests the asset cache with a small type that counts its loads, and with real JSON files where
 * the path to disk matters. GetAsset looks up a group and a path, calls the type's LoadResource if
 * nothing usable is cached, and shares the result. The counters are static, so the fixture resets
 * them before each test.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/model/LevelData.h"
#include "game/model/LoaderUtility.h"
#include "game/temp_assets.h"

using namespace game;
using game::test::LoggedError;
using game::test::TempAssets;

namespace {
// An asset type that counts its loads.
struct Counted {
  static inline int loads = 0;
  static inline std::vector<std::string> asked;
  std::string resource;
  // GetAsset calls this hook for the type it is asked for. A path containing "missing" gives null,
  // which stands for a load that failed.
  static std::shared_ptr<Counted> LoadResource(const std::string& resource) {
    ++loads;
    asked.push_back(resource);
    if (resource.find("missing") != std::string::npos) return nullptr;
    return std::make_shared<Counted>(Counted{resource});
  }
};

struct LoaderTest : ::testing::Test {
  TempAssets assets;
  void SetUp() override {
    Counted::loads = 0;
    Counted::asked.clear();
  }
};
}  // namespace

TEST_F(LoaderTest, SamePathIsLoadedOnceAndShared) {
  auto a = LoaderUtility::GetAsset<Counted>("Levels/7");
  auto b = LoaderUtility::GetAsset<Counted>("Levels/7");
  EXPECT_EQ(a, b);
  EXPECT_EQ(Counted::loads, 1);
  // A request without a group is stored under DefaultScene, so naming that group finds the same
  // object.
  EXPECT_EQ(LoaderUtility::TryGetAsset<Counted>(LoaderUtility::DefaultScene, "Levels/7"), a);
}

TEST_F(LoaderTest, GroupsCacheSeparately) {
  auto app = LoaderUtility::GetAsset<Counted>("Application", "Popups/WinPopup");
  auto other = LoaderUtility::GetAsset<Counted>("Game", "Popups/WinPopup");
  EXPECT_NE(app, other);
  EXPECT_EQ(Counted::loads, 2);
  EXPECT_EQ(LoaderUtility::CacheSize(), 2u);
  EXPECT_TRUE(LoaderUtility::HasAsset("Popups/WinPopup"));
  EXPECT_TRUE(LoaderUtility::HasAsset("Game", "Popups/WinPopup"));
  EXPECT_FALSE(LoaderUtility::HasAsset("Home", "Popups/WinPopup"));
}

TEST_F(LoaderTest, ExtensionNamesTheSameResource) {
  LoaderUtility::GetAsset<Counted>("Sounds/SoundConfigs.json");
  LoaderUtility::GetAsset<Counted>("Sounds/SoundConfigs");
  LoaderUtility::GetAsset<Counted>("Sounds.v2/SoundConfigs");
  // The extension is cut before loading, but the cache keeps the two spellings apart, so the same
  // resource is loaded twice. The dot in "Sounds.v2" belongs to a folder and has to stay.
  EXPECT_EQ(Counted::asked,
            (std::vector<std::string>{"Sounds/SoundConfigs", "Sounds/SoundConfigs", "Sounds.v2/SoundConfigs"}));
  EXPECT_EQ(LoaderUtility::FileOf("Levels/7.json"), assets.Root() + "/levels/7.json");
}

TEST_F(LoaderTest, FailedLoadIsRetriedWithoutGrowingTheCache) {
  EXPECT_EQ(LoaderUtility::GetAsset<Counted>("Popups/missing"), nullptr);
  EXPECT_TRUE(LoggedError("CAN NOT LOAD DATA BY PATH: Popups/missing"));
  // The failed entry stays in the cache, so HasAsset does not promise that there is an object to
  // use.
  EXPECT_TRUE(LoaderUtility::HasAsset("Popups/missing"));
  EXPECT_EQ(LoaderUtility::GetAsset<Counted>("Popups/missing"), nullptr);
  EXPECT_EQ(Counted::loads, 2);
  EXPECT_EQ(LoaderUtility::CacheSize(), 1u);

  // A resource that appears later is picked up by the next request.
  EXPECT_EQ(LoaderUtility::GetAsset<nlohmann::json>("Config/Late"), nullptr);
  // The resource folder "Config" is lower case on disk, while the file name keeps its capital.
  assets.Write("config/Late.json", R"({"ok": true})");
  auto doc = LoaderUtility::GetAsset<nlohmann::json>("Config/Late");
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ((*doc)["ok"], true);
  EXPECT_EQ(LoaderUtility::GetAsset<nlohmann::json>("Config/Late"), doc);
}

TEST_F(LoaderTest, AskingForAnotherTypeIsRefusedNotCrashed) {
  assets.Write("levels/1.json", R"({"Width": 1})");
  ASSERT_NE(LoaderUtility::GetAsset<nlohmann::json>("Levels/1"), nullptr);
  // Empties the log so that the error found below must come from the TryGetAsset call.
  fw::log::ClearTail();
  EXPECT_EQ(LoaderUtility::TryGetAsset<LevelData>(LoaderUtility::DefaultScene, "Levels/1"), nullptr);
  EXPECT_TRUE(LoggedError("Levels/1 is cached as another type"));
}

// An exception from a loader must not reach the caller. It is logged with the file, and the result
// is null as for other failed loads.
TEST_F(LoaderTest, ThrowingLoaderIsLoggedAndGivesNothing) {
  struct Throws {
    static std::shared_ptr<Throws> LoadResource(const std::string&) { throw std::runtime_error("disk on fire"); }
  };
  EXPECT_EQ(LoaderUtility::GetAsset<Throws>("Levels/3"), nullptr);
  EXPECT_TRUE(LoggedError("levels/3.json: disk on fire"));
}

TEST_F(LoaderTest, ListsAFolderInLevelOrder) {
  for (const char* name : {"levels/10.json", "levels/2.json", "levels/1.json", "levels/README.md"})
    assets.Write(name, "{}");
  // Numbers sort by value, as plain text order would put 10 before 2. README.md is not listed.
  EXPECT_EQ(LoaderUtility::ResourcesUnder("Levels"), (std::vector<std::string>{"Levels/1", "Levels/2", "Levels/10"}));
  EXPECT_TRUE(LoaderUtility::ResourcesUnder("Nothing").empty());
}
