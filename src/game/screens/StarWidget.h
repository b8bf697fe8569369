// One star marker on the score bar: dark until its score is reached, then
// lit with a pop, a burst of sparkles and the "StarProgressBar" chime, once
// each time it is reached (dark again it is silent).
//
//   StarWidget star(panel, renderer, 1);
//   star.Sync(markerPoint, score >= threshold);   // every frame
#pragma once
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/particle_view.h"
#include "engine/ui/widget.h"

namespace game {

class StarWidget {
 public:
  static constexpr float Size = 40;  // canvas units

  // Adds the marker and its sparkles to `parent`; `n` (1..3) names them.
  StarWidget(fw::ui::Widget& parent, const fw::render::Renderer& r, int n);

  // Puts the marker at `at` (in its parent) and lights or darkens it.
  void Sync(fw::Vec2 at, bool reached);
  bool Lit() const { return lit_; }
  // Times it lit up (and chimed).
  int Pops() const { return pops_; }
  const fw::ui::Image& Marker() const { return *star_; }

 private:
  fw::ui::Image* star_ = nullptr;
  fw::ui::ParticleView* sparkle_ = nullptr;
  fw::render::SpriteId on_, off_;
  bool lit_ = false;
  int pops_ = 0;
};

}  // namespace game
