/*
 * Turns sound names into loaded clips. Load fills the name-to-path table from JSON, and
 * GetAudioByName sends an entry through the current device and caches the result. Both Load and a
 * change of device empty that cache, so a cached clip always matches the present table and device.
 */
#include "game/services/SoundConfigs.h"

#include <nlohmann/json.hpp>

#include "engine/base/assets.h"
#include "engine/base/log.h"

namespace game {

SoundConfigs& SoundConfigs::Instance() {
  thread_local SoundConfigs _instance;  // per thread, with its sound manager (see there)
  // As a thread_local initialiser this runs once per thread; a failed load is not retried here and
  // leaves the table empty.
  thread_local const bool loaded = _instance.Load(fw::AssetPath("Sounds/SoundConfigs", ".json"));
  (void)loaded;
  return _instance;
}

bool SoundConfigs::Load(const std::string& file) {
  sounds.clear();
  temps.clear();
  std::string text;
  if (!fw::ReadTextFile(file, text)) {
    fw::log::Error("CAN NOT LOAD DATA BY PATH: " + file);
    return false;
  }
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    fw::log::Error("Sound table " + file + ": not valid JSON");
    return false;
  }
  // The contains test must come first: operator[] on a non-const object would insert a missing
  // key.
  if (!doc.is_object() || !doc.contains("sounds") || !doc["sounds"].is_object()) {
    fw::log::Error("Sound table " + file + ": field \"sounds\" must be an object of name -> file");
    return false;
  }
  std::string dir;
  // Keeps the slash: "a/Sounds/t.json" gives "a/Sounds/", so "x.ogg" becomes "a/Sounds/x.ogg".
  if (size_t slash = file.rfind('/'); slash != std::string::npos) dir = file.substr(0, slash + 1);
  for (const auto& [name, value] : doc["sounds"].items()) {
    // A bad entry is skipped without failing the load; ruling out empty strings also keeps
    // clip.front() below valid.
    if (!value.is_string() || value.get<std::string>().empty()) {
      fw::log::Error("Sound table " + file + ": field \"sounds." + name + "\" must name a file");
      continue;
    }
    const std::string& clip = value.get_ref<const std::string&>();
    sounds[name] = clip.front() == '/' ? clip : dir + clip;
  }
  return true;
}

void SoundConfigs::SetDevice(fw::audio::Device* device) {
  if (device == device_) return;
  device_ = device;
  temps.clear();
}

fw::audio::ClipPtr SoundConfigs::GetAudioByName(const std::string& key) {
  fw::audio::ClipPtr clip;
  if (auto cached = temps.find(key); cached != temps.end()) {
    clip = cached->second;
  } else if (auto entry = sounds.find(key); entry != sounds.end()) {
    // An unreadable file is remembered too, so it is reported once, not
    // read again on every play.
    clip = (device_ ? *device_ : silent_).LoadClip(key, entry->second);
    temps[key] = clip;
  }
  if (!clip) fw::log::Error("CLIP NULL: " + key);
  return clip;
}

std::vector<std::string> SoundConfigs::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, file] : sounds) names.push_back(name);
  return names;
}

}  // namespace game
