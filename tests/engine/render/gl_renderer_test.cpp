// Draws through the real GLES 2 back end in an offscreen window and reads
// the pixels back. Skipped only when this machine can give no GL context.
#include "engine/render/gl_renderer.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "engine/base/log.h"
#include "engine/render/window.h"
#include "render_fixtures.h"

using namespace fw;
using namespace fw::render;

namespace {
const Color kBlue{0, 0, 1, 1};
const Color kRed{1, 0, 0, 1};

class GlRendererTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);  // keep a driver the caller chose
    window = new Window();
    if (!window->Open({"gl test", 64, 64, false, false, false})) {
      std::string why;
      for (const auto& line : log::Tail())
        if (line.level != log::Level::Info) why += line.text + "; ";
      skipReason = "no GL context on this machine: " + why;
      return;
    }
    renderer = CreateGlRenderer().release();
  }
  static void TearDownTestSuite() {
    delete renderer;  // before the context goes
    delete window;
    renderer = nullptr;
    window = nullptr;
  }
  void SetUp() override {
    if (!skipReason.empty()) GTEST_SKIP() << skipReason;
    ASSERT_NE(renderer, nullptr) << "a GL context exists but the renderer could not start";
  }
  Image Draw(const std::function<void(Renderer&)>& body) {
    renderer->BeginFrame(kBlue, window->PixelWidth(), window->PixelHeight());
    renderer->SetLayer(Layer::Screen);
    body(*renderer);
    renderer->EndFrame();
    Image img;
    EXPECT_TRUE(renderer->ReadPixels(img));
    return img;
  }
  static Window* window;
  static Renderer* renderer;
  static std::string skipReason;
};
Window* GlRendererTest::window = nullptr;
Renderer* GlRendererTest::renderer = nullptr;
std::string GlRendererTest::skipReason;

::testing::AssertionResult Near(const uint8_t* px, int r, int g, int b, int tol = 8) {
  if (std::abs(px[0] - r) <= tol && std::abs(px[1] - g) <= tol && std::abs(px[2] - b) <= tol)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel (" << int(px[0]) << "," << int(px[1]) << "," << int(px[2]) << ") != ("
                                       << r << "," << g << "," << b << ")";
}
}  // namespace

TEST_F(GlRendererTest, SdfCircleHasSmoothEdges) {
  ASSERT_EQ(window->PixelWidth(), 64);
  // Radius 19.5 puts the outline through the centre of pixel 51 on the
  // middle row, where the coverage should be about half.
  Image img = Draw([](Renderer& r) { r.DrawCircle({32, 32}, 19.5f, kRed, 0); });
  ASSERT_EQ(img.width, 64);
  EXPECT_TRUE(Near(img.Pixel(32, 32), 255, 0, 0));
  EXPECT_TRUE(Near(img.Pixel(1, 1), 0, 0, 255));
  EXPECT_TRUE(Near(img.Pixel(62, 62), 0, 0, 255));
  const uint8_t* edge = img.Pixel(51, 32);
  EXPECT_GT(edge[0], 90);
  EXPECT_LT(edge[0], 165);
  EXPECT_NEAR(edge[0] + edge[2], 255, 3);  // premultiplied blending keeps the sum
  // Off the axes the outline is not a staircase: the 45-degree edge blends too.
  int diagonal = 0;
  for (int d = 10; d <= 18; ++d) {
    const uint8_t* p = img.Pixel(32 + d, 32 + d);
    diagonal += p[0] > 10 && p[0] < 245;
  }
  EXPECT_GE(diagonal, 1);
}

TEST_F(GlRendererTest, SortingOrderBeatsSubmissionOrder) {
  Image img = Draw([](Renderer& r) {
    r.DrawRoundedRect({32, 32}, {40, 40}, 6, {0, 1, 0, 1}, 1);  // submitted first, drawn last
    r.DrawCircle({32, 32}, 30, kRed, 0);
    r.DrawRing({32, 32}, 10, 3, {1, 1, 1, 1}, 2);
  });
  EXPECT_TRUE(Near(img.Pixel(32, 32), 0, 255, 0));          // centre of the ring's hole: the rect
  EXPECT_TRUE(Near(img.Pixel(32, 23), 255, 255, 255, 40));  // on the ring
  EXPECT_TRUE(Near(img.Pixel(32, 58), 255, 0, 0));          // outside the rect: the circle
}

TEST_F(GlRendererTest, SpritesTintAndRadialFill) {
  render_test::Scratch dir;
  render_test::WriteTinyAtlas(dir);
  ASSERT_TRUE(renderer->LoadAtlas(dir.File("atlas@1x.json")));
  Image img = Draw([](Renderer& r) {
    r.DrawSprite("red", {16, 16, 0}, {24, 24}, 0, {1, 1, 1, 1}, 0);
    SpriteOptions half{FillMethod::Radial, 0.5f, false};
    r.DrawSprite("red", {44, 44, 0}, {30, 30}, 0, {1, 1, 1, 1}, 0, half);
    r.DrawSprite("ghost", {48, 12, 0}, {16, 16}, 0, {1, 1, 1, 1}, 0, {FillMethod::None, 1, false});
  });
  EXPECT_TRUE(Near(img.Pixel(16, 16), 255, 0, 0));
  EXPECT_TRUE(Near(img.Pixel(48, 44), 255, 0, 0));  // clockwise from twelve: the right half shows
  EXPECT_TRUE(Near(img.Pixel(39, 44), 0, 0, 255));
  EXPECT_TRUE(Near(img.Pixel(48, 12), 128, 128, 255, 12));  // half-transparent white over blue
}

TEST_F(GlRendererTest, TextAndScreenshot) {
  FontId font = renderer->LoadFont(std::string(FW_ASSET_DIR) + "/fonts/Comfortaa-Bold.ttf", 32);
  ASSERT_NE(font, kNoFont);
  Image img = Draw([&](Renderer& r) { r.DrawText(font, "Hi", {32, 32}, 30, {1, 1, 1, 1}, Align::Center, 0); });
  int white = 0;
  for (int y = 16; y < 48; ++y)
    for (int x = 16; x < 48; ++x) white += img.Pixel(x, y)[0] > 200;
  EXPECT_GT(white, 20);
  EXPECT_LT(white, 32 * 32 / 2);

  render_test::Scratch dir;
  ASSERT_TRUE(renderer->SaveScreenshot(dir.File("shot.png")));
  Image back;
  ASSERT_TRUE(LoadImageFile(dir.File("shot.png"), back));
  ASSERT_EQ(back.width, 64);
  EXPECT_EQ(std::vector<uint8_t>(back.Pixel(0, 0), back.Pixel(0, 0) + 4), std::vector<uint8_t>({0, 0, 255, 255}));
  EXPECT_EQ(back.rgba, img.rgba);  // rows top first, like ReadPixels
}

TEST_F(GlRendererTest, LayerCacheKeepsTheStillStartOfTheFrameAndSeesItChange) {
  // A still backdrop and disc under a dot that moves every frame: after a
  // few frames the backdrop comes from the layer cache; the picture is the
  // same as drawn whole, and a change to the backdrop shows at once.
  auto frame = [&](Color back, float dotX) {
    return Draw([&](Renderer& r) {
      r.DrawRoundedRect({32, 32}, {64, 64}, 0, back, 0);
      r.DrawCircle({32, 32}, 20, {0, 1, 0, 1}, 1);
      r.DrawCircle({dotX, 32}, 4, {1, 1, 1, 1}, 2);
    });
  };
  int cachedFrames = 0;
  for (int i = 0; i < 6; ++i) {
    const int x = 14 + 6 * i;
    Image img = frame(kRed, static_cast<float>(x));
    cachedFrames += renderer->Stats().cachedQuads == 2;
    EXPECT_TRUE(Near(img.Pixel(2, 2), 255, 0, 0)) << "frame " << i;
    EXPECT_TRUE(Near(img.Pixel(32, 44), 0, 255, 0)) << "frame " << i;
    EXPECT_TRUE(Near(img.Pixel(x, 32), 255, 255, 255)) << "the dot where it is now, frame " << i;
    if (i > 0) {
      EXPECT_TRUE(Near(img.Pixel(x - 6, 32), 0, 255, 0)) << "no dot left behind, frame " << i;
    }
  }
  EXPECT_GE(cachedFrames, 3);
  Image changed = frame({1, 1, 0, 1}, 30);
  EXPECT_TRUE(Near(changed.Pixel(2, 2), 255, 255, 0)) << "a changed backdrop is drawn, not the cached one";
  EXPECT_TRUE(Near(changed.Pixel(30, 32), 255, 255, 255));
  // A frame whose still start is cached against one drawn whole: a
  // renderer of its own has drawn no frame before.
  Image cached = frame({1, 1, 0, 1}, 31);
  ASSERT_GT(renderer->Stats().cachedQuads, 0);
  auto fresh = CreateGlRenderer();
  ASSERT_NE(fresh, nullptr);
  fresh->BeginFrame(kBlue, window->PixelWidth(), window->PixelHeight());
  fresh->SetLayer(Layer::Screen);
  fresh->DrawRoundedRect({32, 32}, {64, 64}, 0, {1, 1, 0, 1}, 0);
  fresh->DrawCircle({32, 32}, 20, {0, 1, 0, 1}, 1);
  fresh->DrawCircle({31, 32}, 4, {1, 1, 1, 1}, 2);
  fresh->EndFrame();
  EXPECT_EQ(fresh->Stats().cachedQuads, 0);
  Image whole;
  ASSERT_TRUE(fresh->ReadPixels(whole));
  int worst = 0;
  for (size_t i = 0; i < whole.rgba.size(); ++i) worst = std::max(worst, std::abs(whole.rgba[i] - cached.rgba[i]));
  EXPECT_LE(worst, 3) << "the cached start draws as the frame drawn whole";
}

TEST_F(GlRendererTest, LayerCacheTakesStillQuadsDrawnAfterMovingOnesWhileNothingPassesUnder) {
  // A square drawn after a moving dot stays put: once it has, the cache
  // holds it too; when the dot comes under it, the square is drawn over the
  // dot again, as the frame's order says.
  const Color cyan{0, 1, 1, 1};
  auto frame = [&](Color back, float dotX, float dotY, Renderer& r) {
    r.BeginFrame(kBlue, window->PixelWidth(), window->PixelHeight());
    r.SetLayer(Layer::Screen);
    r.DrawRoundedRect({32, 32}, {64, 64}, 0, back, 0);
    r.DrawCircle({32, 32}, 20, {0, 1, 0, 1}, 1);
    r.DrawCircle({dotX, dotY}, 4, {1, 1, 1, 1}, 2);
    r.DrawRoundedRect({56, 56}, {10, 10}, 0, cyan, 3);
    r.EndFrame();
    Image img;
    EXPECT_TRUE(r.ReadPixels(img));
    return img;
  };
  const Color yellow{1, 1, 0, 1};
  for (int i = 0; i < 12; ++i) frame(kRed, 10.f + static_cast<float>(i), 32, *renderer);
  int withSquare = 0;
  Image img;
  for (int i = 0; i < 6; ++i) {  // a new backdrop: the cache is made again
    const int x = 14 + 6 * i;
    img = frame(yellow, static_cast<float>(x), 32, *renderer);
    withSquare += renderer->Stats().cachedQuads == 3;
    EXPECT_TRUE(Near(img.Pixel(56, 56), 0, 255, 255)) << "frame " << i;
    EXPECT_TRUE(Near(img.Pixel(x, 32), 255, 255, 255)) << "frame " << i;
    if (i > 0) {
      EXPECT_TRUE(Near(img.Pixel(x - 6, 32), 0, 255, 0)) << "no dot left behind, frame " << i;
    }
  }
  EXPECT_GE(withSquare, 3) << "the still square drawn after the dot comes from the cache";
  auto fresh = CreateGlRenderer();
  ASSERT_NE(fresh, nullptr);
  Image whole = frame(yellow, 44, 32, *fresh);
  int worst = 0;
  for (size_t i = 0; i < whole.rgba.size(); ++i) worst = std::max(worst, std::abs(whole.rgba[i] - img.rgba[i]));
  EXPECT_LE(worst, 3) << "the square drawn early into the cache looks as drawn in its place";

  Image under = frame(yellow, 56, 56, *renderer);
  EXPECT_LT(renderer->Stats().cachedQuads, 3);
  EXPECT_TRUE(Near(under.Pixel(56, 56), 0, 255, 255)) << "the square is drawn over the dot under it";
  EXPECT_TRUE(Near(under.Pixel(56, 53), 0, 255, 255));
}
