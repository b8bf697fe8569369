/*
 * Routes effects and music to two SoundBase players, gated by two switches kept both in memory and
 * in the preference store. A switch change updates the flag, saves it and then invokes the
 * listeners, among them the two that Start registers to pass the value on to the players. Instance
 * runs Init before Start, so an absent switch is stored as on before it is read.
 */
#include "game/services/SoundManager.h"

#include "engine/store/prefs.h"
#include "game/model/PrefKeys.h"
#include "game/services/SoundConfigs.h"

namespace game {

// One per thread: the game has one; side-by-side bot games each play silently.
SoundManager& SoundManager::Instance() {
  thread_local SoundManager instance;
  thread_local const bool started = [] {
    instance.Init();
    instance.Start();
    return true;
  }();
  (void)started;
  return instance;
}

SoundManager::SoundManager() { SetDevice(nullptr); }

SoundManager::~SoundManager() {
  RemoveCallbackMusic(bgListener_);
  RemoveCallbackSounds(effectListener_);
  // The sound table may point at this manager's silent_, so it must let go before the members are
  // destroyed. The constructor already used the table, so the per-thread table outlives the
  // per-thread manager.
  SoundConfigs::Instance().SetDevice(nullptr);
}

void SoundManager::SetDevice(fw::audio::Device* device) {
  // Set first, since GetDevice reads it; with null, the three calls below receive silent_.
  device_ = device;
  soundEffect.SetDevice(&GetDevice());
  soundBg.SetDevice(&GetDevice());
  SoundConfigs::Instance().SetDevice(&GetDevice());
  // Sources made now must honour switches already applied.
  soundBg.OnChangeMusic(isMusic);
  soundEffect.OnChangeSound(isSound);
}

void SoundManager::Init() {
  fw::KvStore& prefs = fw::Prefs();
  if (!prefs.HasKey(SoundEnabledKey)) prefs.SetInt(SoundEnabledKey, 1);
  if (!prefs.HasKey(MusicEnabledKey)) prefs.SetInt(MusicEnabledKey, 1);
}

void SoundManager::Start() {
  // Drops the listeners of an earlier Start, so a second call does not deliver each change twice.
  RemoveCallbackMusic(bgListener_);
  RemoveCallbackSounds(effectListener_);
  bgListener_ = AddCallbackMusic([this](bool on) { soundBg.OnChangeMusic(on); });
  effectListener_ = AddCallbackSounds([this](bool on) { soundEffect.OnChangeSound(on); });
  fw::KvStore& prefs = fw::Prefs();
  // Only 1 counts as on: a stored 2 gives false, and OnChangeSounds below then writes 0.
  isSound = prefs.GetInt(SoundEnabledKey, 1) == 1;
  isMusic = prefs.GetInt(MusicEnabledKey, 1) == 1;
  OnChangeMusic(isMusic);
  OnChangeSounds(isSound);
}

void SoundManager::OnChangeMusic(bool music) {
  isMusic = music;
  fw::Prefs().SetInt(MusicEnabledKey, music ? 1 : 0);
  callbackMusics.Invoke(music);
}

void SoundManager::OnChangeSounds(bool sound) {
  isSound = sound;
  fw::Prefs().SetInt(SoundEnabledKey, sound ? 1 : 0);
  callbackSounds.Invoke(sound);
}

CallbackEventObject::Id SoundManager::AddCallbackMusic(CallbackEventObject::Listener listener) {
  // The listener gets the current value at once, before it is moved into the list.
  if (listener) listener(isMusic);
  return callbackMusics.Add(std::move(listener));
}

CallbackEventObject::Id SoundManager::AddCallbackSounds(CallbackEventObject::Listener listener) {
  if (listener) listener(isSound);
  return callbackSounds.Add(std::move(listener));
}

void SoundManager::Play(const std::string& key) { Play(key, fw::Vec3{}, VOLUME_SOUND); }

void SoundManager::Play(const std::string& key, float volume) { Play(key, fw::Vec3{}, volume); }

void SoundManager::Play(const std::string& key, fw::Vec3 position, float volume) {
  if (isSound) soundEffect.Play(key, position, volume);
}

void SoundManager::PlayLoop(const std::string& key, int loop) {
  if (!isSound) return;
  if (fw::audio::Source* source = soundEffect.PlayLoop(key, loop)) {
    source->SetVolume(VOLUME_SOUND);
    source->SetMute(false);
  }
}

void SoundManager::PlayLoop(const std::string&, float) {}

void SoundManager::PlayMusic(const std::string& key) {
  // A request made while music is off is dropped, not queued by the manager.
  if (!isMusic) return;
  if (fw::audio::Source* source = soundBg.PlayLoop(key, 0)) source->SetVolume(VOLUME_MUSIC);
}

}  // namespace game
