/*
 * Tests SoundConfigs, which reads a JSON table of sound names and loads the clips through an audio
 * device on request. Most tests write a small table and a generated WAV into one temp folder,
 * where the relative file names in the table are found. Bad input is expected to show up as a
 * failed result and an error in the log tail.
 */
#include "game/services/SoundConfigs.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/audio/wav.h"
#include "engine/base/log.h"
#include "engine/store/temp_dir.h"

namespace game {
namespace {

class SoundConfigsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fw::log::ClearTail();
    ASSERT_TRUE(dir.Ok());
    std::string error;
    // 2205 samples at 22050 Hz make a clip of a tenth of a second.
    ASSERT_TRUE(fw::audio::WriteWav16(dir.File("pop.wav"), 22050, std::vector<float>(2205, 0.2f), error));
  }
  // Each call overwrites the same file, so a test can go through several tables under one path.
  std::string Table(const std::string& json) {
    std::string file = dir.File("SoundConfigs.json");
    std::ofstream(file) << json;
    return file;
  }
  fw::test::TempDir dir;
  fw::audio::NullDevice device;
  // Declared after the device, so it is destroyed first, while the device it was given still
  // exists.
  SoundConfigs configs;
};

TEST_F(SoundConfigsTest, ClipsLoadOnceThroughTheDeviceAndAreCached) {
  ASSERT_TRUE(configs.Load(Table(R"({"sounds": {"Pop": "pop.wav"}})")));
  configs.SetDevice(&device);
  fw::audio::ClipPtr first = configs.GetAudioByName("Pop");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Name(), "Pop");
  EXPECT_EQ(configs.GetAudioByName("Pop"), first);
  EXPECT_EQ(device.LoadCount(), 1) << "the second request is served from the cache";

  fw::audio::NullDevice other;
  configs.SetDevice(&other);
  EXPECT_NE(configs.GetAudioByName("Pop"), first) << "clips of the old device are dropped";
  EXPECT_EQ(other.LoadCount(), 1);
}

TEST_F(SoundConfigsTest, UnknownNameOrUnreadableFileLogsClipNull) {
  ASSERT_TRUE(configs.Load(Table(R"({"sounds": {"Pop": "pop.wav", "Broken": "missing.wav"}})")));
  configs.SetDevice(&device);
  EXPECT_FALSE(configs.GetAudioByName("Nope"));
  EXPECT_TRUE(fw::log::TailContains("CLIP NULL: Nope", fw::log::Level::Error));

  EXPECT_FALSE(configs.GetAudioByName("Broken"));
  EXPECT_TRUE(fw::log::TailContains("missing.wav", fw::log::Level::Error));
  EXPECT_TRUE(fw::log::TailContains("CLIP NULL: Broken", fw::log::Level::Error));
  EXPECT_FALSE(configs.GetAudioByName("Broken"));
  // The one load is the first try at "Broken". The unknown name never reached the device, and the
  // repeated request was answered without it.
  EXPECT_EQ(device.LoadCount(), 1) << "a bad file is not read again on every play";
}

TEST_F(SoundConfigsTest, BadTablesAreReportedByFileAndField) {
  struct Case {
    const char* json;
    bool loads;
    const char* message;
  };
  // The first four tables are rejected as a whole. The last one loads, because a bad entry is
  // skipped on its own and the rest is kept.
  const Case cases[] = {
      {"{not json", false, "not valid JSON"},
      {R"([1, 2])", false, "field \"sounds\""},
      {R"({"sound": {}})", false, "field \"sounds\""},
      {R"({"sounds": ["pop.wav"]})", false, "field \"sounds\""},
      {R"({"sounds": {"Pop": "pop.wav", "Odd": 7, "Blank": ""}})", true, "field \"sounds.Odd\""},
  };
  for (const Case& c : cases) {
    // Without this, a message left by an earlier case could satisfy the checks of the next one.
    fw::log::ClearTail();
    std::string file = Table(c.json);
    EXPECT_EQ(configs.Load(file), c.loads) << c.json;
    EXPECT_TRUE(fw::log::TailContains(c.message, fw::log::Level::Error)) << c.json;
    EXPECT_TRUE(fw::log::TailContains(file, fw::log::Level::Error)) << c.json;
  }
  // The good entry of the last table still plays; the bad ones are left out.
  EXPECT_TRUE(fw::log::TailContains("field \"sounds.Blank\"", fw::log::Level::Error));
  EXPECT_EQ(configs.Names(), std::vector<std::string>{"Pop"});

  // A failed load also empties the table: "Pop" from the last case is gone afterwards.
  EXPECT_FALSE(configs.Load(dir.File("absent.json")));
  EXPECT_TRUE(fw::log::TailContains("CAN NOT LOAD DATA BY PATH: " + dir.File("absent.json"), fw::log::Level::Error));
  EXPECT_TRUE(configs.Names().empty());
}

TEST(SoundConfigsShipped, EveryListedClipLoads) {
  fw::audio::NullDevice device;
  SoundConfigs configs;
  ASSERT_TRUE(configs.Load(std::string(FW_ASSET_DIR) + "/sounds/SoundConfigs.json"));
  configs.SetDevice(&device);
  // The lower limit keeps the loop below from passing on a table that came out nearly empty.
  ASSERT_GE(configs.Names().size(), 40u);
  for (const std::string& name : configs.Names()) EXPECT_TRUE(configs.GetAudioByName(name)) << name;
}

}  // namespace
}  // namespace game
