// A particle effect's settings and play state. The renderer turns a play
// into a burst; headless runs only see the state change.
#pragma once
#include <string>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace fw::scene {

class ParticleEffect : public ComponentT<ParticleEffect> {
 public:
  void OnEnable() override {
    if (playOnEnable) Play();
  }
  void Play() {
    playing = true;
    ++plays;
    elapsed = 0;
  }
  void Stop() { playing = false; }
  void Update(float dt) override {
    if (!playing) return;
    elapsed += dt;
    if (elapsed >= duration) playing = false;
  }

  std::string style = "burst";  // how the renderer draws it
  Color startColor;
  int count = 12;
  float speed = 3.f;
  float size = 0.18f;
  float duration = 0.6f;
  bool playOnEnable = true;
  bool playing = false;
  float elapsed = 0;
  int plays = 0;
};

}  // namespace fw::scene
