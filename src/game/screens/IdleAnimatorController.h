// Fires a trigger on a widget's animator every 10 to 20 s ("Flash" on the
// play button), so a screen at rest still looks alive. The waits come from
// a generator of its own.
#pragma once
#include <string>

#include "engine/base/random.h"
#include "engine/ui/widget.h"

namespace game {

class IdleAnimatorController {
 public:
  explicit IdleAnimatorController(fw::ui::Widget* target, uint64_t seed = 11) : _target(target), rng_(seed) { Next(); }

  void Update(float dt) {
    if (!_target || !_target->ActiveInHierarchy()) return;
    wait_ -= dt;
    if (wait_ > 0) return;
    if (fw::ui::Animator* a = _target->GetAnimator()) {
      a->enabled = true;
      a->SetTrigger(_triggerName);
    }
    ++fired_;
    Next();
  }
  float WaitLeft() const { return wait_; }
  int Fired() const { return fired_; }

  fw::ui::Widget* _target;
  std::string _triggerName = "Flash";
  float _minDelay = 10.f, _maxDelay = 20.f;

 private:
  void Next() { wait_ = rng_.Range(_minDelay, _maxDelay); }
  fw::Rng rng_;
  float wait_ = 0;
  int fired_ = 0;
};

}  // namespace game
