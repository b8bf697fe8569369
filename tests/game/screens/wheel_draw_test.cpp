// The lucky wheel's prize as a returning player meets it over several days:
// drawn from the game's one generator, so it varies from spin to spin and
// across relaunches, yet a given seed replays the same prizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "game/screens/AppDriver.h"

namespace game::test {
namespace {

// The segments the wheel landed on, in order, over four days of one spin
// each (a relaunch every day).
std::vector<int> SegmentsWon(uint64_t seed) {
  std::string script = "autoplay\ntap Next\ntap Claim\ntap Close\ntap Close\ntap Back\n";
  for (int day = 0; day < 4; ++day)
    script += "tap Lucky wheel\ntap Spin\nwait 9\ntap Claim\ntap Close\nclock day+1\nrelaunch\n";
  std::ostringstream out;
  AppDriverOptions opt;
  opt.seed = seed;
  {
    AppDriver driver(opt, out);
    std::string error;
    EXPECT_TRUE(driver.Run(script, "wheel", error)) << error << "\n" << out.str();
  }
  std::vector<int> segments;
  const std::string o = out.str();
  const std::string won = "wheel: won", mark = "(segment ";
  for (size_t at = o.find(won); at != std::string::npos; at = o.find(won, at + 1))
    segments.push_back(std::stoi(o.substr(o.find(mark, at) + mark.size())));
  return segments;
}

TEST(LuckyWheelDraw, PrizesVaryFromSpinToSpinAndReplayUnderTheSameSeed) {
  const std::vector<int> a = SegmentsWon(1), b = SegmentsWon(2);
  ASSERT_EQ(a.size(), 4u);
  ASSERT_EQ(b.size(), 4u);
  EXPECT_EQ(SegmentsWon(1), a) << "one seed, one sequence of prizes";
  EXPECT_NE(a, b) << "another seed, other prizes";
  auto allSame = [](const std::vector<int>& v) { return std::equal(v.begin() + 1, v.end(), v.begin()); };
  EXPECT_FALSE(allSame(a) && allSame(b)) << "four days, four spins, always the same prize";
}

}  // namespace
}  // namespace game::test
