#include "game/services/SoundBase.h"

#include <algorithm>

#include "engine/base/log.h"
#include "game/services/SoundConfigs.h"

namespace game {

void SoundBase::SetDevice(fw::audio::Device* device) {
  if (device == device_) return;
  sounds.clear();
  soundEffects.clear();
  device_ = device;
}

void SoundBase::Play(const std::string& key, fw::Vec3 position, float volume) {
  fw::audio::ClipPtr clip = SoundConfigs::Instance().GetAudioByName(key);
  if (clip && device_) device_->PlayOneShot(clip, position, volume);
}

fw::audio::Source* SoundBase::Play(const std::string& key) {
  if (key.empty()) {
    fw::log::Error("KEY NULL: " + key);
    return nullptr;
  }
  // Without a clip the source would stay looped yet silent and never be
  // handed out again.
  fw::audio::ClipPtr clip = SoundConfigs::Instance().GetAudioByName(key);
  if (!clip) return nullptr;
  fw::audio::Source* source = GetSoundEffect(key);
  if (!source) return nullptr;
  source->SetClip(std::move(clip));
  source->SetLoop(false);
  source->Play();
  List(key, source);
  return source;
}

fw::audio::Source* SoundBase::PlayLoop(const std::string& key, int) {
  fw::audio::Source* source = Play(key);
  if (source) source->SetLoop(true);
  return source;
}

fw::audio::Source* SoundBase::PlayLoop(const std::string&, float) { return nullptr; }

fw::audio::Source* SoundBase::GetSoundEffect(const std::string& key) {
  if (!device_) return nullptr;
  for (auto& pooled : soundEffects)
    if (!pooled.Source->IsPlaying() && !pooled.Source->Loop()) return pooled.Source.get();
  if (!IsCanCreateAudioSource(key, PoolCount)) {
    fw::log::Error("FULL POOL: " + key);
    return nullptr;
  }
  auto source = device_->CreateSource(key);
  source->SetMute(muted_);
  soundEffects.push_back({key, std::move(source)});
  return soundEffects.back().Source.get();
}

bool SoundBase::IsCanCreateAudioSource(const std::string& key, int poolCount) const {
  auto it = sounds.find(key);
  if (it == sounds.end()) return true;
  auto playing =
      std::count_if(it->second.begin(), it->second.end(), [](fw::audio::Source* s) { return s->IsPlaying(); });
  return playing <= poolCount;
}

void SoundBase::StopSound(const std::string& key) {
  auto it = sounds.find(key);
  if (it == sounds.end()) return;
  for (fw::audio::Source* source : it->second) {
    source->Stop();
    // A stopped loop is free again; left looped it would never be reused
    // and every screen's music would add a source.
    source->SetLoop(false);
  }
}

void SoundBase::Clear() {
  fw::log::Warning("Cleared sound!");
  for (auto& pooled : soundEffects) {
    pooled.Source->Stop();
    pooled.Source->SetLoop(false);
  }
}

std::vector<fw::audio::Source*> SoundBase::Listed(const std::string& key) const {
  auto it = sounds.find(key);
  return it == sounds.end() ? std::vector<fw::audio::Source*>{} : it->second;
}

void SoundBase::SetPoolMuted(bool muted) {
  muted_ = muted;
  for (auto& pooled : soundEffects) pooled.Source->SetMute(muted);
}

void SoundBase::List(const std::string& key, fw::audio::Source* source) {
  // A source is listed once, under the sound it now plays: stopping an old
  // name must not cut the sound a reused source plays now.
  for (auto& [name, list] : sounds)
    if (name != key) std::erase(list, source);
  auto& list = sounds[key];
  if (std::find(list.begin(), list.end(), source) == list.end()) list.push_back(source);
}

}  // namespace game
