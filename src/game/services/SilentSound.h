// Sounds go to a silent device of the holder's own while it lives: the
// shared silent device keeps a record of every sound played, which would
// grow over a long run of games.
#pragma once
#include "engine/audio/null_device.h"
#include "game/services/SoundManager.h"

namespace game {

class SilentSound {
 public:
  // Nests: a trial game inside a silent game gives the outer one its
  // device back.
  SilentSound() : previous_(SoundManager::Instance().SetDeviceOrNull()) {
    SoundManager::Instance().SetDevice(&device_);
  }
  ~SilentSound() { SoundManager::Instance().SetDevice(previous_); }
  SilentSound(const SilentSound&) = delete;
  SilentSound& operator=(const SilentSound&) = delete;

 private:
  fw::audio::Device* previous_;
  fw::audio::NullDevice device_;
};

}  // namespace game
