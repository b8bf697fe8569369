#include "game/services/SoundAutoPlay.h"

#include "game/services/Invoker.h"
#include "game/services/SoundManager.h"

namespace game {

void SoundAutoPlay::Start() {
  if (delay <= 0) {
    SoundManager::Instance().Play(soundName);
    return;
  }
  const std::string name = soundName;
  Invoker::Invoke(DelayedCall{alive_, "SoundAutoPlay " + name, [name] { SoundManager::Instance().Play(name); }}, delay);
}

void SoundAutoPlay::Cancel() {
  // A new token: the waiting call's target is gone, so it is dropped.
  alive_ = std::make_shared<int>(0);
}

}  // namespace game
