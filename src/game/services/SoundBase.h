// One player of the sound service (effects or music): fire-and-forget
// one-shots plus a pool of long-lived sources for loops and music.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.h"

namespace game {

class SoundBase {
 public:
  struct PooledSource {
    std::string Name;  // the sound it was created for
    std::unique_ptr<fw::audio::Source> Source;
  };

  // Sources belong to their device: changing it drops the pool.
  void SetDevice(fw::audio::Device* device);

  // One-shot: not pooled, not listed, not muted by the switches.
  void Play(const std::string& key, fw::Vec3 position, float volume);
  // Pooled: the started source, or null ("KEY NULL: ", "FULL POOL: ").
  fw::audio::Source* Play(const std::string& key);
  fw::audio::Source* PlayLoop(const std::string& key, int loop);
  fw::audio::Source* PlayLoop(const std::string& key, float loopTime);
  fw::audio::Source* GetSoundEffect(const std::string& key);
  bool IsCanCreateAudioSource(const std::string& key, int poolCount) const;
  void StopSound(const std::string& key);
  void StopSoundLoop(const std::string& key) { StopSound(key); }
  void OnChangeMusic(bool value) { SetPoolMuted(!value); }
  void OnChangeSound(bool value) { SetPoolMuted(!value); }
  void Clear();

  const std::vector<PooledSource>& SoundEffects() const { return soundEffects; }
  // The sources now playing (or last played) `key`.
  std::vector<fw::audio::Source*> Listed(const std::string& key) const;

  static constexpr int PoolCount = 5;

 private:
  void SetPoolMuted(bool muted);
  void List(const std::string& key, fw::audio::Source* source);

  fw::audio::Device* device_ = nullptr;
  std::vector<PooledSource> soundEffects;
  std::map<std::string, std::vector<fw::audio::Source*>> sounds;
  bool muted_ = false;
};

}  // namespace game
