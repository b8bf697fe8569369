// The game binary drawing in a real GL window (offscreen, and once under a
// virtual X server), checked through its screenshots: the fruit sit where
// the camera puts the cells, and a scripted chain leaves new fruit in its
// cells while the untouched columns stay as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include <unistd.h>

#include "app/game_run.h"
#include "app/level_twin.h"
#include "engine/base/random.h"
#include "engine/render/image.h"
#include "engine/store/kv_store.h"
#include "engine/store/prefs.h"
#include "game/board/ChainFinder.h"
#include "game/board/LevelCreationSystem.h"
#include "game/level/BoardPrinter.h"
#include "game/level/GameSession.h"
#include "game/level/HeadlessGameScreen.h"
#include "game/level/ScriptRunner.h"
#include "game/powerups/PowerupController.h"

namespace {

constexpr int kLevel = 2;
constexpr int kSeed = 2;
constexpr int kW = 540, kH = 960;

using app_test::GameRun;
using app_test::RunCommand;
using app_test::RunGame;

using Rgb = std::array<double, 3>;

// Mean colour of a square around a screen point.
Rgb Patch(const fw::render::Image& img, fw::Vec2 c, int half) {
  Rgb sum{0, 0, 0};
  int n = 0;
  for (int y = static_cast<int>(c.y) - half; y <= static_cast<int>(c.y) + half; ++y)
    for (int x = static_cast<int>(c.x) - half; x <= static_cast<int>(c.x) + half; ++x) {
      if (x < 0 || y < 0 || x >= img.width || y >= img.height) continue;
      const uint8_t* px = img.Pixel(x, y);
      for (int k = 0; k < 3; ++k) sum[k] += px[k];
      ++n;
    }
  for (double& v : sum) v /= std::max(n, 1);
  return sum;
}

// A file name of this test process's own: other runs may share the folder.
std::string Scratch(const std::string& name) {
  return testing::TempDir() + "/fw_shot_" + std::to_string(getpid()) + "_" + name;
}

double Distance(const Rgb& a, const Rgb& b) {
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// The level as the binary plays it, replayed in this process: the same
// seed, screen, start-up frames and script runner give the same board.
struct Replay : app_test::LevelTwin {
  Replay() : LevelTwin(kLevel, kSeed, 3, kW, kH) {
    runner = std::make_unique<game::ScriptRunner>(*session, screen, quiet);
    runner->WaitForBoard();
  }
  ~Replay() { runner.reset(); }
  std::vector<std::string> Tokens() {
    std::vector<std::string> t;
    const auto* b = session->Board();
    for (int i = 0; i < b->Width * b->Height; ++i) t.push_back(game::BoardPrinter::Token(*session, i));
    return t;
  }
  std::ostringstream quiet;
  std::unique_ptr<game::ScriptRunner> runner;
};

class Screenshot : public ::testing::Test {
 protected:
  void TearDown() override { std::system(("rm -rf " + Scratch("") + "*").c_str()); }
  // Runs the binary for one screenshot; skips when this machine has no GL.
  fw::render::Image Shoot(const std::string& env, const std::string& name, const std::string& extra = "") {
    const std::string file = Scratch(name + ".png");
    std::remove(file.c_str());
    GameRun r = RunGame(env, "--level " + std::to_string(kLevel) + " --seed " + std::to_string(kSeed) +
                                 " --screenshot " + file + " --frames 2 " + extra);
    fw::render::Image img;
    if (r.out.find("no window could be opened") != std::string::npos) {
      skip = "no GL window on this machine: " + r.out;
      return img;
    }
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_TRUE(fw::render::LoadImageFile(file, img)) << r.out;
    return img;
  }
  std::string skip;
};

TEST_F(Screenshot, FruitSitInTheirCellsAndAScriptedChainIsReplaced) {
  Replay replay;
  const game::LevelCreationSystem& board = *replay.session->Board();
  const int w = board.Width, h = board.Height;
  const std::vector<std::string> before = replay.Tokens();
  std::vector<int> chain = game::ChainFinder::Longest(replay.session->World(), board.TileEntities, w, h);
  ASSERT_GE(chain.size(), 3u);
  std::string script = "drag";
  for (int c : chain) script += " " + std::to_string(c % w) + "," + std::to_string(c / w);
  const std::string scriptFile = Scratch("chain_script.txt");
  std::ofstream(scriptFile) << "# the longest chain on the first board\n" << script << "\n";
  std::vector<fw::Vec2> centres;
  for (int i = 0; i < w * h; ++i) centres.push_back(replay.session->CellCenterScreen(i % w, i / w));

  fw::render::Image shotBefore = Shoot("SDL_VIDEODRIVER=offscreen", "before");
  if (!skip.empty()) GTEST_SKIP() << skip;
  fw::render::Image shotAfter = Shoot("SDL_VIDEODRIVER=offscreen", "after", "--script " + scriptFile);
  ASSERT_EQ(shotBefore.width, kW);
  ASSERT_EQ(shotBefore.height, kH);
  ASSERT_EQ(shotAfter.width, kW);

  // What the chain should leave: the same script in this process.
  std::vector<game::ScriptCommand> commands;
  std::string error;
  ASSERT_TRUE(game::ParseScript(script, "chain", commands, error)) << error;
  replay.runner->Run(commands);
  const std::vector<std::string> after = replay.Tokens();

  // Each fruit's look, learnt from the first picture; every cell must then
  // match its own fruit better than any other, so the board is drawn
  // exactly where the camera puts the cells.
  const float cell = std::fabs(centres[1].x - centres[0].x);
  const int half = static_cast<int>(cell * 0.18f);
  std::map<std::string, Rgb> look;
  std::map<std::string, int> count;
  for (int i = 0; i < w * h; ++i) {
    Rgb p = Patch(shotBefore, centres[i], half);
    Rgb& l = look[before[i]];
    for (int k = 0; k < 3; ++k) l[k] += p[k];
    ++count[before[i]];
  }
  for (auto& [token, l] : look)
    for (double& v : l) v /= count[token];
  ASSERT_GE(look.size(), 3u) << "level " << kLevel << " plays at least three fruit";
  auto classify = [&](const fw::render::Image& img, int i) {
    Rgb p = Patch(img, centres[i], half);
    std::string best;
    double bestD = 1e9;
    for (const auto& [token, l] : look)
      if (Distance(p, l) < bestD) bestD = Distance(p, l), best = token;
    return best;
  };
  int right = 0;
  for (int i = 0; i < w * h; ++i) right += classify(shotBefore, i) == before[i];
  EXPECT_EQ(right, w * h) << "cells whose fruit is recognised at the camera's cell centre";

  // Just above the board's frame the backdrop shows, looking like no fruit.
  const Rgb sky = Patch(shotBefore, {kW / 2.f, centres[0].y - cell * 0.95f}, 3);
  for (const auto& [token, l] : look) EXPECT_GT(Distance(sky, l), 20) << token;

  // The chain: its cells hold what the replay says fell in, and columns
  // the move left as they were look exactly as before.
  std::vector<bool> touched(static_cast<size_t>(w), false);
  for (int i = 0; i < w * h; ++i)
    if (before[i] != after[i]) touched[static_cast<size_t>(i % w)] = true;
  ASSERT_NE(std::count(touched.begin(), touched.end(), false), 0) << "some column to compare";
  int changedCells = 0;
  for (int c : chain) {
    // A booster made by the chain shows its fruit under the booster's mark.
    const std::string fruit = after[c].substr(0, 1);
    if (after[c] == before[c]) continue;
    ++changedCells;
    EXPECT_EQ(classify(shotAfter, c), fruit) << "cell " << c % w << "," << c / w << " holds " << after[c];
  }
  EXPECT_GT(changedCells, 0) << "the chain's cells hold other fruit now";
  for (int i = 0; i < w * h; ++i) {
    if (touched[static_cast<size_t>(i % w)]) continue;
    EXPECT_LT(Distance(Patch(shotBefore, centres[i], half), Patch(shotAfter, centres[i], half)), 4.0)
        << "untouched cell " << i % w << "," << i / w;
  }
}

TEST_F(Screenshot, AWindowUnderAVirtualXServerDrawsTheSameBoard) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) {
    std::printf("[   INFO   ] xvfb-run is not installed: the X11 window path is not checked\n");
    GTEST_SKIP() << "xvfb-run is missing (package xvfb)";
  }
  fw::render::Image offscreen = Shoot("SDL_VIDEODRIVER=offscreen", "offscreen");
  if (!skip.empty()) GTEST_SKIP() << skip;
  fw::render::Image x11 = Shoot("env -u SDL_VIDEODRIVER xvfb-run -a -s '-screen 0 1024x1024x24'", "xvfb");
  if (!skip.empty()) GTEST_SKIP() << skip;
  ASSERT_EQ(x11.width, offscreen.width);
  ASSERT_EQ(x11.height, offscreen.height);
  double diff = 0;
  for (size_t i = 0; i < x11.rgba.size(); i += 4)
    for (int k = 0; k < 3; ++k) diff += std::abs(int(x11.rgba[i + k]) - int(offscreen.rgba[i + k]));
  EXPECT_LT(diff / (x11.rgba.size() / 4 * 3), 1.0) << "mean difference per channel";
}

class WindowPlay : public Screenshot {};

TEST_F(WindowPlay, AMouseDragUnderAVirtualXServerPlaysAMove) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1 && command -v xdotool >/dev/null 2>&1") != 0) {
    std::printf("[   INFO   ] xvfb-run or xdotool is not installed: mouse play is not checked\n");
    GTEST_SKIP() << "xvfb-run or xdotool is missing (packages xvfb, xdotool)";
  }
  Replay replay;
  const game::LevelCreationSystem& board = *replay.session->Board();
  std::vector<int> chain;
  for (const auto& c : game::ChainFinder::Find(replay.session->World(), board.TileEntities, board.Width, board.Height))
    if (c.size() >= 3 && c.size() <= 5) {
      chain = c;
      break;
    }
  ASSERT_FALSE(chain.empty());
  // Once the loop sleeps: press, glide through the chain a step at a time,
  // release, and once the loop sleeps again quit the way a window manager
  // would.
  std::ostringstream drag;
  for (size_t i = 0; i < chain.size(); ++i) {
    fw::Vec2 p = replay.session->CellCenterScreen(chain[i] % board.Width, chain[i] / board.Width);
    drag << "xdotool mousemove --window $W " << static_cast<int>(p.x) << " " << static_cast<int>(p.y)
         << (i == 0 ? " mousedown 1" : "") << "; sleep 0.15; ";
  }
  const std::string dataDir = Scratch("window_play");
  std::system(("rm -rf " + dataDir + " && mkdir -p " + dataDir).c_str());
  const std::string out = dataDir + "/out.txt";
  const std::string script = dataDir + "/play.sh";
  std::ofstream(script) << app_test::WindowDriver(out, false) << "FRUITWEAVE_DATA_DIR=" << dataDir << " "
                        << FW_GAME_BINARY << " --level " << kLevel << " --seed " << kSeed
                        << " --loop-stats > $O 2>&1 &\n"
                        << "P=$!\nW=$(xdotool search --sync --name 'Fruit Weave' | head -1)\nwaitfor \"$REST\"\n"
                        << drag.str() << "release\nkill -TERM $P\nwait $P\n";
  GameRun r = RunCommand(
      "env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy timeout 400 xvfb-run -a -s '-screen 0 1024x1024x24' sh " + script +
      " 2>&1");
  std::ifstream in(out);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (text.find("no window could be opened") != std::string::npos) GTEST_SKIP() << "no GL window: " << text;
  const std::string movesLeft = std::to_string(replay.session->MovesLeft() - 1) + " moves left";
  EXPECT_NE(text.find("level " + std::to_string(kLevel) + ": " + movesLeft), std::string::npos)
      << "the drag took one move\n"
      << text << r.out;
  EXPECT_EQ(text.find("score 0,"), std::string::npos) << "and scored\n" << text;
}

}  // namespace
