// The sound table: which clip file plays for each sound name. Read from
// "Sounds/SoundConfigs" (a JSON object {"sounds": {name: file}} with files
// relative to the table) on first use; clips are loaded through the
// current audio device when first asked for and cached.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/null_device.h"

namespace game {

class SoundConfigs {
 public:
  static SoundConfigs& Instance();
  SoundConfigs() = default;
  SoundConfigs(const SoundConfigs&) = delete;
  SoundConfigs& operator=(const SoundConfigs&) = delete;

  // Replaces the table with the one in `file`. A missing or malformed file
  // logs an error naming it and leaves an empty table.
  bool Load(const std::string& file);
  // Clips belong to the device that loaded them: changing it empties the
  // cache. Null means the silent device.
  void SetDevice(fw::audio::Device* device);

  // The clip named `key`, or null after logging "CLIP NULL: " + key.
  fw::audio::ClipPtr GetAudioByName(const std::string& key);
  bool HasName(const std::string& key) const { return sounds.count(key) != 0; }
  std::vector<std::string> Names() const;

 private:
  std::map<std::string, std::string> sounds;        // name -> clip file
  std::map<std::string, fw::audio::ClipPtr> temps;  // loaded clips; null for unreadable files
  fw::audio::NullDevice silent_;
  fw::audio::Device* device_ = nullptr;  // null: silent_
};

}  // namespace game
