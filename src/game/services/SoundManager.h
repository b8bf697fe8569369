// The one way the game makes sound: effects and music by name, with the
// player's two switches stored in settings and broadcast to listeners.
#pragma once
#include <string>

#include "engine/audio/audio.h"
#include "engine/audio/null_device.h"
#include "game/services/CallbackEventObject.h"
#include "game/services/SoundBase.h"

namespace game {

class SoundManager {
 public:
  static constexpr float VOLUME_MUSIC = 0.15f;
  static constexpr float VOLUME_SOUND = 1.0f;

  // The process-wide manager, initialised and started on first use.
  static SoundManager& Instance();

  SoundManager();
  ~SoundManager();
  SoundManager(const SoundManager&) = delete;
  SoundManager& operator=(const SoundManager&) = delete;

  // Null (the default) is the silent device.
  void SetDevice(fw::audio::Device* device);
  fw::audio::Device& GetDevice() { return device_ ? *device_ : silent_; }
  // The device set by SetDevice, or null for the default one.
  fw::audio::Device* SetDeviceOrNull() const { return device_; }

  void Init();   // writes 1 for each absent switch
  void Start();  // reads the switches and applies them to both players

  void OnChangeMusic(bool music);
  void OnChangeSounds(bool sound);
  CallbackEventObject::Id AddCallbackMusic(CallbackEventObject::Listener listener);
  CallbackEventObject::Id AddCallbackSounds(CallbackEventObject::Listener listener);
  void RemoveCallbackMusic(CallbackEventObject::Id id) { callbackMusics.Remove(id); }
  void RemoveCallbackSounds(CallbackEventObject::Id id) { callbackSounds.Remove(id); }

  void Play(const std::string& key);
  void Play(const std::string& key, float volume);
  void Play(const std::string& key, fw::Vec3 position, float volume);
  void PlayButtonClick() { Play("Button"); }
  void PlayLoop(const std::string& key, int loop);
  void PlayLoop(const std::string& key, float loopTime);
  void StopSound(const std::string& key) { soundEffect.StopSound(key); }
  void StopSoundLoop(const std::string& key) { soundEffect.StopSoundLoop(key); }
  void PlayMusic(const std::string& key);
  void StopMusic(const std::string& key) { soundBg.StopSound(key); }

  bool isMusic = true;
  bool isSound = true;
  SoundBase soundEffect;
  SoundBase soundBg;
  CallbackEventObject callbackMusics;
  CallbackEventObject callbackSounds;

 private:
  fw::audio::NullDevice silent_;
  fw::audio::Device* device_ = nullptr;
  CallbackEventObject::Id bgListener_ = 0, effectListener_ = 0;
};

}  // namespace game
