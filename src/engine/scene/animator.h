// Animation controller with named triggers. A trigger plays a small scale
// pulse driven by the frame time; the game only fires triggers.
#pragma once
#include <string>

#include "engine/scene/component.h"

namespace fw::scene {

class Animator : public ComponentT<Animator> {
 public:
  void SetTrigger(const std::string& trigger);
  void Update(float dt) override;
  void OnDisable() override;

  std::string state = "Idle";  // last trigger fired
  int triggers = 0;            // how many were fired, for tests
  float time = 0;              // seconds into the current state's curve
  float baseScale = 1.f;
  float fromScale = 1.f;    // scale when the current trigger fired
  bool easingBack = false;  // a trigger's return to baseScale is under way
  static constexpr float kEaseBack = 0.08f;
};

}  // namespace fw::scene
