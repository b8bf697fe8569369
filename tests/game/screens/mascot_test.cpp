#include "game/screens/Mascot.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/null_renderer.h"
#include "game/screens/IdleAnimatorController.h"
#include "game/screens/IdleWinkController.h"
#include "game/screens/SetFps.h"

namespace {
bool EyeOpen(game::Mascot& m, int which) {
  int seen = 0;
  for (const auto& c : m.Children())
    if (c->name == "mascot_eye" && seen++ == which) return c->active;
  return false;
}
}  // namespace

TEST(Mascot, NamedAnimationsPlayOnTheirTracks) {
  fw::render::NullRenderer r;
  game::Mascot m(r);
  EXPECT_EQ(m.Playing(1), "idle");
  EXPECT_TRUE(EyeOpen(m, 0));
  EXPECT_TRUE(m.Play("wink", 2));
  m.Update(0.1f);
  EXPECT_FALSE(EyeOpen(m, 0));  // the left eye winks
  EXPECT_TRUE(EyeOpen(m, 1));
  m.Update(0.5f);
  EXPECT_TRUE(m.Playing(2).empty());  // once, not looping
  EXPECT_TRUE(EyeOpen(m, 0));

  EXPECT_TRUE(m.Play("happy"));
  auto* body = m.Find("mascot_body");
  const float restY = body->position.y;
  m.Update(0.3f);
  EXPECT_LT(body->position.y, restY - 20);  // in the air
  m.Update(1.0f);
  EXPECT_EQ(m.Playing(1), "idle");  // back to idle after the hop

  EXPECT_FALSE(m.Play("dance"));
  EXPECT_FALSE(m.Play("wink", 1));  // a face animation on the body track
  EXPECT_EQ(m.Playing(1), "idle");
}

TEST(Mascot, IdleControllersFireWithinTheirWindows) {
  fw::render::NullRenderer r;
  game::Mascot m(r);
  game::IdleWinkController wink(&m, 3);
  float t = 0;
  std::vector<float> at;
  for (int i = 0; i < 60 * 30; ++i) {
    const int before = wink.Winks();
    wink.Update(1 / 60.f);
    m.Update(1 / 60.f);
    t += 1 / 60.f;
    if (wink.Winks() != before) at.push_back(t);
  }
  ASSERT_GE(at.size(), 6u);  // 30 s at 2.5..5 s apart
  for (size_t i = 1; i < at.size(); ++i) {
    EXPECT_GE(at[i] - at[i - 1], 2.5f - 0.02f);
    EXPECT_LE(at[i] - at[i - 1], 5.f + 0.02f);
  }

  fw::ui::Widget play;
  play.AddAnimator();
  game::IdleAnimatorController flash(&play, 5);
  for (int i = 0; i < 60 * 9; ++i) flash.Update(1 / 60.f);
  EXPECT_EQ(flash.Fired(), 0);  // never before 10 s
  for (int i = 0; i < 60 * 12; ++i) flash.Update(1 / 60.f);
  EXPECT_EQ(flash.Fired(), 1);
  play.active = false;  // a hidden target waits
  for (int i = 0; i < 60 * 30; ++i) flash.Update(1 / 60.f);
  EXPECT_EQ(flash.Fired(), 1);
}

TEST(SetFps, TheSettingCapsThePassRateUnderTheDisplays) {
  game::SetFps fps;
  EXPECT_DOUBLE_EQ(fps.RateFor(144), 60);
  EXPECT_DOUBLE_EQ(fps.RateFor(50), 50);  // the display is slower
  EXPECT_DOUBLE_EQ(fps.RateFor(0), 60);   // unknown display
  fps.Fps = 30;
  EXPECT_DOUBLE_EQ(fps.RateFor(60), 30);
  fps.Fps = 0;
  EXPECT_DOUBLE_EQ(fps.RateFor(60), 60);
  fps.Fps = 1000;
  EXPECT_DOUBLE_EQ(fps.RateFor(0), 240);
}

// At rest the mascot asks for no frame at all between two face gestures,
// so Home's window sleeps until the next blink or wink is due.
TEST(Mascot, HoldsStillBetweenBlinksAndWinks) {
  fw::render::NullRenderer r;
  game::Mascot m(r);
  game::IdleWinkController gestures(&m, 9);
  int blinks = 0, winks = 0, framesWanted = 0;
  for (int i = 0; i < 60 * 60; ++i) {
    const int before = gestures.Winks();
    gestures.Update(1 / 60.f);
    if (gestures.Winks() != before) (m.Playing(2) == "blink" ? blinks : winks)++;
    m.Update(1 / 60.f);
    framesWanted += m.NextChangeIn() < 1.f;
  }
  EXPECT_GT(blinks, winks) << "mostly blinks";
  EXPECT_GT(winks, 0);
  // One breath as it starts (1.2 s) and the short gestures: a few seconds of
  // the minute, not the whole of it.
  EXPECT_LT(framesWanted, 60 * 6);
  EXPECT_TRUE(std::isinf(m.NextChangeIn()) || m.NextChangeIn() < 0.4f);
}
