#include "engine/audio/null_device.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "engine/audio/wav.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"

namespace fw::audio {

NullSource::NullSource(NullDevice* device, std::string name) : device_(device), name_(std::move(name)) {
  device_->sources_.push_back(this);
}

NullSource::~NullSource() {
  if (!device_) return;
  auto& list = device_->sources_;
  // Erasing in place keeps the remaining sources in creation order.
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void NullSource::SetVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

void NullSource::Play() {
  if (!clip_) return;
  playing_ = true;
  startedAt_ = Clock().Time();
  ++starts_;
}

bool NullSource::IsPlaying() const {
  if (!playing_ || !clip_) return false;
  // playing_ stays set when a clip runs out. A 2 second clip started at time 10 counts as playing
  // until the clock reaches 12.
  return loop_ || Clock().Time() - startedAt_ < clip_->Seconds();
}

NullDevice::~NullDevice() {
  // Sources may be kept by their owner a little longer; cut them loose.
  for (NullSource* s : sources_) s->device_ = nullptr;
}

ClipPtr NullDevice::LoadClip(const std::string& name, const std::string& file) {
  ++loads_;
  // Bots make a silent device per trial game; a clip's length is read from
  // its file once per process, not once per device.
  static std::mutex mutex;
  static std::map<std::string, double> lengths;
  {
    std::lock_guard<std::mutex> lock(mutex);
    if (auto it = lengths.find(file); it != lengths.end()) return std::make_shared<Clip>(name, it->second);
  }
  WavInfo info;
  std::string error;
  if (!ProbeWav(file, info, error)) {
    log::Error("Cannot load clip " + name + ": " + error);
    return nullptr;
  }
  std::lock_guard<std::mutex> lock(mutex);
  lengths[file] = info.Seconds();
  return std::make_shared<Clip>(name, info.Seconds());
}

void NullDevice::PlayOneShot(const ClipPtr& clip, Vec3 position, float volume) {
  if (!clip) return;
  oneShots_.push_back({clip->Name(), position, std::clamp(volume, 0.0f, 1.0f)});
}

std::unique_ptr<Source> NullDevice::CreateSource(const std::string& name) {
  return std::make_unique<NullSource>(this, name);
}

}  // namespace fw::audio
