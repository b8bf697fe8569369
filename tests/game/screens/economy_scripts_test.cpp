// The economy's app scripts, played in this process as the headless driver
// plays them, with what the status lines must say after each step.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "engine/base/assets.h"
#include "game/screens/AppDriver.h"

namespace game::test {
namespace {

// The status line printed after the first line that starts with `command`
// at or after `from`; `from` moves past it.
std::string StatusAfter(const std::string& out, const std::string& command, size_t& from) {
  // The newline after the command makes the match exact: "wait 1" cannot stop at "wait 10". A
  // command that is not found returns a marker text, so the caller's comparison fails with the
  // missing command's name in it, and `from` stays where it was.
  size_t at = out.find("> " + command + "\n", from);
  if (at == std::string::npos) return "<no " + command + ">";
  size_t line = out.find("coins ", at);
  if (line == std::string::npos) return "<no status>";
  // Moving to the status line leaves the echoed command behind, so a later search for the same
  // command finds its next use and not this one again.
  from = line;
  // On a last line without a newline `find` gives npos; the length is then huge and `substr` cuts
  // it at the end of the text.
  return out.substr(line, out.find('\n', line) - line);
}

// The seconds of "lives 4 (mm:ss)"; -1 when no countdown is shown.
int SecondsShown(const std::string& status) {
  // Reading starts at the bracket, so the coins and lives before it do not matter: "(29:59)" gives
  // 29 * 60 + 59 = 1799. "(Full)" has a bracket but no numbers and ends as -1.
  size_t open = status.find('(');
  int m = 0, sec = 0;
  if (open == std::string::npos || std::sscanf(status.c_str() + open, "(%d:%d)", &m, &sec) != 2) return -1;
  return m * 60 + sec;
}

// The expectations must stand in the script's own order, because `at` only moves forward. Giving
// up leaves 4 lives and 1800 s to wait; clock +1800 brings the fifth life, and neither 7200 s more
// nor 3600 s back changes a full count.
TEST(EconomyScripts, LivesComeBackOnTheClockAndASetBackClockPaysNothing) {
  std::string script;
  ASSERT_TRUE(fw::ReadTextFile(std::string(FW_TEST_DIR) + "/../docs/app-scripts/lives.txt", script));
  std::ostringstream out;
  {
    // The driver writes into `out`, so the stream is declared outside this block and outlives it.
    AppDriver driver(AppDriverOptions{}, out);
    std::string error;
    ASSERT_TRUE(driver.Run(script, "lives.txt", error)) << error << "\n" << out.str();
  }
  const std::string o = out.str();
  size_t at = 0;
  EXPECT_EQ(StatusAfter(o, "tap Give up", at), "coins 200, lives 4 (30:00)") << o;
  EXPECT_EQ(StatusAfter(o, "wait 1", at), "coins 200, lives 4 (29:59)");
  EXPECT_EQ(StatusAfter(o, "clock +1800", at), "coins 200, lives 5 (Full)");
  EXPECT_EQ(StatusAfter(o, "relaunch +7200", at), "coins 200, lives 5 (Full)");
  EXPECT_EQ(StatusAfter(o, "clock -3600", at), "coins 200, lives 5 (Full)");
}

TEST(EconomyScripts, ARelaunchKeepsTheCountdownAndASetBackKeepsTheTimeLeft) {
  std::ostringstream out;
  AppDriver driver(AppDriverOptions{}, out);
  std::string error;
  ASSERT_TRUE(
      driver.Run("autoplay weak\ntap Give up\n"
                 "relaunch +600\nclock -3600\nrelaunch +60\nclock +1200\n",
                 "test", error))
      << error << "\n"
      << out.str();
  const std::string o = out.str();
  size_t at = 0;
  // The clock moves with the frames too, so a few seconds pass as screens open.
  const int t1 = SecondsShown(StatusAfter(o, "relaunch +600", at));
  // 1800 s less the 600 s away leaves about 1200. The steps below compare with the measured `t1`,
  // so the seconds lost to opening screens are not counted twice.
  EXPECT_NEAR(t1, 1200, 6) << o;
  EXPECT_NEAR(SecondsShown(StatusAfter(o, "clock -3600", at)), t1, 1);
  EXPECT_NEAR(SecondsShown(StatusAfter(o, "relaunch +60", at)), t1 - 60, 6);
  // About 1140 s were left after the last relaunch, so 1200 s more is enough to bring the life
  // back.
  EXPECT_EQ(StatusAfter(o, "clock +1200", at), "coins 200, lives 5 (Full)");
}

// The popup line printed after `command` (the first "[Popup]" line after it).
std::string PopupAfter(const std::string& out, const std::string& command, size_t& from) {
  size_t at = out.find("> " + command + "\n", from);
  if (at == std::string::npos) return "<no " + command + ">";
  size_t line = out.find("  [", at);
  // Searching from `at + 2` skips the "> " of the command itself. A popup line beyond the next
  // command belongs to a later step and counts as no popup here.
  size_t next = out.find("> ", at + 2);
  if (line == std::string::npos || (next != std::string::npos && line > next)) return "<no popup>";
  from = line;
  return out.substr(line + 2, out.find('\n', line) - line - 2);
}

TEST(EconomyScripts, DailyRewardOneStepPerClaimedDay) {
  std::string script;
  ASSERT_TRUE(fw::ReadTextFile(std::string(FW_TEST_DIR) + "/../docs/app-scripts/daily.txt", script));
  std::ostringstream out;
  {
    AppDriver driver(AppDriverOptions{}, out);
    std::string error;
    ASSERT_TRUE(driver.Run(script, "daily.txt", error)) << error << "\n" << out.str();
  }
  const std::string o = out.str();
  size_t at = 0;
  EXPECT_EQ(PopupAfter(o, "tap Claim", at), "[DailyRewardPopup] daily reward: day 1 of 7 claimed: 50 coins") << o;
  EXPECT_EQ(PopupAfter(o, "tap Daily reward", at), "[DailyRewardPopup] daily reward: day 2 of 7 offered");
  // The script taps "Claim x2" twice: the first video is closed early and day 2 stays on offer,
  // the second claims it. The advancing `at` tells the two apart.
  EXPECT_EQ(PopupAfter(o, "tap Claim x2", at),
            "[DailyRewardPopup] daily reward: day 2 of 7 offered (Video closed early: nothing doubled.)");
  EXPECT_EQ(PopupAfter(o, "tap Claim x2", at), "[DailyRewardPopup] daily reward: day 2 of 7 claimed: 2 Crusher");
  EXPECT_EQ(PopupAfter(o, "tap Daily reward", at), "[DailyRewardPopup] daily reward: day 3 of 7 offered");
  EXPECT_EQ(PopupAfter(o, "tap Claim", at), "[DailyRewardPopup] daily reward: day 3 of 7 claimed: 75 coins");
}

TEST(EconomyScripts, ClockVerbsRefuseWhatTheyCannotRead) {
  std::ostringstream out;
  AppDriver driver(AppDriverOptions{}, out);
  // Each line lacks a part or has a wrong one: no argument, no sign, no digits, a day verb without
  // a count. `relaunch` takes no negative time, although `clock` does.
  for (const char* bad :
       {"clock", "clock 1800", "clock +x", "clock day+", "clock day*2", "relaunch -5", "relaunch 5"}) {
    std::string error;
    EXPECT_FALSE(driver.Execute(bad, error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
}

}  // namespace
}  // namespace game::test
