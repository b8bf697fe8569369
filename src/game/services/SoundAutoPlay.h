// Plays a named sound when its owner starts: at once, or after `delay`
// seconds through the Invoker. A call still waiting when the owner goes is
// dropped with it.
#pragma once
#include <memory>
#include <string>

namespace game {

class SoundAutoPlay {
 public:
  SoundAutoPlay(std::string soundName, float delay = 0) : soundName(std::move(soundName)), delay(delay) {}
  void Start();
  // Drops a waiting call (the owner is hidden before it came due).
  void Cancel();

  std::string soundName;
  float delay = 0;

 private:
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace game
