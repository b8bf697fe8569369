#include "engine/ui/image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "../render/render_fixtures.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

using namespace fw;
using namespace fw::ui;
using fw::render::FillMethod;

namespace {
class ImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Sprite names are looked up in the renderer, so the atlas has to be there first. A failed
    // ASSERT in SetUp keeps the test body from running.
    ASSERT_TRUE(r.AddAtlas(*render::ParseAtlas(render_test::kTinyAtlasJson, "tiny.json"), nullptr, "tiny"));
  }
  // Opens and closes a whole frame. The result is a reference, so read the quads before drawing
  // again or take a copy.
  const std::vector<render::Quad>& DrawCanvas() {
    r.BeginFrame({}, 540, 960);
    canvas.Draw(r, 10);
    r.EndFrame();
    return r.LastQuads();
  }
  render::NullRenderer r;
  Canvas canvas;
};
}  // namespace

TEST_F(ImageTest, CanvasGroupAlphaMultipliesDownTheTree) {
  auto* outer = canvas.Root().AddChild<CanvasGroup>();
  auto* inner = outer->AddChild<CanvasGroup>();
  auto* img = inner->AddChild<Image>();
  img->color = {1, 1, 1, 0.8f};
  struct Case {
    float outer, inner;
    int quads;
    int alphaByte;
  };
  // Alphas multiply: 0.8 * 255 = 204, and 0.8 * 0.5 * 0.5 * 255 = 51. A zero anywhere gives no
  // quad at all, and a group alpha of 2 counts as 1.
  for (Case c : {Case{1, 1, 1, 204}, Case{0.5f, 0.5f, 1, 51}, Case{0.5f, 0, 0, 0}, Case{2, 1, 1, 204}}) {
    outer->alpha = c.outer;
    inner->alpha = c.inner;
    const auto& q = DrawCanvas();
    ASSERT_EQ(q.size(), size_t(c.quads)) << c.outer << " " << c.inner;
    if (c.quads) {
      EXPECT_EQ(q[0].color[3], c.alphaByte);
      EXPECT_EQ(q[0].color[0], c.alphaByte);  // premultiplied white
    }
  }
  ASSERT_EQ(r.LastDraws().size(), 1u);
  EXPECT_EQ(r.LastDraws()[0].sortingOrder, 10);
  EXPECT_EQ(r.LastDraws()[0].layer, render::Layer::Screen);
  EXPECT_EQ(r.CurrentLayer(), render::Layer::World);  // the canvas gives the layer back
}

TEST_F(ImageTest, FillAmountIsClampedAndShapesTheDraw) {
  struct Case {
    float set, stored;
  };
  Image img;
  for (Case c : {Case{-0.5f, 0}, Case{0.41f, 0.41f}, Case{1.5f, 1}, Case{NAN, 0}, Case{INFINITY, 1}}) {
    img.SetFillAmount(c.set);
    EXPECT_FLOAT_EQ(img.FillAmount(), c.stored) << c.set;
  }
  auto* bar = canvas.Root().AddChild<Image>("bar");  // a panel without a sprite: the bar grows from its left
  bar->size = {200, 20};
  bar->fillMethod = FillMethod::Horizontal;
  bar->SetFillAmount(0.41f);
  auto* star = canvas.Root().AddChild<Image>("star");
  star->SetSprite(r, "red");
  star->fillMethod = FillMethod::Radial;
  star->SetFillAmount(3);
  const auto& q = DrawCanvas();
  ASSERT_EQ(q.size(), 2u);
  EXPECT_FLOAT_EQ(q[0].shape[0] * 2, 82);                     // 41% of 200
  EXPECT_FLOAT_EQ(q[0].center.x - q[0].shape[0], 270 - 100);  // left edge stays
  EXPECT_FLOAT_EQ(q[1].misc[1], 1);
  bar->SetFillAmount(0);
  EXPECT_EQ(DrawCanvas().size(), 1u);
}

TEST_F(ImageTest, SlicedBarShortensWithItsFill) {
  auto* bar = canvas.Root().AddChild<Image>();
  bar->SetSprite(r, "red");
  bar->slice = {0.5f, 0, 0.5f, 0};  // half a pixel either side of the 2-pixel sprite
  bar->size = {300, 40};
  bar->fillMethod = FillMethod::Horizontal;
  bar->SetFillAmount(0.5f);
  const auto& q = DrawCanvas();
  ASSERT_EQ(q.size(), 3u);                             // left end, stretched middle, right end
  EXPECT_FLOAT_EQ(q[0].center.x - q[0].axisX.x, 120);  // starts at the bar's left edge
  EXPECT_FLOAT_EQ(q[2].center.x + q[2].axisX.x, 270);  // and ends half way
  EXPECT_FLOAT_EQ(q[0].axisX.x, 0.25f);                // the ends keep their size
}

TEST_F(ImageTest, SpritesFillTheRectOrKeepTheirAspect) {
  auto* img = canvas.Root().AddChild<Image>();
  img->SetSprite(r, "ghost");
  img->Stretch();  // stretched anchors are collapsed by native size
  img->SetNativeSize(r);
  EXPECT_EQ(img->size, (Vec2{2, 2}));
  EXPECT_EQ(img->anchorMin, img->anchorMax);
  img->SetAnchor({0.5f, 0.5f});
  img->size = {100, 50};
  img->preserveAspect = true;
  auto q = DrawCanvas();
  ASSERT_EQ(q.size(), 1u);
  EXPECT_FLOAT_EQ(q[0].axisX.x, 25);    // a square sprite in a 2:1 box
  EXPECT_FLOAT_EQ(q[0].center.y, 480);  // centred, the atlas pivot ignored
  img->SetSprite(r, "nope");
  EXPECT_FALSE(img->sprite.Valid());
}

TEST_F(ImageTest, TextIsAlignedInItsRect) {
  render::FontId font = r.LoadFont(std::string(FW_ASSET_DIR) + "/fonts/Comfortaa-Bold.ttf");
  // Without a font the glyph quads indexed below could not be relied on.
  ASSERT_NE(font, render::kNoFont);
  auto* label = canvas.Root().AddChild<Text>();
  label->size = {300, 40};
  label->font = font;
  label->text = "12";
  label->fontSize = 30;
  label->align = render::Align::Right;
  label->scale = {2, 2};
  const auto& q = DrawCanvas();
  ASSERT_EQ(q.size(), 2u);
  // The right edge of the last glyph. The 300-wide rect is doubled about x = 270, so it ends at
  // 270 + 300.
  float right = q[1].center.x + q[1].axisX.x;
  EXPECT_NEAR(right, 270 + 300, 8);  // right edge of the doubled rect, glyph padding aside
  // PreferredSize leaves the widget's scale out: twice the width at size 30 equals the width
  // measured at 60.
  EXPECT_NEAR(label->PreferredSize(r).x * 2, r.MeasureText(font, "12", 60).x, 1e-3f);
}

// A text marked to fit is drawn smaller when wider than its box, and as set
// when it fits; one not marked spills over as written.
TEST_F(ImageTest, ATextMarkedToFitNeverSpillsOutOfItsBox) {
  render::FontId font = r.LoadFont(std::string(FW_ASSET_DIR) + "/fonts/Comfortaa-Bold.ttf");
  ASSERT_NE(font, render::kNoFont);
  auto* label = canvas.Root().AddChild<Text>();
  label->font = font;
  label->fontSize = 28;
  label->text = "Do you really want to restart the game?";
  const float wide = r.MeasureText(font, label->text, 28).x;
  struct Case {
    float box;
    bool fit;
    float drawnWidth;
  } cases[] = {{wide * 0.8f, true, wide * 0.8f}, {wide * 1.5f, true, wide}, {wide * 0.8f, false, wide}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "box " << c.box << (c.fit ? " fit" : ""));
    label->size = {c.box, 40};
    label->shrinkToFit = c.fit;
    const auto& q = DrawCanvas();
    ASSERT_FALSE(q.empty());
    float left = 1e9f, right = -1e9f;
    for (const auto& g : q) {
      left = std::min(left, g.center.x - std::abs(g.axisX.x));
      right = std::max(right, g.center.x + std::abs(g.axisX.x));
    }
    EXPECT_NEAR(right - left, c.drawnWidth, c.drawnWidth * 0.06f);
  }
}
