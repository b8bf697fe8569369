// Sounds go to a silent device of the holder's own while it lives: the
// shared silent device keeps a record of every sound played, which would
// grow over a long run of games.
#pragma once
#include "engine/audio/null_device.h"
#include "game/services/SoundManager.h"

namespace game {

class SilentSound {
 public:
  SilentSound() { SoundManager::Instance().SetDevice(&device_); }
  ~SilentSound() { SoundManager::Instance().SetDevice(nullptr); }
  SilentSound(const SilentSound&) = delete;
  SilentSound& operator=(const SilentSound&) = delete;

 private:
  fw::audio::NullDevice device_;
};

}  // namespace game
