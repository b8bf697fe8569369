// The goal pictures that fly from a counted tile to its goal on the top
// panel. x eases over in the first 0.4 of the flight clock, y first rises
// or dips by a random amount, then lands at 0.5; the clock runs at 0.6-0.8
// of real time. Pictures are kept (eight per goal to start) and reused; the
// bends come from a generator of their own, so replays stay the same.
#pragma once
#include <random>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"

namespace game {

class GoalFxLayer {
 public:
  // `layer` holds the pictures (above the panel); `sprites` the goal pictures
  // by goal index.
  GoalFxLayer(fw::ui::Widget& layer, const fw::render::Renderer& r, std::vector<std::string> sprites);

  // A picture of goal `goal` starts at canvas point `from`; `unitsPerWorld`
  // converts the random bend (in board units) to canvas units.
  // `age`: seconds since it counted (an interface not updated meanwhile
  // starts the flight where it would be; one already over is not shown).
  void Launch(int goal, fw::Vec2 from, float unitsPerWorld, float age = 0);
  // Moves every flight towards `targets[goal]` (canvas points).
  void Update(float dt, const std::vector<fw::Vec2>& targets);
  int Flying() const;
  size_t Pooled() const { return fx_.size(); }

 private:
  struct Fx {
    fw::ui::Image* img = nullptr;
    int goal = -1;
    fw::Vec2 from;
    float bend = 0, speed = 0.7f, clock = 0;
    bool flying = false;
  };
  Fx& Take(int goal);
  Fx& Make(int goal);
  fw::ui::Widget& layer_;
  const fw::render::Renderer& r_;
  std::vector<std::string> sprites_;
  std::vector<Fx> fx_;
  std::mt19937 cosmetic_{20270104u};
};

}  // namespace game
