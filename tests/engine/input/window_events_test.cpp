// Pointer events through a real SDL window: one pointer for mouse and touch.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include "engine/render/window.h"

using namespace fw;
using namespace fw::input;
using K = PointerEvent::Kind;

namespace {
// Mouse and Finger put hand-built events on SDL's own queue, and Frame drains that queue through
// the window. The window is opened at 100 by 200, so the finger tests can turn fractions into
// pixels: 0.5 across and 0.25 down is (50, 50).
class WindowEventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The final 0 keeps a driver already set in the environment. This has to come before Open,
    // because SDL reads the variable when video starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (!window.Open({"events", 100, 200, false, true, false})) GTEST_SKIP() << "no window on this machine";
    window.PollEvents(in);  // drop start-up events
    // Polling only queues pointer events. This turns the start-up ones into a frame of their own,
    // which the test's first Frame() then replaces.
    in.BeginFrame();
  }
  void Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union, so the fields must be written through the member that matches the
    // type.
    if (type == SDL_MOUSEMOTION) {
      e.motion.which = which;
      e.motion.x = x, e.motion.y = y;
    } else {
      e.button.which = which;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x, e.button.y = y;
    }
    SDL_PushEvent(&e);
  }
  void Finger(Uint32 type, float x, float y, SDL_FingerID id = 1, SDL_TouchID touch = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = id;
    e.tfinger.x = x, e.tfinger.y = y;
    SDL_PushEvent(&e);
  }
  std::vector<PointerEvent> Frame() {
    window.PollEvents(in);
    in.BeginFrame();
    return {in.Events().begin(), in.Events().end()};
  }
  Window window;
  PointerInput in;
};
}  // namespace

TEST_F(WindowEventsTest, MouseBecomesPointerEvents) {
  Mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
  Mouse(SDL_MOUSEMOTION, 11, 22);
  Mouse(SDL_MOUSEBUTTONUP, 12, 24);
  auto ev = Frame();
  ASSERT_EQ(ev.size(), 3u);
  EXPECT_EQ(ev[0].kind, K::Down);
  EXPECT_EQ(ev[0].screenPos, (Vec2{10, 20}));
  EXPECT_EQ(ev[1].kind, K::Move);
  EXPECT_EQ(ev[2].kind, K::Up);
  EXPECT_FALSE(ev[0].injected);
}

TEST_F(WindowEventsTest, ATouchArrivesOnceAndOnlyTheFirstFingerSteers) {
  // SDL_TOUCH_MOUSEID marks a mouse event that SDL made from a touch. If it were kept, the frame
  // would hold more than the three events expected below.
  Mouse(SDL_MOUSEBUTTONDOWN, 50, 100, SDL_TOUCH_MOUSEID);  // the mouse copy of a touch
  Finger(SDL_FINGERDOWN, 0.5f, 0.25f);
  Finger(SDL_FINGERDOWN, 0.9f, 0.9f, 2);  // a second finger
  Finger(SDL_FINGERMOTION, 0.1f, 0.1f, 2);
  // Back to the first finger: 0.6 of 100 and 0.5 of 200 give (60, 100). Eight events are pushed in
  // all, and only this finger's down, move and up remain.
  Finger(SDL_FINGERMOTION, 0.6f, 0.5f);
  Mouse(SDL_MOUSEBUTTONUP, 50, 100, SDL_TOUCH_MOUSEID);
  Finger(SDL_FINGERUP, 0.6f, 0.5f);
  Finger(SDL_FINGERUP, 0.9f, 0.9f, 2);
  auto ev = Frame();
  ASSERT_EQ(ev.size(), 3u);
  EXPECT_EQ(ev[0].kind, K::Down);
  EXPECT_NEAR(ev[0].screenPos.x, 50, 1e-3f);  // finger positions are fractions of the drawable
  EXPECT_NEAR(ev[0].screenPos.y, 50, 1e-3f);
  EXPECT_EQ(ev[1].kind, K::Move);
  EXPECT_EQ(ev[2].kind, K::Up);
  EXPECT_NEAR(ev[2].screenPos.x, 60, 1e-3f);
  EXPECT_NEAR(ev[2].screenPos.y, 100, 1e-3f);
}

TEST_F(WindowEventsTest, QuitAndBackAreReported) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_ESCAPE;
  SDL_PushEvent(&e);
  Frame();
  EXPECT_TRUE(window.BackPressed());
  EXPECT_FALSE(window.ShouldQuit());
  e = {};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
  Frame();
  // The Escape press belonged to the earlier poll, so a poll without one must clear it.
  EXPECT_FALSE(window.BackPressed());
  EXPECT_TRUE(window.ShouldQuit());
}
