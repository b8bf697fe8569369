#include "engine/render/null_renderer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/log.h"
#include "render_fixtures.h"

using namespace fw;
using namespace fw::render;

namespace {
// 540 x 960 drawable, camera size 4.8 -> 100 pixels per world unit, world
// origin at the screen centre.
class NullRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log::ClearTail();
    ASSERT_TRUE(r.AddAtlas(*ParseAtlas(render_test::kTinyAtlasJson, "tiny.json"), nullptr, "tiny"));
    r.SetCamera({0, 0}, 4.8f);
  }
  void Begin() { r.BeginFrame({0, 0, 0, 1}, 540, 960); }
  NullRenderer r;
};

float Len(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
}  // namespace

TEST_F(NullRendererTest, CountsEveryKindOfDraw) {
  Begin();
  const Vec2 pts[] = {{0, 0}, {1, 0}, {1, 1}};
  r.DrawSprite("red", {0, 0, 0}, {1, 1}, 0, {}, 0);
  r.DrawSprite("ghost", {1, 0, 0}, {}, 30, {}, 0);
  r.DrawCircle({0, 0}, 1, {}, 0);
  r.DrawRing({0, 0}, 1, 0.2f, {}, 0);
  r.DrawRoundedRect({0, 0}, {2, 1}, 0.2f, {}, 0, {0.05f, {0, 0, 0, 1}});
  r.DrawLine({0, 0}, {1, 1}, 0.1f, {}, 0);
  r.DrawPolyline(pts, 0.1f, {}, true, 0);
  r.EndFrame();
  const FrameStats& s = r.Stats();
  EXPECT_EQ(s.Draws(DrawKind::Sprite), 2);
  EXPECT_EQ(s.Draws(DrawKind::Circle), 1);
  EXPECT_EQ(s.Draws(DrawKind::Ring), 1);
  EXPECT_EQ(s.Draws(DrawKind::RoundedRect), 1);
  EXPECT_EQ(s.Draws(DrawKind::Line), 1);
  EXPECT_EQ(s.Draws(DrawKind::Polyline), 1);
  EXPECT_EQ(s.TotalDraws(), 7);
  EXPECT_EQ(s.quads, 6 + 3);  // the closed triangle is three segments
  EXPECT_EQ(r.FramesFlushed(), 1);

  Begin();  // a new frame starts from zero
  r.EndFrame();
  EXPECT_EQ(r.Stats().TotalDraws(), 0);
}

TEST_F(NullRendererTest, SortsByLayerThenOrderThenSubmission) {
  Begin();
  r.SetLayer(Layer::Screen);
  r.DrawCircle({0, 0}, 5, {}, -100);  // seq 0: interface is over the world whatever its order
  r.SetLayer(Layer::World);
  r.DrawCircle({0, 0}, 1, {}, 5);   // seq 1
  r.DrawCircle({0, 0}, 1, {}, -1);  // seq 2
  r.DrawCircle({0, 0}, 1, {}, 5);   // seq 3
  r.DrawCircle({0, 0}, 1, {}, 0);   // seq 4
  r.EndFrame();
  std::vector<uint32_t> seqs;
  for (const DrawRecord& d : r.LastDraws()) seqs.push_back(d.seq);
  EXPECT_EQ(seqs, (std::vector<uint32_t>{2, 4, 1, 3, 0}));
  // Quads follow their draws.
  for (const DrawRecord& d : r.LastDraws()) {
    float radiusPx = d.layer == Layer::Screen ? 5 : 100;
    EXPECT_FLOAT_EQ(r.LastQuads()[d.firstQuad].shape[0], radiusPx);
  }
}

TEST_F(NullRendererTest, SpritePlacementPivotAndFill) {
  Begin();
  r.DrawSprite("red", {1, 0, 0}, {2, 1}, 0, {}, 0);    // centre pivot
  r.DrawSprite("ghost", {0, 0, 0}, {2, 1}, 0, {}, 0);  // bottom-centre pivot: rises above the point
  SpriteOptions half{FillMethod::Horizontal, 0.5f};
  r.DrawSprite("red", {0, 0, 0}, {2, 1}, 0, {}, 0, half);
  r.DrawSprite("red", {0, 0, 0}, {2, 1}, 90, {}, 0);
  r.EndFrame();
  const auto& q = r.LastQuads();
  ASSERT_EQ(q.size(), 4u);
  EXPECT_FLOAT_EQ(q[0].center.x, 370);
  EXPECT_FLOAT_EQ(q[0].center.y, 480);
  EXPECT_FLOAT_EQ(q[0].axisX.x, 100);
  EXPECT_FLOAT_EQ(q[0].axisY.y, -50);
  EXPECT_FLOAT_EQ(q[1].center.y, 430);  // half a unit above the pivot
  // Half fill keeps the left edge (170 px) and shows the left half of the texture.
  EXPECT_FLOAT_EQ(q[2].center.x - q[2].axisX.x, 170);
  EXPECT_FLOAT_EQ(q[2].axisX.x, 50);
  EXPECT_FLOAT_EQ(q[2].u1, 0.25f);  // "red" spans u 0..0.5
  // A quarter turn counter-clockwise points the sprite's x axis up the screen.
  EXPECT_NEAR(q[3].axisX.x, 0, 1e-4);
  EXPECT_NEAR(q[3].axisX.y, -100, 1e-4);
}

TEST_F(NullRendererTest, FillAmountIsClamped) {
  struct Case {
    float amount;
    int quads;
    float halfWidth;
  };
  const Case cases[] = {{-1, 0, 0}, {0, 0, 0}, {0.25f, 1, 25}, {1, 1, 100}, {7, 1, 100}, {NAN, 0, 0}};
  for (const Case& c : cases) {
    Begin();
    r.DrawSprite("red", {0, 0, 0}, {2, 2}, 0, {}, 0, {FillMethod::Horizontal, c.amount});
    r.EndFrame();
    EXPECT_EQ(r.Stats().Draws(DrawKind::Sprite), 1) << c.amount;  // an empty fill is still a draw
    ASSERT_EQ(r.LastQuads().size(), size_t(c.quads)) << c.amount;
    if (c.quads) {
      EXPECT_FLOAT_EQ(r.LastQuads()[0].axisX.x, c.halfWidth) << c.amount;
    }
  }
  Begin();
  r.DrawSprite("red", {0, 0, 0}, {2, 2}, 0, {}, 0, {FillMethod::Radial, 3});
  r.EndFrame();
  EXPECT_FLOAT_EQ(r.LastQuads()[0].misc[1], 1);  // radial fill happens per pixel, amount clamped
  EXPECT_FLOAT_EQ(r.LastQuads()[0].misc[2], 1);
}

TEST_F(NullRendererTest, SpriteSizesFollowPixelsPerUnitAndAtlasScale) {
  auto hi = ParseAtlas(R"({"scale": 2, "size": [256, 256], "sprites": {"big": {"x": 0, "y": 0, "w": 128, "h": 64}}})",
                       "hi.json");
  ASSERT_TRUE(hi);
  ASSERT_TRUE(r.AddAtlas(*hi, nullptr, "hi"));
  EXPECT_FLOAT_EQ(r.SpriteSize("red").x, 0.02f);
  EXPECT_FLOAT_EQ(r.SpriteSize("big").x, 0.64f);  // 128 pixels at density 2 = 64 @1x pixels
  EXPECT_FLOAT_EQ(r.SpritePixelSize(r.FindSprite("big")).y, 32);
  r.SetPixelsPerUnit(64);
  EXPECT_FLOAT_EQ(r.SpriteSize("big").x, 1);
  r.SetPixelsPerUnit(0);  // refused
  EXPECT_FLOAT_EQ(r.PixelsPerUnit(), 64);
  EXPECT_EQ(r.SpriteSize("nope").x, 0);
  EXPECT_TRUE(log::TailContains("unknown sprite 'nope'", log::Level::Warning));
}

TEST_F(NullRendererTest, NineSliceKeepsCornersAndShrinksOnlyWhenTooSmall) {
  auto a = ParseAtlas(R"({"size": [64, 64], "sprites": {"panel": {"x": 0, "y": 0, "w": 40, "h": 20}}})", "p.json");
  ASSERT_TRUE(a && r.AddAtlas(*a, nullptr, "p"));
  SpriteId panel = r.FindSprite("panel");
  Begin();
  r.SetLayer(Layer::Screen);
  r.DrawSpriteSliced(panel, {100, 100}, {200, 50}, {10, 5, 10, 5}, {}, 0);
  r.DrawSpriteSliced(panel, {100, 100}, {10, 50}, {10, 5, 10, 5}, {}, 0);  // narrower than both borders
  r.SetLayer(Layer::World);
  r.DrawSpriteSliced(panel, {0, 0}, {2, 1}, {10, 5, 10, 5}, {}, 0);
  r.EndFrame();
  EXPECT_EQ(r.Stats().Draws(DrawKind::Sprite), 3);
  const auto& q = r.LastQuads();  // the world layer's draw sorts first
  ASSERT_EQ(q.size(), 9u + 9u + 6u);
  // On the board a border of 10 @1x pixels is 0.1 world units, 10 screen pixels here.
  EXPECT_FLOAT_EQ(q[0].axisX.x, 5);
  const Quad& corner = q[9];
  EXPECT_FLOAT_EQ(corner.center.x, 5);
  EXPECT_FLOAT_EQ(corner.center.y, 77.5f);
  EXPECT_FLOAT_EQ(corner.axisX.x, 5);  // 10 pixels wide as in the sprite
  EXPECT_FLOAT_EQ(corner.u1, 10.f / 64);
  EXPECT_FLOAT_EQ(q[9 + 4].axisX.x, 90);  // the middle takes the rest
  EXPECT_FLOAT_EQ(q[9 + 4].v1, 15.f / 64);
  EXPECT_FLOAT_EQ(q[18].axisX.x, 2.5f);  // borders halved to fit, middle column gone
}

TEST_F(NullRendererTest, LinesAndShapesKeepTheirPixelGeometry) {
  Begin();
  r.DrawLine({-1, 0}, {1, 0}, 0.2f, {}, 0);
  r.DrawRoundedRect({0, 0}, {2, 1}, 5, {}, 0, {9, {}});  // radius and border larger than the box
  r.DrawRing({0, 0}, 1, 5, {}, 0);
  r.EndFrame();
  const auto& q = r.LastQuads();
  ASSERT_EQ(q.size(), 3u);
  EXPECT_FLOAT_EQ(q[0].shape[0], 110);  // half length plus the round cap
  EXPECT_FLOAT_EQ(q[0].shape[2], 10);   // cap radius = half the width
  EXPECT_GT(Len(q[0].axisX), 110);      // room for the smoothed edge
  EXPECT_FLOAT_EQ(q[1].shape[2], 50);   // clamped to the shorter half side
  EXPECT_FLOAT_EQ(q[1].shape[3], 50);
  EXPECT_FLOAT_EQ(q[2].misc[1], 100);  // ring thickness clamped to its radius
}

TEST_F(NullRendererTest, RefusesBadCallsWithoutCrashing) {
  r.DrawCircle({0, 0}, 1, {}, 0);  // outside a frame
  EXPECT_TRUE(log::TailContains("outside BeginFrame", log::Level::Warning));
  r.SetCamera({0, 0}, -1);
  r.SetCamera({0, 0}, NAN);
  EXPECT_FLOAT_EQ(r.GetCamera().orthoSize, 4.8f);
  EXPECT_TRUE(log::TailContains("camera size", log::Level::Error));
  Begin();
  r.DrawSprite("missing", {0, 0, 0}, {1, 1}, 0, {}, 0);
  r.DrawSprite(SpriteId{99}, {0, 0, 0}, {1, 1}, 0, {}, 0);
  r.DrawText(kNoFont, "hi", {0, 0}, 10, {}, Align::Left, 0);
  const std::vector<Vec2> none;
  r.DrawPolyline(none, 1, {}, true, 0);
  r.EndFrame();
  EXPECT_EQ(r.Stats().TotalDraws(), 1);  // only the empty polyline was a valid call
  EXPECT_EQ(r.Stats().quads, 0);
  EXPECT_FALSE(r.SaveScreenshot("/tmp/never.png"));
  EXPECT_TRUE(log::TailContains("keeps no pixels", log::Level::Error));
}

TEST_F(NullRendererTest, AWindowAtRestSkipsFramesThatChangeNothing) {
  r.SetSkipUnchangedFrames(true);
  auto frame = [&](float x, Color clear = {0, 0, 0, 1}, int w = 540) {
    r.BeginFrame(clear, w, 960);
    r.DrawSprite("red", {x, 0, 0}, {1, 1}, 0, {}, 0);
    r.DrawCircle({0, 0}, 1, {}, 0);
    return r.EndFrame();
  };
  EXPECT_TRUE(frame(0));   // the first frame is always drawn
  EXPECT_FALSE(frame(0));  // the same picture again
  EXPECT_EQ(r.FramesFlushed(), 1);
  EXPECT_TRUE(frame(0.001f));                        // a sprite moved by a fraction of a pixel
  EXPECT_TRUE(frame(0.001f, {0, 0, 0.5f, 1}));       // another background
  EXPECT_TRUE(frame(0.001f, {0, 0, 0.5f, 1}, 541));  // another drawable
  EXPECT_FALSE(frame(0.001f, {0, 0, 0.5f, 1}, 541));
  r.InvalidateFrame();  // the window lost its picture
  EXPECT_TRUE(frame(0.001f, {0, 0, 0.5f, 1}, 541));
  EXPECT_EQ(r.FramesFlushed(), 5);

  r.SetSkipUnchangedFrames(false);  // screenshots and timings draw every frame
  EXPECT_TRUE(frame(0.001f, {0, 0, 0.5f, 1}, 541));
  EXPECT_TRUE(frame(0.001f, {0, 0, 0.5f, 1}, 541));
}
