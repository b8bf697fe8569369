/*
 * Checks how widgets turn anchors, pivot, position, size and scale into canvas rects, which widget
 * a point hits, and how a Canvas maps its virtual size onto a screen. The Widget layout tests call
 * Layout on a bare tree with the parent's origin, scale and size, while the hit and fit tests go
 * through a Canvas. Rects are read only after a layout pass, since that pass works them out.
 */
#include "engine/ui/widget.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"

using namespace fw;
using namespace fw::ui;

namespace {
::testing::AssertionResult SameRect(Rect a, Rect b) {
  // A NaN in either rect makes its comparison false, so it counts as a mismatch.
  if (std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f && std::abs(a.w - b.w) < 1e-3f &&
      std::abs(a.h - b.h) < 1e-3f)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "{" << a.x << "," << a.y << "," << a.w << "," << a.h << "} != {" << b.x << ","
                                       << b.y << "," << b.w << "," << b.h << "}";
}
}  // namespace

TEST(Widget, AnchorsPivotsAndScaleLayOutOnTheCanvas) {
  // Anchors pick a point or a span of the parent, and the size is added to that span. In the
  // margin case the span is 200 x 100, so -20 and -10 leave 180 x 90 centred at (200, 100), with
  // its corner at (110, 55). Doubling 40 x 20 about the same centre gives 80 x 40 from (160, 80).
  struct Case {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, position, size, scale;
    Rect expected;
  };
  // Parent: a 200 x 100 panel whose top-left corner is at (100, 50).
  const Case cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 20}, {1, 1}, {180, 90, 40, 20}},
      {"top-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 5}, {40, 20}, {1, 1}, {110, 55, 40, 20}},
      {"bottom-right pivot", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {40, 20}, {1, 1}, {260, 130, 40, 20}},
      {"stretched with margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {1, 1}, {110, 55, 180, 90}},
      {"top bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 30}, {1, 1}, {100, 50, 200, 30}},
      {"scaled about the pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 20}, {2, 2}, {160, 80, 80, 40}},
  };
  for (const Case& c : cases) {
    Widget root;
    root.Stretch();
    Widget* panel = root.AddChild<Widget>("panel");
    panel->SetAnchor({0, 0});
    panel->pivot = {0, 0};
    panel->position = {100, 50};
    panel->size = {200, 100};
    Widget* w = panel->AddChild<Widget>();
    w->anchorMin = c.anchorMin, w->anchorMax = c.anchorMax, w->pivot = c.pivot;
    w->position = c.position, w->size = c.size, w->scale = c.scale;
    root.Layout({0, 0}, {1, 1}, {540, 960});
    EXPECT_TRUE(SameRect(w->CanvasRect(), c.expected)) << c.what;
  }
}

TEST(Widget, ParentScaleCarriesToChildren) {
  Widget root;
  root.Stretch();
  Widget* panel = root.AddChild<Widget>();
  panel->size = {100, 100};
  panel->scale = {0.5f, 0.5f};  // centred on the 540 x 960 canvas
  Widget* child = panel->AddChild<Widget>();
  child->SetAnchor({1, 1});
  child->size = {20, 20};
  root.Layout({0, 0}, {1, 1}, {540, 960});
  EXPECT_TRUE(SameRect(panel->CanvasRect(), {245, 455, 50, 50}));
  // The panel's lower right corner is at (295, 505). The child's 20 units shrink to 10 with the
  // parent's scale and centre on that corner, so its rect starts at (290, 500).
  EXPECT_TRUE(SameRect(child->CanvasRect(), {290, 500, 10, 10}));
}

TEST(Widget, HitTestFindsTheTopmostActiveTarget) {
  Canvas canvas;
  Widget& root = canvas.Root();
  Widget* back = root.AddChild<Widget>("back");
  back->size = {300, 300};
  back->raycastTarget = true;
  Widget* front = root.AddChild<Widget>("front");
  front->size = {100, 100};
  front->raycastTarget = true;
  Widget* decoration = front->AddChild<Widget>("decoration");  // not a target: hits fall to its parent
  decoration->Stretch();
  // The rim's x of 390 is inside the back widget (120..420) but outside the front one (220..320).
  const Vec2 centre{270, 480}, rim{270 + 120, 480};
  EXPECT_EQ(canvas.HitTest(centre), front);
  EXPECT_EQ(canvas.HitTest(rim), back);
  EXPECT_EQ(canvas.HitTest({5, 5}), nullptr);
  front->SetAsLastSibling();
  back->SetAsLastSibling();  // now drawn over the front panel
  EXPECT_EQ(canvas.HitTest(centre), back);
  back->active = false;
  EXPECT_EQ(canvas.HitTest(centre), front);

  auto* group = root.AddChild<CanvasGroup>();
  Widget* overlay = group->AddChild<Widget>("overlay");
  overlay->Stretch();
  overlay->raycastTarget = true;
  EXPECT_EQ(canvas.HitTest(centre), overlay);
  group->alpha = 0;  // invisible still blocks, as long as it blocks raycasts
  EXPECT_EQ(canvas.HitTest(centre), overlay);
  // Switching this off on the group frees the point, although the overlay inside it is still a
  // raycast target.
  group->blocksRaycasts = false;
  EXPECT_EQ(canvas.HitTest(centre), front);
}

TEST(Canvas, FitsTheVirtualCanvasToTheScreen) {
  struct Case {
    FitMode fit;
    int w, h;
    float scale;
    Vec2 offset, size;
  };
  // Letterbox takes the smaller of the two screen ratios and splits the rest. For 1920 x 1080 that
  // is 1080/960 = 1.125, the canvas is 607.5 pixels wide, and half of the remaining 1312.5 is
  // 656.25. Expand keeps the scale of 2 and grows the canvas instead: 2400/2 = 1200.
  const Case cases[] = {
      {FitMode::Letterbox, 540, 960, 1, {0, 0}, {540, 960}},
      {FitMode::Letterbox, 1080, 1920, 2, {0, 0}, {540, 960}},
      {FitMode::Letterbox, 1080, 2400, 2, {0, 240}, {540, 960}},  // bars above and below
      {FitMode::Letterbox, 1920, 1080, 1.125f, {656.25f, 0}, {540, 960}},
      {FitMode::Expand, 1080, 2400, 2, {0, 0}, {540, 1200}},
  };
  for (const Case& c : cases) {
    Canvas canvas({540, 960}, c.fit);
    canvas.Resize(c.w, c.h);
    EXPECT_FLOAT_EQ(canvas.Scale(), c.scale) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(canvas.Offset().x, c.offset.x);
    EXPECT_FLOAT_EQ(canvas.Offset().y, c.offset.y);
    EXPECT_FLOAT_EQ(canvas.Size().y, c.size.y);
    // On the 1920 x 1080 screen x 123 lies in the left bar, so the mapping has to hold outside the
    // canvas as well.
    Vec2 p = canvas.CanvasToScreen(canvas.ScreenToCanvas({123, 456}));
    EXPECT_NEAR(p.x, 123, 1e-3f);
    EXPECT_NEAR(p.y, 456, 1e-3f);
  }
  Canvas tall({540, 960}, FitMode::Expand);
  tall.Resize(1080, 2400);
  Widget* bottomBar = tall.Root().AddChild<Widget>();
  bottomBar->anchorMin = {0, 1}, bottomBar->anchorMax = {1, 1}, bottomBar->pivot = {0.5f, 1};
  bottomBar->size = {0, 100};
  tall.Layout();
  EXPECT_FLOAT_EQ(bottomBar->CanvasRect().y + bottomBar->CanvasRect().h, 1200);  // follows the screen's edge
}
