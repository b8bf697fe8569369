/*
 * Checks particle bursts, first alone and then through a view on a canvas. Play spawns the
 * particles from the settings, so these are filled in beforehand; Update then moves the particles
 * and removes those whose life is over.
 */
#include "engine/ui/particle_burst.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/null_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/particle_view.h"

using namespace fw;
using namespace fw::ui;

namespace {
ParticleSettings Sparks() {
  ParticleSettings s;
  s.count = 20;
  s.speedMin = 2, s.speedMax = 4;
  s.lifetimeMin = 0.5f, s.lifetimeMax = 1;
  s.gravity = {0, -10};
  return s;
}
}  // namespace

TEST(ParticleBurst, FliesFallsAndDies) {
  ParticleBurst burst(7);
  burst.settings = Sparks();
  burst.Play({1, 2});
  ASSERT_EQ(burst.Particles().size(), 20u);
  for (const auto& p : burst.Particles()) {
    float speed = std::hypot(p.vel.x, p.vel.y);
    // A little slack, since the speed is recomputed from two rounded components.
    EXPECT_GE(speed, 2 - 1e-4f);
    EXPECT_LE(speed, 4 + 1e-4f);
  }
  float vy0 = burst.Particles()[0].vel.y;
  burst.Update(0.1f);
  // -10 * 0.1 s = -1. No life is shorter than 0.5 s, so index 0 is still the same particle.
  EXPECT_NEAR(burst.Particles()[0].vel.y, vy0 - 1, 1e-4f);  // gravity pulls
  EXPECT_TRUE(burst.IsPlaying());
  // Brings the total to 1.1 s, past the longest life.
  for (int i = 0; i < 10; ++i) burst.Update(0.1f);
  EXPECT_FALSE(burst.IsPlaying());  // every life is at most a second
  burst.Update(0);                  // harmless when empty
}

TEST(ParticleBurst, SeedReplaysAndDrawsOneShapePerParticle) {
  ParticleBurst a(3), b(3);
  a.settings = b.settings = Sparks();
  a.settings.directionDeg = b.settings.directionDeg = 90;
  a.settings.spreadDeg = b.settings.spreadDeg = 60;
  a.Play({0, 0});
  b.Play({0, 0});
  for (size_t i = 0; i < a.Particles().size(); ++i) {
    EXPECT_EQ(a.Particles()[i].vel, b.Particles()[i].vel);
    // At 30 degrees off vertical the slowest particle still rises at 2 * cos(30) = 1.73.
    EXPECT_GT(a.Particles()[i].vel.y, 0);  // within 30 degrees of straight up
  }
  render::NullRenderer r;
  r.BeginFrame({}, 540, 960);
  a.Draw(r, 3);
  r.EndFrame();
  EXPECT_EQ(r.Stats().Draws(render::DrawKind::Circle), 20);
  a.settings.count = 1000000;  // a runaway request is capped
  a.Play({0, 0});
  EXPECT_LE(a.Particles().size(), 4096u);
}

TEST(ParticleBurst, ViewBurstsUpwardsOnScreen) {
  Canvas canvas;
  auto* view = canvas.Root().AddChild<ParticleView>();
  view->burst.settings = Sparks();
  view->burst.settings.gravity = {0, 0};
  view->burst.settings.spreadDeg = 0;  // straight up
  // Gives the view its place, the canvas centre, before Play bursts from it.
  canvas.Layout();
  view->Play();
  // Below the shortest life of 0.5 s, so the loop still has particles to look at.
  canvas.Update(0.25f);
  for (const auto& p : view->burst.Particles()) {
    EXPECT_NEAR(p.pos.x, 270, 1e-3f);
    EXPECT_LT(p.pos.y, 480);  // canvas y grows downwards
  }
}
