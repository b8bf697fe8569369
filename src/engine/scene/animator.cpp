#include "engine/scene/animator.h"

#include <cmath>

#include "engine/scene/game_object.h"

namespace fw::scene {

void Animator::SetTrigger(const std::string& trigger) {
  if (gameObject) fromScale = gameObject->transform.scale.x;
  easingBack = true;
  state = trigger;
  ++triggers;
  time = 0;
}

// "Pressed" swells and holds, "Falling" squashes briefly, "Idle" eases back
// from wherever the last state left the scale.
void Animator::Update(float dt) {
  time += dt;
  float s = baseScale;
  if (state == "Pressed") {
    s = baseScale * (1.f + 0.15f * std::min(1.f, time / 0.08f));
  } else if (state == "Falling") {
    float t = std::min(1.f, time / 0.18f);
    s = baseScale * (1.f + 0.08f * std::sin(t * 3.14159f));
  } else if (easingBack) {
    const float t = std::min(1.f, time / kEaseBack);
    s = fromScale + (baseScale - fromScale) * t;
    easingBack = t < 1.f;
  } else {
    return;  // then Idle leaves the scale to whoever owns it (tweens, pools)
  }
  gameObject->transform.scale = {s, s, 1};
}

void Animator::OnDisable() {
  state = "Idle";
  easingBack = false;
  time = 0;
}

}  // namespace fw::scene
