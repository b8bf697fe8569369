/*
 * Flies small goal pictures from a point on the canvas to their goal's target, using a pool of
 * images. Launch takes an idle image of the goal or makes one, and Update moves, shrinks and
 * finally hides it, which frees it for the next Launch. Each flight ends when its own clock
 * reaches 0.5.
 */
#include "game/screens/GoalFxLayer.h"

#include <algorithm>

namespace game {

namespace {
// Eases from a to b with no speed at either end; from 0 to 100, t 0.25 gives about 15.6.
float Smooth(float a, float b, float t) {
  t = std::clamp(t, 0.f, 1.f);
  return a + (b - a) * t * t * (3 - 2 * t);
}
}  // namespace

GoalFxLayer::GoalFxLayer(fw::ui::Widget& layer, const fw::render::Renderer& r, std::vector<std::string> sprites)
    : layer_(layer), r_(r), sprites_(std::move(sprites)) {
  for (int g = 0; g < static_cast<int>(sprites_.size()); ++g)
    if (!sprites_[g].empty())
      for (int i = 0; i < 8; ++i) Make(g);
}

GoalFxLayer::Fx& GoalFxLayer::Take(int goal) {
  for (Fx& f : fx_)
    if (!f.flying && f.goal == goal) return f;
  return Make(goal);
}

GoalFxLayer::Fx& GoalFxLayer::Make(int goal) {
  Fx f;
  f.goal = goal;
  f.img = layer_.AddChild<fw::ui::Image>("GoalFx");
  f.img->SetSprite(r_, goal < static_cast<int>(sprites_.size()) ? sprites_[goal] : "");
  f.img->preserveAspect = true;
  f.img->size = {46, 46};
  f.img->SetAnchor({0, 0});
  f.img->active = false;
  fx_.push_back(f);
  return fx_.back();
}

void GoalFxLayer::Launch(int goal, fw::Vec2 from, float unitsPerWorld, float age) {
  if (goal < 0 || goal >= static_cast<int>(sprites_.size()) || sprites_[goal].empty()) return;
  // Tested with the slowest speed, 0.6. A faster draw can still be over: age 0.7 at speed 0.8
  // gives 0.56, so the picture stays hidden.
  if (age * 0.6f >= 0.5f) return;  // over before it would be seen
  Fx& f = Take(goal);
  f.from = from;
  // A bend of -2..0.5 board units upwards (the canvas grows downwards).
  f.bend = -std::uniform_real_distribution<float>(-2.f, 0.5f)(cosmetic_) * unitsPerWorld;
  f.speed = std::uniform_real_distribution<float>(0.6f, 0.8f)(cosmetic_);
  f.clock = std::max(0.f, age) * f.speed;
  f.flying = f.clock < 0.5f;
  f.img->active = f.flying;
  f.img->position = from;
  f.img->SetAsLastSibling();
}

void GoalFxLayer::Update(float dt, const std::vector<fw::Vec2>& targets) {
  for (Fx& f : fx_) {
    if (!f.flying) continue;
    // Read anew on each call, so a flight follows a target that moves.
    const fw::Vec2 to = f.goal < static_cast<int>(targets.size()) ? targets[f.goal] : f.from;
    f.clock += dt * f.speed;
    const float d = f.clock;
    // Across, the picture arrives at clock 0.4; vertically it takes the bend until 0.2 and arrives
    // at 0.5.
    const float x = Smooth(f.from.x, to.x, d / 0.4f);
    const float y =
        d < 0.2f ? Smooth(f.from.y, f.from.y + f.bend, d / 0.2f) : Smooth(f.from.y + f.bend, to.y, (d - 0.2f) / 0.3f);
    f.img->position = {x, y};
    const float k = 1.f - 0.25f * std::clamp(d / 0.5f, 0.f, 1.f);
    f.img->scale = {k, k};
    if (d >= 0.5f) {
      f.flying = false;
      f.img->active = false;
    }
  }
}

int GoalFxLayer::Flying() const {
  return static_cast<int>(std::count_if(fx_.begin(), fx_.end(), [](const Fx& f) { return f.flying; }));
}

}  // namespace game
