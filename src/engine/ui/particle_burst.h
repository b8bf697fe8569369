// A burst of short-lived particles thrown out from a point, drawn as soft
// circles or sprites in the renderer's current layer (so its units are
// world units on the board and canvas units in the interface). Seeded, so
// a headless run replays the same burst.
#pragma once
#include <cstdint>
#include <random>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/renderer.h"

namespace fw::ui {

struct ParticleSettings {
  int count = 12;
  float speedMin = 2, speedMax = 4;  // units per second
  float lifetimeMin = 0.4f, lifetimeMax = 0.8f;
  Vec2 gravity{0, 0};       // units per second squared, in layer axes
  float directionDeg = 90;  // centre of the spread, counter-clockwise from +x
  float spreadDeg = 360;
  Color startColor;
  float endAlpha = 0;                       // alpha at the end of a particle's life
  float startSize = 0.2f, endSize = 0.05f;  // diameter
  render::SpriteId sprite;                  // invalid: soft circles
};

class ParticleBurst {
 public:
  struct Particle {
    Vec2 pos, vel;
    float age, life;
  };

  explicit ParticleBurst(uint32_t seed = 1) : rng_(seed) {}

  ParticleSettings settings;

  // Adds settings.count particles at `origin`; earlier ones keep flying.
  void Play(Vec2 origin);
  void Stop() { particles_.clear(); }
  void SetStartColor(Color c) { settings.startColor = c; }
  void Update(float dt);
  void Draw(render::Renderer& r, int sortingOrder, float alpha = 1) const;

  bool IsPlaying() const { return !particles_.empty(); }
  const std::vector<Particle>& Particles() const { return particles_; }

 private:
  float Range(float a, float b);
  std::mt19937 rng_;
  std::vector<Particle> particles_;
};

}  // namespace fw::ui
