/*
 * Throws particles out from a point and ages them until they expire. Play appends to those still
 * flying, Update moves them and removes the expired, and Draw derives size and alpha from age over
 * life.
 */
#include "engine/ui/particle_burst.h"

#include <algorithm>
#include <cmath>

namespace fw::ui {
namespace {
constexpr size_t kMaxParticles = 4096;  // a runaway caller cannot grow it without bound
constexpr float kDegToRad = 3.14159265f / 180.f;
}  // namespace

float ParticleBurst::Range(float a, float b) {
  // The distribution needs a <= b, so an empty or reversed range yields a.
  if (b <= a) return a;
  return std::uniform_real_distribution<float>(a, b)(rng_);
}

void ParticleBurst::Play(Vec2 origin) {
  int n = std::clamp(settings.count, 0, static_cast<int>(kMaxParticles));
  for (int i = 0; i < n && particles_.size() < kMaxParticles; ++i) {
    float spread = std::clamp(settings.spreadDeg, 0.f, 360.f);
    // Direction 90 with spread 60 gives angles from 60 to 120 degrees.
    float angle = (settings.directionDeg + Range(-spread * 0.5f, spread * 0.5f)) * kDegToRad;
    float speed = Range(settings.speedMin, settings.speedMax);
    // The lower bound keeps Draw from dividing by a zero life.
    float life = std::max(Range(settings.lifetimeMin, settings.lifetimeMax), 1e-3f);
    particles_.push_back({origin, {std::cos(angle) * speed, std::sin(angle) * speed}, 0, life});
  }
}

void ParticleBurst::Update(float dt) {
  // Written this way round so that NaN is rejected too.
  if (!(dt > 0)) return;
  for (Particle& p : particles_) {
    p.vel = p.vel + settings.gravity * dt;
    p.pos = p.pos + p.vel * dt;
    p.age += dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
}

void ParticleBurst::Draw(render::Renderer& r, int sortingOrder, float alpha) const {
  for (const Particle& p : particles_) {
    float t = std::clamp(p.age / p.life, 0.f, 1.f);
    float size = settings.startSize + (settings.endSize - settings.startSize) * t;
    Color c = settings.startColor;
    // With endAlpha 0, a quarter of the life leaves 0.75 of the alpha.
    c.a *= alpha * (1 + (settings.endAlpha - 1) * t);
    if (size <= 0 || c.a <= 0) continue;
    if (settings.sprite.Valid())
      r.DrawSprite(settings.sprite, {p.pos.x, p.pos.y, 0}, {size, size}, 0, c, sortingOrder);
    else
      r.DrawCircle(p.pos, size * 0.5f, c, sortingOrder, size * 0.3f);
  }
}

}  // namespace fw::ui
