// The lucky wheel in a real window under a virtual X server, pressed with
// the mouse a little off the buttons' centres: Home's wheel button, Spin,
// the eight-second turn, Claim; the store shows the price paid and the
// prize taken.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "app/game_run.h"
#include "engine/base/system_wall_clock.h"
#include "engine/store/kv_store.h"
#include "game/model/GameConfiguration.h"
#include "game/model/PrefKeys.h"

namespace {

std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(EconomyWindow, TheWheelIsSpunAndItsPrizeClaimedWithTheMouse) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1 && command -v xdotool >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "xvfb-run or xdotool is missing (packages xvfb, xdotool)";
  const std::string dir = ::testing::TempDir() + "/fw_economy_window_" + std::to_string(::getpid());
  std::system(("rm -rf " + dir + " && mkdir -p " + dir).c_str());
  const game::GameConfiguration cfg;
  {
    // A returning player with today's reward taken: the game opens on Home.
    auto store = fw::KvStore::Open(dir + "/settings.db");
    store->SetInt(game::NextLevelKey, 2);
    store->SetInt(game::NumCoinsKey, 500);
    fw::SystemWallClock clock;
    store->SetInt(game::LastDayLoginKey, clock.LocalDayOfYear());
    store->SetInt(game::DailyRewardDayKey, static_cast<int>(clock.LocalEpochDay()));
    store->SetInt(game::RewardDailyTodayKey, 1);
    for (int i = 0; i <= 4; ++i) store->SetInt(game::NumBoostersKey(i), 0);
  }
  const std::string out = dir + "/out.txt", script = dir + "/play.sh";
  // Window units are the 540 x 960 canvas: the wheel button sits at
  // (484, 150), Spin and then Claim at (270, 670).
  // Each press waits for the loop to fall asleep after it: the popup fully
  // shown, the eight-second turn (of game time; a slow build takes longer)
  // over.
  std::ofstream(script) << app_test::WindowDriver(out, true) << FW_GAME_BINARY << " --data " << dir
                        << " --size 540x960 > $O 2>&1 &\n"
                        << "P=$!\nW=$(xdotool search --sync --name 'Fruit Weave' | head -1)\n"
                        << "waitfor '== scene Home' && rested '== scene Home'\n"
                        << "click 478 156\nwaitfor '== popup SpinPopup' && rested '== popup SpinPopup'\n"
                        << "click 251 676\nwaitfor 'Finish spin' && rested 'Finish spin'\n"
                        << "click 290 662\nkill -TERM $P\nwait $P\n";
  std::system(("env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy FW_ECHO_INFO=1 timeout 500 xvfb-run -a -s '-screen 0 "
               "1024x1024x24' sh " +
               script + " > " + dir + "/xvfb.txt 2>&1")
                  .c_str());
  const std::string text = ReadText(out);
  if (text.find("no window could be opened") != std::string::npos) GTEST_SKIP() << "no GL window: " << text;
  ASSERT_NE(text.find("== popup SpinPopup"), std::string::npos) << text << ReadText(dir + "/xvfb.txt");
  auto store = fw::KvStore::Open(dir + "/settings.db");
  // Absent (-2) before any spin; -1 once a paid spin's prize was claimed.
  EXPECT_EQ(store->GetInt(game::WheelPendingKey, -2), -1) << "a spin was paid and its prize claimed\n" << text;
  const int coins = store->GetInt(game::NumCoinsKey);
  int gained = coins - (500 - cfg.SpinPrice);
  for (int i = 0; i <= 3; ++i) gained += store->GetInt(game::NumBoostersKey(i));
  EXPECT_GT(gained, 0) << "the price paid and a prize taken\n" << text;
  store.reset();
  std::system(("rm -rf " + dir).c_str());
}

}  // namespace
