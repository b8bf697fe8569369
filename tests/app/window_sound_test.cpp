// The game's own mix, as a player hears it: the binary plays on its own in
// a GL window for a while with SDL's disk audio driver, and the mix it
// wrote is read back. Effects over the music must never reach full scale.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "app/game_run.h"

namespace {

constexpr int kSeconds = 15;

TEST(WindowSound, AutoplayedLevelsMixWithoutAClippedSample) {
  const std::string dir = testing::TempDir() + "/fw_sound_" + std::to_string(getpid());
  std::system(("rm -rf " + dir + " && mkdir -p " + dir).c_str());
  const std::string raw = dir + "/mix.raw";
  const std::string cmd = "FRUITWEAVE_DATA_DIR=" + dir +
                          " SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" + raw + " " +
                          FW_GAME_BINARY + " --level 1 --seed 5 --autoplay --quit-after " + std::to_string(kSeconds);
  const std::string out = app_test::RunCommand(cmd).out;
  if (out.find("no window could be opened") != std::string::npos) GTEST_SKIP() << "no GL window: " << out;
  if (out.find("No audio") != std::string::npos) GTEST_SKIP() << "no disk audio driver: " << out;

  std::ifstream in(raw, std::ios::binary);
  long samples = 0, clipped = 0;
  int peak = 0;
  int16_t v;
  while (in.read(reinterpret_cast<char*>(&v), sizeof v)) {
    ++samples;
    const int a = v < 0 ? -int(v) : int(v);
    peak = std::max(peak, a);
    clipped += a >= 32767;
  }
  std::system(("rm -rf " + dir).c_str());
  std::printf("[   INFO   ] %.1f s mixed, peak %.3f of full scale, %ld clipped samples\n",
              double(samples) / (2 * 44100), peak / 32768.0, clipped);
  ASSERT_GT(samples, 2L * 44100 * (kSeconds - 5)) << "most of the run was mixed\n" << out;
  EXPECT_EQ(clipped, 0);
  EXPECT_LE(peak, int(0.9 * 32768)) << "under the -1 dBFS ceiling";
  EXPECT_GT(peak, int(0.2 * 32768)) << "the effects are heard over the music\n" << out;
  EXPECT_NE(out.find("moves left"), std::string::npos) << out;
}

}  // namespace
