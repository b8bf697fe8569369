// Every effect sound played while it lives, by name, in order: the sound
// manager plays into a silent device of its own, on the shipped sound table.
#pragma once
#include <string>
#include <vector>

#include "engine/audio/null_device.h"
#include "game/services/SoundConfigs.h"
#include "game/services/SoundManager.h"

namespace game::test {

class SoundRecorder {
 public:
  SoundRecorder() {
    SoundConfigs::Instance().Load(ShippedTable());
    SoundManager::Instance().SetDevice(&device);
    SoundManager::Instance().isSound = true;
  }
  ~SoundRecorder() {
    SoundManager::Instance().SetDevice(nullptr);
    SoundConfigs::Instance().Load(ShippedTable());
  }
  SoundRecorder(const SoundRecorder&) = delete;
  SoundRecorder& operator=(const SoundRecorder&) = delete;

  std::vector<std::string> Played() const {
    std::vector<std::string> out;
    for (const auto& shot : device.OneShots()) out.push_back(shot.Clip);
    return out;
  }
  int Count(const std::string& name) const {
    int n = 0;
    for (const auto& s : Played()) n += s == name;
    return n;
  }
  void Clear() { device.ClearOneShots(); }

 private:
  static std::string ShippedTable() { return std::string(FW_ASSET_DIR) + "/sounds/SoundConfigs.json"; }
  fw::audio::NullDevice device;
};

}  // namespace game::test
