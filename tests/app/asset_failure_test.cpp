// The game binary when its assets are broken or no display is there: a
// broken asset is named and the run fails; a missing display falls back to
// the headless demo without touching the player's saved settings.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/game_run.h"

namespace asset_failure {
namespace fs = std::filesystem;

using app_test::GameRun;

// Every run is stopped after two minutes: a hang fails, it does not stall.
GameRun RunGame(const std::string& env, const std::string& args) {
  return app_test::RunGame("env " + env + " timeout 120", args);
}

// A copy of the built assets with `damage` done to it.
std::string DamagedAssets(const std::string& name, const std::function<void(const fs::path&)>& damage) {
  fs::path root = fs::path(testing::TempDir()) / ("assets_" + name + "_" + std::to_string(getpid()));
  fs::remove_all(root);
  fs::copy(FW_ASSET_DIR, root, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
  damage(root);
  return root.string();
}

void Garble(const fs::path& dir, const std::string& prefix) {
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().rfind(prefix, 0) == 0) {
      // Removed first: the copy may hold links to the real assets.
      fs::remove(e.path());
      std::ofstream(e.path(), std::ios::trunc) << "not this";
    }
}

TEST(AssetFailure, ABrokenFontOrAtlasIsNamedAndTheRunFails) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> damage;
    const char* named;
  };
  const Case cases[] = {
      {"font", [](const fs::path& r) { Garble(r / "fonts", "Comfortaa"); }, "font"},
      {"atlas", [](const fs::path& r) { Garble(r / "art", "atlas"); }, "art"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string root = DamagedAssets(c.name, c.damage);
    GameRun r = RunGame("FRUITWEAVE_ASSETS=" + root +
                            " SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy FRUITWEAVE_DATA_DIR=" + root + "/data",
                        "--level 1 --seed 1");
    if (r.out.find("no window could be opened") != std::string::npos) GTEST_SKIP() << "no GL window here: " << r.out;
    EXPECT_EQ(r.code, 1) << r.out;
    EXPECT_NE(r.out.find(c.named), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("headless demo"), std::string::npos) << "a broken asset was taken for a missing display";
    fs::remove_all(root);
  }
}

TEST(AssetFailure, TheNoDisplayFallbackLeavesTheSavedSettingsAlone) {
  fs::path data = fs::path(testing::TempDir()) / ("nodisplay_" + std::to_string(getpid()));
  fs::remove_all(data);
  fs::create_directories(data);
  // No X server and no video driver asked for: nothing can show a window.
  GameRun r = RunGame(
      "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy FRUITWEAVE_DATA_DIR=" + data.string(),
      "--level 1 --seed 2");
  if (r.out.find("headless demo") == std::string::npos) GTEST_SKIP() << "a window opened here: " << r.out;
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_FALSE(fs::exists(data / "settings.db")) << "the replay created or changed the player's store";
  fs::remove_all(data);
}

}  // namespace asset_failure
