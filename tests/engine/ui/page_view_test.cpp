/*
 * Drives a five-page PageView with scripted pointer events and direct page calls, then checks its
 * position, its active pages, the clicks and the selections it reports. Gestures pass through
 * Frame, which runs input, canvas update and layout in that order; Drag strings frames into a
 * timed swipe, and Settle gives the easing two seconds to finish. Positions are counted in pages,
 * so 2.5 is half way between pages 2 and 3.
 */
#include "engine/ui/page_view.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

using namespace fw;
using namespace fw::ui;
using K = input::PointerEvent::Kind;

namespace {
// A 540 x 960 canvas on a 1080 x 1920 screen (scale 2): pages are 540 canvas
// units wide, and screen pixels are twice the canvas units.
class PageViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    canvas.Resize(1080, 1920);
    view = canvas.Root().AddChild<PageView>("Pages");
    view->Stretch();
    for (int i = 0; i < 5; ++i) {
      Widget* page = view->AddPage<Widget>("Page" + std::to_string(i));
      auto* b = page->AddChild<Button>("Button");
      b->size = {100, 100};
      b->onClick = [this, i] { clicked.push_back(i); };
    }
    view->callbackSelect = [this](int p) { selected.push_back(p); };
    canvas.Layout();
  }
  // Events given together land in one frame, and `dt` is how long that frame lasts, which is how a
  // test sets a swipe's speed. The closing Layout brings the rects up to date with what Update
  // changed.
  void Frame(std::initializer_list<std::pair<K, Vec2>> events, float dt = 1 / 60.f) {
    for (auto& [k, p] : events) in.Inject(k, p);
    in.BeginFrame();
    canvas.HandlePointer(in);
    canvas.Update(dt);
    canvas.Layout();
  }
  // A drag of `dx` canvas units at y 200 that lasts `seconds`, in 10 moves.
  void Drag(float dx, float seconds, float fromX = 300) {
    const Vec2 a{fromX * 2, 400};
    Frame({{K::Down, a}});
    // A `dx` of -150 puts each move 30 pixels further left, 300 in all. The y drifts 3 pixels a
    // move, so the swipe is not perfectly level yet must still turn pages.
    for (int i = 1; i <= 10; ++i) Frame({{K::Move, {a.x + dx * 2 * i / 10.f, a.y + 3.f * i}}}, seconds / 10);
    Frame({{K::Up, {a.x + dx * 2, a.y + 30}}}, 0);
  }
  void Settle(int frames = 120) {
    for (int i = 0; i < frames; ++i) Frame({});
  }
  Canvas canvas;
  input::PointerInput in;
  PageView* view = nullptr;
  std::vector<int> selected, clicked;
};
}  // namespace

TEST_F(PageViewTest, PagesSitSideBySideAndOnlyTheVisibleOnesAreActive) {
  view->SetPage(2);
  canvas.Layout();
  EXPECT_FLOAT_EQ(view->PageSize(), 540);
  EXPECT_FLOAT_EQ(view->Page(2)->CanvasRect().x, 0);
  EXPECT_FLOAT_EQ(view->Page(3)->CanvasRect().x, 540);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(view->Page(i)->active, i == 2) << i;
  // Half way between two pages both are drawn.
  Frame({{K::Down, {600, 400}}});
  Frame({{K::Move, {600 - 540, 410}}});  // 270 canvas units to the left
  EXPECT_NEAR(view->ContentPosition(), 2.5f, 1e-4);
  EXPECT_TRUE(view->Page(2)->active);
  EXPECT_TRUE(view->Page(3)->active);
  EXPECT_FALSE(view->Page(4)->active);
}

TEST_F(PageViewTest, SwipesFlickOrSnapByTimeAndDistance) {
  struct Case {
    float dx, seconds;
    int page;
    const char* why;
  } cases[] = {
      {-50, 0.1f, 1, "short quick swipe: back to the nearest page"},
      {-150, 0.1f, 2, "quick flick past the distance threshold: next page"},
      {150, 0.1f, 0, "quick flick the other way: previous page"},
      {-150, 0.5f, 1, "the same distance slowly: nearest page"},
      {-400, 0.5f, 2, "slow drag past half a page: that page"},
      {-560, 0.2f, 2, "a quick drag longer than a page is placed, not flicked"},
  };
  // Each case starts from page 1. At -150 the content stops at 1 + 150/540 = 1.28, still nearest
  // to page 1, so only a flick can reach page 2; at -400 it stops at 1.74 and page 2 is simply the
  // nearest.
  for (const Case& c : cases) {
    view->SetPage(1);
    Drag(c.dx, c.seconds);
    Settle();
    EXPECT_EQ(view->CurrentPage(), c.page) << c.why;
    EXPECT_FLOAT_EQ(view->ContentPosition(), static_cast<float>(c.page)) << c.why;
    EXPECT_FALSE(view->Snapping()) << c.why;
  }
}

TEST_F(PageViewTest, TheContentFollowsTheFingerThenEasesIn) {
  view->SetPage(0);
  Frame({{K::Down, {600, 400}}});
  Frame({{K::Move, {600 - 216, 400}}});  // 108 canvas units = 0.2 page
  EXPECT_NEAR(view->ContentPosition(), 0.2f, 1e-4);
  Frame({{K::Move, {600 - 800, 400}}}, 0.5f);  // 400 units, slowly
  // The finger has moved 400 of 540 units, so the content is let go at about 0.74 and eases on to
  // page 1.
  Frame({{K::Up, {600 - 800, 400}}});
  EXPECT_TRUE(view->Snapping());
  // Eased: each frame closes the same fraction of what is left, so the
  // steps shrink and the content never overshoots.
  float last = view->ContentPosition(), lastStep = 1;
  for (int i = 0; i < 20 && view->Snapping(); ++i) {
    Frame({});
    const float step = view->ContentPosition() - last;
    EXPECT_GT(step, 0);
    EXPECT_LT(step, lastStep);
    EXPECT_LE(view->ContentPosition(), 1.f);
    last = view->ContentPosition();
    lastStep = step;
  }
  Settle();
  EXPECT_EQ(view->ContentPosition(), 1.f);
}

TEST_F(PageViewTest, EndsHoldAndKeysStepOnePage) {
  view->SetPage(0);
  Drag(300, 0.5f);  // towards a page that does not exist
  // At full speed 300 units would be 0.56 of a page; the position has to be negative but closer to
  // 0 than that.
  EXPECT_LT(view->ContentPosition(), 0);
  EXPECT_GT(view->ContentPosition(), -300.f / 540);  // half speed past the edge
  Settle();
  EXPECT_EQ(view->CurrentPage(), 0);
  view->PreviousScreen();
  EXPECT_EQ(view->CurrentPage(), 0);
  // CurrentPage moves on without waiting for a frame: from page 0 the first four calls reach page
  // 4 and the other three change nothing.
  for (int i = 0; i < 7; ++i) view->NextScreen();
  EXPECT_EQ(view->CurrentPage(), 4);
  Settle();
  EXPECT_EQ(view->ContentPosition(), 4.f);
  view->LerpToPage(99);
  EXPECT_EQ(view->CurrentPage(), 4);
}

TEST_F(PageViewTest, TellsEachNewPageOnce) {
  view->SetPageAndSelection(0);
  view->LerpToPage(2);
  Settle();
  view->LerpToPage(2);
  // Page 1 is passed on the way but not reported, and asking for page 2 again adds nothing.
  EXPECT_EQ(selected, (std::vector<int>{0, 2}));
  selected.clear();
  Drag(-300, 0.5f);  // the nearest page changes while dragging
  Settle();
  EXPECT_EQ(selected, (std::vector<int>{3}));
}

TEST_F(PageViewTest, AButtonKeepsATapButADragTurnsThePage) {
  view->SetPage(1);
  const Vec2 onButton{540, 960};
  Frame({{K::Down, onButton}});
  Frame({{K::Move, {onButton.x + 6, onButton.y + 4}}});  // a finger's wobble
  Frame({{K::Up, {onButton.x + 6, onButton.y + 4}}});
  EXPECT_EQ(clicked, (std::vector<int>{1}));
  EXPECT_EQ(view->ContentPosition(), 1.f);

  Frame({{K::Down, onButton}});
  auto* button = static_cast<Button*>(view->Page(1)->Find("Button"));
  EXPECT_TRUE(button->IsPressed());
  // 50 canvas units are too far for a tap: the button loses the press and the view takes over the
  // drag.
  Frame({{K::Move, {onButton.x - 100, onButton.y}}}, 0.05f);
  EXPECT_FALSE(button->IsPressed());
  EXPECT_TRUE(view->Dragging());
  // At 200 of 540 units the content is only 0.37 of a page along, so it is the speed that turns
  // the page.
  Frame({{K::Move, {onButton.x - 400, onButton.y}}}, 0.05f);
  Frame({{K::Up, {onButton.x - 400, onButton.y}}});
  Settle();
  EXPECT_EQ(clicked, (std::vector<int>{1}));  // the drag clicked nothing
  EXPECT_EQ(view->CurrentPage(), 2);
}

TEST_F(PageViewTest, VerticalPagesAndAnEmptyView) {
  view->horizontal = false;
  view->SetPage(0);
  canvas.Layout();
  EXPECT_FLOAT_EQ(view->PageSize(), 960);
  EXPECT_FLOAT_EQ(view->Page(1)->CanvasRect().y, 960);
  Frame({{K::Down, {540, 1800}}});
  // 150 of 960 units is only 0.16 of a page, so reaching page 1 depends on the flick working
  // vertically too.
  Frame({{K::Move, {540, 1500}}}, 0.1f);
  Frame({{K::Up, {540, 1500}}});  // 150 units up, quickly
  Settle();
  EXPECT_EQ(view->CurrentPage(), 1);

  // With no pages and no canvas there is nothing to move to; every call must still return and
  // leave 0 as the page.
  PageView empty;
  empty.LerpToPage(3);
  empty.NextScreen();
  empty.Update(0.1f);
  EXPECT_EQ(empty.CurrentPage(), 0);
  EXPECT_EQ(empty.GetNearestPage(), 0);
}
