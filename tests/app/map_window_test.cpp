// The level map in a real window under a virtual X server: the mouse opens
// it from Home and drags from page 1 to page 2 (starting on a level button,
// off its centre), and the arrow key turns another page.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "app/game_run.h"
#include "engine/base/system_wall_clock.h"
#include "engine/store/kv_store.h"
#include "game/model/PrefKeys.h"

namespace {

std::string ReadAll(const std::string& file) {
  std::ifstream in(file);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(MapWindow, AMouseDragTurnsFromPageOneToPageTwo) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1 && command -v xdotool >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "xvfb-run or xdotool is missing (packages xvfb, xdotool)";
  const std::string dir = ::testing::TempDir() + "/fw_map_window_" + std::to_string(::getpid());
  std::system(("rm -rf " + dir + " && mkdir -p " + dir).c_str());
  {
    // A returning player with level 1 won: the game opens on Home.
    auto store = fw::KvStore::Open(dir + "/settings.db");
    store->SetInt(game::NextLevelKey, 2);
    store->SetInt(game::LevelStarsKey(1), 3);
    // Today's daily reward already taken: the map opens nothing over the pages.
    fw::SystemWallClock clock;
    store->SetInt(game::LastDayLoginKey, clock.LocalDayOfYear());
    store->SetInt(game::DailyRewardDayKey, static_cast<int>(clock.LocalEpochDay()));
    store->SetInt(game::DayRewardKey, 0);
    store->SetInt(game::RewardDailyTodayKey, 1);
  }
  const std::string out = dir + "/out.txt", script = dir + "/play.sh";
  // Window units are the 540 x 960 canvas here: Play sits at (270, 650);
  // the drag starts on level 4's button, a little off its centre, and goes
  // 330 units left, slowly, with the pointer wandering up and down.
  std::ostringstream drag;
  drag << "xdotool mousemove --window $W 337 262 mousedown 1; sleep 0.1\n";
  for (int i = 1; i <= 11; ++i)
    drag << "xdotool mousemove --window $W " << 337 - 30 * i << " " << 262 + (i % 3) * 4 << "; sleep 0.06\n";
  // Each step waits for what the game prints and for its loop to fall
  // asleep after it (the scene's and the page's moves over).
  std::ofstream(script) << app_test::WindowDriver(out, true) << FW_GAME_BINARY << " --data " << dir
                        << " --size 540x960 > $O 2>&1 &\n"
                        << "P=$!\nW=$(xdotool search --sync --name 'Fruit Weave' | head -1)\n"
                        << "waitfor '== scene Home' && rested '== scene Home'\n"
                        << "click 272 652\nwaitfor '== page 1' && rested '== page 1'\n"
                        << drag.str() << "release\nwaitfor '== page 2' && rested '== page 2'\n"
                        << "xdotool key --window $W Right\nwaitfor '== page 3'\nkill -TERM $P\nwait $P\n";
  std::system(("env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy FW_ECHO_INFO=1 timeout 500 xvfb-run -a -s '-screen 0 "
               "1024x1024x24' sh " +
               script + " > " + dir + "/xvfb.txt 2>&1")
                  .c_str());
  const std::string text = ReadAll(out);
  if (text.find("no window could be opened") != std::string::npos) GTEST_SKIP() << "no GL window: " << text;
  const size_t home = text.find("== scene Home"), map = text.find("== scene Level");
  const size_t p1 = text.find("== page 1"), p2 = text.find("== page 2"), p3 = text.find("== page 3");
  ASSERT_NE(map, std::string::npos) << "Play opened the map\n" << text << ReadAll(dir + "/xvfb.txt");
  EXPECT_LT(home, map);
  ASSERT_NE(p1, std::string::npos) << text;
  EXPECT_GT(p1, map);
  ASSERT_NE(p2, std::string::npos) << "the drag turned the page\n" << text;
  EXPECT_GT(p2, p1);
  EXPECT_EQ(text.find("== popup StartGamePopup"), std::string::npos) << "the drag opened no level\n" << text;
  EXPECT_NE(p3, std::string::npos) << "the arrow key turned the next\n" << text;
  std::system(("rm -rf " + dir).c_str());
}

}  // namespace
