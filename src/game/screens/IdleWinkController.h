// Keeps the mascot alive at little cost: waits a random 2.5 to 5 s, then
// plays the face track's "blink" (two times in three) or "wink" once; the
// mascot holds still between, so a window at rest sleeps until the next.
// The waits come from a generator of its own, so the home screen never
// changes a level's random sequence.
#pragma once
#include <string>

#include "engine/base/random.h"
#include "engine/ui/widget.h"
#include "game/screens/Mascot.h"

namespace game {

class IdleWinkController {
 public:
  explicit IdleWinkController(Mascot* skeleton, uint64_t seed = 7) : _skeleton(skeleton), rng_(seed) { Next(); }

  void Update(float dt) {
    if (!_skeleton || !_skeleton->ActiveInHierarchy()) return;
    wait_ -= dt;
    if (wait_ > 0) return;
    _skeleton->Play(rng_.Range(0, 3) == 0 ? _winkAnimName : _blinkAnimName, 2);
    ++winks_;
    Next();
  }
  float WaitLeft() const { return wait_; }
  int Winks() const { return winks_; }

  Mascot* _skeleton;
  std::string _winkAnimName = "wink";
  std::string _blinkAnimName = "blink";
  float _min = 2.5f, _max = 5.f;

 private:
  void Next() { wait_ = rng_.Range(_min, _max); }
  fw::Rng rng_;
  float wait_ = 0;
  int winks_ = 0;
};

}  // namespace game
