// Hosts a particle burst in the interface: Play() bursts from the widget's
// centre, in canvas units. Directions read as on screen (90 degrees is up);
// gravity is in canvas axes (positive y pulls down).
#pragma once
#include "engine/ui/particle_burst.h"
#include "engine/ui/widget.h"

namespace fw::ui {

class ParticleView : public Widget {
 public:
  explicit ParticleView(std::string name = "Particles", uint32_t seed = 1) : Widget(std::move(name)), burst(seed) {
    size = {0, 0};
  }

  ParticleBurst burst;

  void Play();
  void Stop() { burst.Stop(); }
  bool IsPlaying() const { return burst.IsPlaying(); }
  void Update(float dt) override;

 protected:
  void DrawSelf(render::Renderer& r, const DrawContext& ctx) override;
};

}  // namespace fw::ui
