#include "engine/ui/button.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"

using namespace fw;
using namespace fw::ui;
using K = input::PointerEvent::Kind;

namespace {
// A 1080 x 1920 screen (canvas scale 2) with a 100 x 60 button in the
// middle: on screen it spans x 440..640, y 900..1020.
class ButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    canvas.Resize(1080, 1920);
    button = canvas.Root().AddChild<Button>("Play");
    button->size = {100, 60};
    button->onClick = [this] { ++clicks; };
  }
  // One frame: inject, let the interface take its events, update.
  void Frame(std::initializer_list<std::pair<K, Vec2>> events) {
    for (auto& [k, p] : events) in.Inject(k, p);
    in.BeginFrame();
    canvas.HandlePointer(in);
    canvas.Update(0.1f);
  }
  Canvas canvas;
  input::PointerInput in;
  Button* button = nullptr;
  int clicks = 0;
};
const Vec2 kOnButton{540, 960}, kOffButton{540, 1500};
}  // namespace

TEST_F(ButtonTest, PressOnAButtonNeverReachesTheBoard) {
  Frame({{K::Down, kOnButton}});
  EXPECT_FALSE(in.WentDown());
  EXPECT_TRUE(in.Events()[0].consumed);
  EXPECT_TRUE(button->IsPressed());
  Frame({{K::Move, kOnButton}, {K::Up, kOnButton}});
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(in.WentUp());
  for (auto& e : in.Events()) EXPECT_TRUE(e.consumed);

  Frame({{K::Down, kOffButton}});  // elsewhere the board gets it
  EXPECT_TRUE(in.WentDown());
  Frame({{K::Move, kOnButton}, {K::Up, kOnButton}});  // a drag that ends on the button is still the board's
  EXPECT_TRUE(in.WentUp());
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ReleasingOffTheButtonCancelsTheClick) {
  Frame({{K::Down, kOnButton}, {K::Move, kOffButton}});
  EXPECT_FALSE(button->IsPressed());
  Frame({{K::Up, kOffButton}});
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(in.WentUp());  // the press was the button's, so is its release
}

TEST_F(ButtonTest, NotInteractableTakesPressesButNeverClicks) {
  auto* group = canvas.Root().AddChild<CanvasGroup>();
  auto* locked = group->AddChild<Button>("Locked");
  locked->size = {100, 60};
  locked->position = {0, 200};
  int lockedClicks = 0;
  locked->onClick = [&] { ++lockedClicks; };
  const Vec2 onLocked{540, 1360};
  struct Case {
    bool buttonInteractable, groupInteractable;
    int clicks;
  };
  for (Case c : {Case{true, true, 1}, Case{false, true, 0}, Case{true, false, 0}}) {
    lockedClicks = 0;
    locked->interactable = c.buttonInteractable;
    group->interactable = c.groupInteractable;
    Frame({{K::Down, onLocked}});
    EXPECT_FALSE(in.WentDown());
    Frame({{K::Up, onLocked}});
    EXPECT_EQ(lockedClicks, c.clicks) << c.buttonInteractable << c.groupInteractable;
  }
}

TEST_F(ButtonTest, PressShrinksTheButtonUntilReleased) {
  canvas.Layout();
  Rect idle = button->CanvasRect();
  Frame({{K::Down, kOnButton}});
  for (int i = 0; i < 5; ++i) canvas.Update(0.1f);
  canvas.Layout();
  EXPECT_NEAR(button->CanvasRect().w, idle.w * button->pressedScale, 0.5f);
  EXPECT_NEAR(button->CanvasRect().x + button->CanvasRect().w * 0.5f, idle.x + idle.w * 0.5f,
              1e-3f);  // about its centre
  Frame({{K::Up, kOnButton}});
  for (int i = 0; i < 5; ++i) canvas.Update(0.1f);
  canvas.Layout();
  EXPECT_NEAR(button->CanvasRect().w, idle.w, 0.5f);
}

TEST_F(ButtonTest, ButtonMayDestroyItselfOrVanishWhileHeld) {
  button->onClick = [this] { canvas.Root().RemoveChild(button); };  // closes its own popup
  Frame({{K::Down, kOnButton}});
  Frame({{K::Up, kOnButton}});
  EXPECT_TRUE(canvas.Root().Children().empty());

  auto* other = canvas.Root().AddChild<Button>("Other");
  other->size = {100, 60};
  Frame({{K::Down, kOnButton}});
  canvas.Root().RemoveChild(other);  // the popup closed under the finger
  Frame({{K::Move, kOnButton}, {K::Up, kOnButton}});
  EXPECT_FALSE(in.Events()[0].consumed);  // nothing holds the press any more
  EXPECT_FALSE(in.WentUp());              // and the board never saw it start
  Frame({{K::Down, kOnButton}});
  EXPECT_TRUE(in.WentDown());
}
