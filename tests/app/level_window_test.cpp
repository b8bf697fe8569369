// A newcomer's first two levels in a real window under a virtual X server,
// played with the mouse only: level 1 from its tutorial chain to the win
// popup and "Next", level 2's start popup on the map, "Play", level 2 lost
// by weak chains, one continue bought with coins, lost again. Drags pass
// through points off the cells' centres. The window tells the chains to
// draw when FW_ANNOUNCE_CHAINS is set.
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

std::string ReadWhole(const std::string& file) {
  std::ifstream in(file);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(LevelWindow, WinAndLossPlayedWithTheMouse) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1 && command -v xdotool >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "xvfb-run or xdotool is missing (packages xvfb, xdotool)";
  const std::string dir = ::testing::TempDir() + "/fw_level_window_" + std::to_string(::getpid());
  std::system(("rm -rf " + dir + " && mkdir -p " + dir).c_str());
  {
    // Today's daily reward already taken: the map opens level 2's start
    // popup without it.
    auto store = fw::KvStore::Open(dir + "/settings.db");
    const fw::SystemWallClock clock;
    store->SetInt(game::LastDayLoginKey, clock.LocalDayOfYear());
    store->SetInt(game::DailyRewardDayKey, static_cast<int>(clock.LocalEpochDay()));
    store->SetInt(game::RewardDailyTodayKey, 1);
  }
  const std::string out = dir + "/out.txt", script = dir + "/play.sh";
  // Window pixels are canvas units here (540 x 960): the win popup's Next
  // sits at (380, 700), the start popup's Play at (270, 630), the
  // out-of-moves popup's Buy at (270, 500).
  std::ofstream(script) << app_test::WindowDriver(out, true) << "FW_ANNOUNCE_CHAINS=1 " << FW_GAME_BINARY << " --data "
                        << dir << " --seed 5 --size 540x960 > $O 2>&1 &\n"
                        << "P=$!\nW=$(xdotool search --sync --name 'Fruit Weave' | head -1)\n"
                        << R"SH(
drag() {
  first=$1; shift
  x=${first%,*}; y=${first#*,}
  xdotool mousemove --window $W $((x + 6)) $((y - 5)) mousedown 1; sleep 0.08
  for pt in "$@"; do
    x2=${pt%,*}; y2=${pt#*,}
    xdotool mousemove --window $W $(((x + x2) / 2 + 4)) $(((y + y2) / 2 - 3)); sleep 0.05
    xdotool mousemove --window $W $((x2 - 7)) $((y2 + 6)); sleep 0.06
    x=$x2; y=$y2
  done
  xdotool mouseup 1; sleep 0.1
}
play() {
  # Announcements after the last line matching $3 (the level's start, the
  # continue) are the ones to play.
  L=$(grep -n -- "$3" $O | tail -1 | cut -d: -f1)
  n=0
  for i in $(seq 1800); do
    grep -q -- "$2" $O && return 0
    c=$(tail -n +$((L + 1)) $O | grep -c "^== $1 ")
    if [ "$c" -gt "$n" ]; then n=$c; drag $(tail -n +$((L + 1)) $O | grep "^== $1 " | tail -1 | cut -d' ' -f3-); fi
    sleep 0.1
  done
  return 1
}
waitfor '== scene Game'
play chain '== popup WinPopup' '== scene Game'
rested '== popup WinPopup'
click 384 703
waitfor '== popup StartGamePopup'
rested '== popup StartGamePopup'
click 262 634
waitfor '== scene Game' 2
play weak '== popup OutOfMovesPopup' '== scene Game'
rested '== popup OutOfMovesPopup'
click 275 497
waitfor '== closed OutOfMovesPopup'
play weak '== popup LosePopup' '== closed OutOfMovesPopup'
rested '== popup LosePopup'
kill -TERM $P
wait $P
)SH";
  std::system(("env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy FW_ECHO_INFO=1 timeout 580 xvfb-run -a -s '-screen 0 "
               "1024x1024x24' sh " +
               script + " > " + dir + "/xvfb.txt 2>&1")
                  .c_str());
  const std::string text = ReadWhole(out);
  if (text.find("no window could be opened") != std::string::npos) GTEST_SKIP() << "no GL window: " << text;
  const auto at = [&](const std::string& s, size_t from = 0) { return text.find(s, from); };
  const size_t win = at("== popup WinPopup");
  ASSERT_NE(win, std::string::npos) << "level 1 was won with the mouse\n" << text << ReadWhole(dir + "/xvfb.txt");
  const size_t map = at("== scene Level", win), start = at("== popup StartGamePopup", win);
  ASSERT_NE(map, std::string::npos) << "Next went to the map\n" << text;
  ASSERT_NE(start, std::string::npos) << text;
  const size_t level2 = at("== scene Game", start);
  ASSERT_NE(level2, std::string::npos) << "Play started level 2\n" << text;
  const size_t oom = at("== popup OutOfMovesPopup", level2);
  ASSERT_NE(oom, std::string::npos) << text;
  const size_t bought = at("== closed OutOfMovesPopup", oom);
  ASSERT_NE(bought, std::string::npos) << "Buy continued the level\n" << text;
  const size_t lose = at("== popup LosePopup", bought);
  ASSERT_NE(lose, std::string::npos) << "the second loss went to the lose popup\n" << text;
  EXPECT_EQ(at("== popup OutOfMovesPopup", oom + 1), std::string::npos) << "one continue per attempt\n" << text;

  auto store = fw::KvStore::Open(dir + "/settings.db");
  ASSERT_TRUE(store);
  const game::GameConfiguration cfg;
  const int stars = store->GetInt(game::LevelStarsKey(1));
  EXPECT_GE(stars, 1);
  EXPECT_EQ(store->GetInt(game::NextLevelKey), 2);
  EXPECT_EQ(store->GetInt(game::NumCoinsKey), cfg.InitialCoins + cfg.CoinBonusPerStars[stars] - cfg.ExtraMovesCost);
  EXPECT_EQ(store->GetInt(game::NumLivesKey), cfg.MaxLives - 1);
  std::system(("rm -rf " + dir).c_str());
}

}  // namespace
