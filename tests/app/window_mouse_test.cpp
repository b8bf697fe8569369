// The game in a real window under a virtual X server, played with xdotool
// as a player's mouse plays it: a zig-zag chain drawn through the corner
// its fruit share, the swap by two clicks, the bomb clicked on a jam jar.
// The cell and button positions come from the same session, layout and
// interface built in this process for the same seed and window size.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>
#include "app/game_run.h"
#include "app/level_twin.h"
#include "engine/base/random.h"
#include "engine/render/null_renderer.h"
#include "engine/store/kv_store.h"
#include "engine/store/prefs.h"
#include "game/board/LevelCreationSystem.h"
#include "game/level/BoardPrinter.h"
#include "game/level/GameSession.h"
#include "game/level/HeadlessGameScreen.h"
#include "game/model/Components.h"
#include "game/model/PrefKeys.h"
#include "game/powerups/PowerupController.h"

#include "game/model/LevelData.h"
#include "game/screens/GameLayout.h"
#include "game/screens/GameplayUI.h"

namespace {

constexpr int kMouseW = 540, kMouseH = 960;

bool HaveMouseXvfb() {
  return std::system("command -v xvfb-run >/dev/null 2>&1 && command -v xdotool >/dev/null 2>&1") == 0;
}

// The level as the window shows it: same seed, size, layout and interface.
struct WindowTwin : app_test::LevelTwin {
  WindowTwin(int level, uint64_t seed, int stock) : LevelTwin(level, seed, stock, kMouseW, kMouseH) {
    EXPECT_TRUE(renderer.LoadAtlas(std::string(FW_ASSET_DIR) + "/art/atlas@1x.json"));
    hud = std::make_unique<game::GameplayUI>(*session, renderer, 0);
    hud->Resize(kMouseW, kMouseH);
    session->RunUntilSettled();
  }
  ~WindowTwin() { hud.reset(); }
  // Screen point of a board point in cells ((0, 0): centre of the top-left cell).
  fw::Vec2 At(float x, float y) {
    const game::LevelCreationSystem& b = *session->Board();
    const fw::Vec3 o = b.TilePositions[0];
    return session->Camera().WorldToScreen({o.x + x * b.GetSpriteWidth(), o.y - y * b.GetSpriteHeight()});
  }
  fw::Vec2 Button(const std::string& name) {
    fw::ui::Widget* w = hud->Canvas().Root().Find(name);
    if (!w) return {};
    hud->Canvas().Layout();
    const fw::Rect r = w->CanvasRect();
    return hud->Canvas().CanvasToScreen({r.x + r.w / 2, r.y + r.h / 2});
  }
  fw::render::NullRenderer renderer;
  std::unique_ptr<game::GameplayUI> hud;
};

// A mouse path: press at the first point, glide through the others in
// steps of a few pixels, release at the last and wait for the loop's rest.
std::string MouseGlide(const std::vector<fw::Vec2>& points) {
  std::ostringstream s;
  s << "xdotool mousemove --window $W " << int(points[0].x) << " " << int(points[0].y) << " mousedown 1\nsleep 0.1\n";
  for (size_t i = 1; i < points.size(); ++i) {
    const fw::Vec2 a = points[i - 1], b = points[i];
    const int steps = std::max(1, int(std::hypot(b.x - a.x, b.y - a.y) / 4));
    s << "xdotool";
    for (int k = 1; k <= steps; ++k) {
      const float t = float(k) / float(steps);
      s << " mousemove --window $W " << int(std::lround(a.x + (b.x - a.x) * t)) << " "
        << int(std::lround(a.y + (b.y - a.y) * t)) << " sleep 0.012";
    }
    s << "\n";
  }
  s << "sleep 0.1\nrelease\n";
  return s.str();
}

std::string MouseClick(fw::Vec2 p) {
  std::ostringstream s;
  s << "click " << int(p.x) << " " << int(p.y) << "\n";
  return s.str();
}

// Runs the game on `level` with `seed` in a window under Xvfb, waits for
// the loop to fall asleep, plays `mouse` (see app_test::WindowDriver), and
// returns what it printed.
std::string MousePlayInWindowWith(const std::string& env, int level, uint64_t seed, int stock,
                                  const std::string& mouse);
std::string MousePlayInWindow(int level, uint64_t seed, int stock, const std::string& mouse) {
  return MousePlayInWindowWith("", level, seed, stock, mouse);
}
std::string MousePlayInWindowWith(const std::string& env, int level, uint64_t seed, int stock,
                                  const std::string& mouse) {
  const std::string dir = testing::TempDir() + "/fw_mouse_" + std::to_string(getpid()) + "_" + std::to_string(level);
  std::system(("rm -rf " + dir + " && mkdir -p " + dir).c_str());
  if (stock > 0) {
    auto store = fw::KvStore::Open(dir + "/settings.db");
    for (int t = 0; t < 4; ++t) store->SetInt(game::NumBoostersKey(t), stock);
  }
  const std::string out = dir + "/out.txt", script = dir + "/play.sh";
  std::ofstream(script) << app_test::WindowDriver(out, false) << env << " FRUITWEAVE_DATA_DIR=" << dir << " "
                        << FW_GAME_BINARY << " --level " << level << " --seed " << seed << " --size " << kMouseW << "x"
                        << kMouseH << " --print-board --loop-stats > $O 2>&1 &\n"
                        << "P=$!\nW=$(xdotool search --sync --name 'Fruit Weave' | head -1)\n"
                        << "waitfor \"$REST\"\n"  // the board is built and checked; the loop sleeps
                        << mouse << "kill -TERM $P\nwait $P\n";
  std::system(("env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy timeout 400 xvfb-run -a -s '-screen 0 1024x1024x24' sh " +
               script + " > " + dir + "/xvfb.txt 2>&1")
                  .c_str());
  std::ifstream in(out);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::system(("rm -rf " + dir).c_str());
  return text;
}

// The board rows printed under "board at exit".
std::vector<std::string> MouseExitBoard(const std::string& out) {
  std::vector<std::string> rows;
  size_t at = out.find("board at exit\n");
  if (at == std::string::npos) return rows;
  std::istringstream in(out.substr(at + 14));
  for (std::string line; std::getline(in, line) && line.rfind("  ", 0) == 0 && line.find(':') == std::string::npos &&
                         line.find("score") == std::string::npos;)
    rows.push_back(line);
  return rows;
}

std::string MouseExitToken(const std::vector<std::string>& rows, int x, int y) {
  if (y < 0 || y >= int(rows.size())) return "";
  std::istringstream in(rows[size_t(y)]);
  std::string t;
  for (int i = 0; i <= x && (in >> t); ++i) {
  }
  return t;
}

// A down or across step, then a diagonal step to the fruit beside the first:
// the path passes the corner the three share.
TEST(WindowMouse, AZigZagDrawnThroughTheSharedCornerKeepsAllThreeFruit) {
  if (!HaveMouseXvfb()) GTEST_SKIP() << "xvfb-run or xdotool is missing (packages xvfb, xdotool)";
  constexpr int kLevel = 2;
  for (uint64_t seed = 1; seed < 200; ++seed) {
    WindowTwin twin(kLevel, seed, 0);
    const int w = twin.session->Board()->Width, h = twin.session->Board()->Height;
    auto colour = [&](int x, int y) -> std::string {
      if (x < 0 || y < 0 || x >= w || y >= h) return "";
      std::string t = twin.Token(x, y);
      return t.size() == 1 && std::string("ROYGBP").find(t) != std::string::npos ? t : "";
    };
    for (int y = 0; y + 1 < h; ++y)
      for (int x = 0; x + 1 < w; ++x) {
        // A (x, y), B straight below, C to the right of A; D (diagonal) of another colour.
        const std::string a = colour(x, y);
        if (a.empty() || colour(x, y + 1) != a || colour(x + 1, y) != a || colour(x + 1, y + 1) == a) continue;
        const int moves = twin.session->MovesLeft();
        const std::string mouse = MouseGlide({twin.At(x + 0.2f, y - 0.2f), twin.At(x + 0.1f, y + 1),
                                              twin.At(x + 0.5f, y + 0.46f), twin.At(x + 1, y + 0.15f)});
        const std::string out = MousePlayInWindow(kLevel, seed, 0, mouse);
        if (out.find("no window could be opened") != std::string::npos) GTEST_SKIP() << "no GL window: " << out;
        SCOPED_TRACE("seed " + std::to_string(seed) + ", chain " + std::to_string(x) + "," + std::to_string(y) +
                     " down, then up to " + std::to_string(x + 1) + "," + std::to_string(y));
        EXPECT_NE(out.find("level " + std::to_string(kLevel) + ": " + std::to_string(moves - 1) + " moves left"),
                  std::string::npos)
            << "three fruit make a move (two would not)\n"
            << out;
        // The counter changes in the pass that takes the release.
        const size_t stat = out.find("release to moves counter ");
        ASSERT_NE(stat, std::string::npos) << out;
        double ms = 0;
        int passes = 0;
        ASSERT_EQ(std::sscanf(out.c_str() + stat, "release to moves counter %lf ms, %d pass", &ms, &passes), 2);
        EXPECT_LE(passes, 3) << "the counter drops with the release, not a second later";
        // Passes are the measure; the time only catches a counter that waits
        // for a timer while the loop sleeps (a loaded machine is slow per pass).
        EXPECT_LT(ms, 800);
        std::printf("[   INFO   ] %s", out.substr(stat, out.find('\n', stat) - stat + 1).c_str());
        return;
      }
  }
  FAIL() << "no board with a zig-zag of three in the seeds tried";
}

// Level 509 has all four powerups and jam jars. Swap by two clicks on
// neighbours; the bomb on a jam jar clears the square around it.
TEST(WindowMouse, SwapByTwoClicksAndBombOnAJamJar) {
  if (!HaveMouseXvfb()) GTEST_SKIP() << "xvfb-run or xdotool is missing (packages xvfb, xdotool)";
  constexpr int kLevel = 509;
  constexpr uint64_t kSeed = 5;
  WindowTwin twin(kLevel, kSeed, 3);
  const int w = twin.session->Board()->Width, h = twin.session->Board()->Height;
  // Two neighbouring fruit of different colours, and a jar.
  int sx = -1, sy = -1, jx = -1, jy = -1;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x + 1 < w; ++x) {
      const std::string a = twin.Token(x, y), b = twin.Token(x + 1, y);
      if (sx < 0 && a.size() == 1 && b.size() == 1 && a != b && std::string("ROYGB").find(a) != std::string::npos &&
          std::string("ROYGB").find(b) != std::string::npos)
        sx = x, sy = y;
    }
  // The jar farthest from the pair, so the bomb's square and the fall after
  // it leave the pair's columns alone.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (sx >= 0 && twin.Token(x, y) == "J" && (jx < 0 || std::abs(x - sx) > std::abs(jx - sx))) jx = x, jy = y;
  ASSERT_GE(sx, 0);
  ASSERT_GE(jx, 0);
  const std::string a = twin.Token(sx, sy), b = twin.Token(sx + 1, sy);
  const fw::Vec2 swap = twin.Button("Powerupswap"), bomb = twin.Button("Powerupbomb");
  ASSERT_GT(swap.x, 0);
  ASSERT_GT(bomb.x, 0);
  const int moves = twin.session->MovesLeft();
  const std::string mouse = MouseClick(swap) + MouseClick(twin.At(sx + 0.3f, sy - 0.3f)) +
                            MouseClick(twin.At(sx + 1.2f, sy + 0.35f)) + MouseClick(bomb) +
                            MouseClick(twin.At(jx - 0.3f, jy + 0.3f));
  const std::string out = MousePlayInWindow(kLevel, kSeed, 3, mouse);
  if (out.find("no window could be opened") != std::string::npos) GTEST_SKIP() << "no GL window: " << out;
  const std::vector<std::string> rows = MouseExitBoard(out);
  ASSERT_EQ(int(rows.size()), h) << out;
  ASSERT_GT(std::abs(jx - sx), 2) << "the bomb's columns stay clear of the pair";
  EXPECT_EQ(MouseExitToken(rows, sx, sy), b) << sx << "," << sy << " with its right neighbour\n" << out;
  EXPECT_EQ(MouseExitToken(rows, sx + 1, sy), a) << out;
  EXPECT_NE(MouseExitToken(rows, jx, jy), "J") << "the jar was hit\n" << out;
  EXPECT_NE(out.find("level " + std::to_string(kLevel) + ": " + std::to_string(moves) + " moves left"),
            std::string::npos)
      << "powerups take no move\n"
      << out;
}

// The knife-then-booster moves that reshuffled a board with moves, drawn
// with the mouse on a level of their own: seven reds down column 0 (the
// knife meets no booster and leaves a cross on a purple refill), then three
// purples down to that cross. Before its wave has refilled, the board has no
// move; a move's end that did not wait for the wave reshuffled it.
TEST(WindowMouse, KnifeThenBoosterMovesAreNeverReshuffled) {
  if (!HaveMouseXvfb()) GTEST_SKIP() << "xvfb-run or xdotool is missing (packages xvfb, xdotool)";
  const std::vector<std::string> rows = {"R G O B Y B Y", "R O B G Y B O", "R Y Y O G O Y", "R B G B B Y G",
                                         "R G O Y O G B", "R Y B G O Y B", "R G B Y B G Y"};
  const std::string letters = "ROYGBP";
  std::ostringstream json;
  json << "{\"Width\": 7, \"Height\": 7, \"Moves\": 20, \"Star1Score\": 600, \"Star2Score\": 1000, "
          "\"Star3Score\": 1500, \"IsCrusherAvailable\": false, \"IsBombAvailable\": false, "
          "\"IsSwapAvailable\": false, \"IsColorBombAvailable\": false, \"EndGameAward\": false, "
          "\"IsArrowDown\": false, \"Tiles\": [";
  for (size_t y = 0; y < rows.size(); ++y) {
    std::istringstream in(rows[y]);
    int x = 0;
    for (std::string t; in >> t; ++x)
      json << (y || x ? ", " : "") << "{\"TileType\":0,\"ColorTileType\":" << letters.find(t[0]) << "}";
  }
  json << "], \"Goals\": [{\"Type\": 0, \"ColorTileType\": 0, \"Amount\": 99}], \"AvailableColors\": [5]}\n";

  // An asset folder of the game's own assets with this level as level 1.
  const std::string assets = testing::TempDir() + "/fw_mouse_assets_" + std::to_string(getpid());
  std::system(("rm -rf " + assets + " && mkdir -p " + assets + "/levels").c_str());
  for (const char* sub : {"art", "config", "fonts", "sounds", "tutorials"})
    std::system(("ln -s " + std::string(FW_ASSET_DIR) + "/" + sub + " " + assets + "/" + sub).c_str());
  std::ofstream(assets + "/levels/1.json") << json.str();

  // The cells on screen, from the same level, size and layout in this
  // process (under a number of its own, so no other test meets it).
  std::shared_ptr<game::LevelData> level =
      game::LevelData::FromJson(nlohmann::json::parse(json.str()), "990", "990.json");
  ASSERT_TRUE(level);
  auto prefs = fw::KvStore::OpenInMemory();
  fw::SetThreadPrefs(prefs.get());
  game::HeadlessGameScreen screen;
  game::SessionOptions so;
  so.screen = &screen;
  so.screenWidth = kMouseW;
  so.screenHeight = kMouseH;
  auto session = std::make_unique<game::GameSession>(so);
  ASSERT_TRUE(session->Start(level));
  session->StepFrames(1);
  const game::LevelCreationSystem& b = *session->Board();
  game::GameLayout::FitCamera(session->Camera(), game::GameLayout::For(kMouseW, kMouseH).boardPixels,
                              game::GameLayout::BoardBounds(b));
  auto at = [&](float x, float y) {
    const fw::Vec3 o = b.TilePositions[0];
    return session->Camera().WorldToScreen({o.x + x * b.GetSpriteWidth(), o.y - y * b.GetSpriteHeight()});
  };
  std::vector<fw::Vec2> knife, booster;
  for (int y = 0; y < 7; ++y) knife.push_back(at(0.1f, float(y)));
  for (int y = 4; y < 7; ++y) booster.push_back(at(-0.1f, float(y)));
  session.reset();
  fw::SetThreadPrefs(nullptr);

  const std::string mouse = MouseGlide(knife) + MouseGlide(booster);
  const std::string out = MousePlayInWindowWith("FRUITWEAVE_ASSETS=" + assets, 1, 1, 0, mouse);
  std::system(("rm -rf " + assets).c_str());
  if (out.find("no window could be opened") != std::string::npos) GTEST_SKIP() << "no GL window: " << out;
  EXPECT_NE(out.find("level 1: 18 moves left"), std::string::npos) << "both moves were played\n" << out;
  EXPECT_NE(out.find("reshuffles: 0"), std::string::npos) << out;
}

}  // namespace
