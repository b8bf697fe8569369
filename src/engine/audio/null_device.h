// A device that makes no sound but keeps track of what would be heard:
// clips are checked to be readable WAV files, one-shots are recorded, and
// a source that is not looped stops once its clip's length has passed on
// the frame clock.
#pragma once
#include <vector>

#include "engine/audio/audio.h"

namespace fw::audio {

class NullDevice;

class NullSource : public Source {
 public:
  NullSource(NullDevice* device, std::string name);
  ~NullSource() override;
  void SetClip(ClipPtr clip) override { clip_ = std::move(clip); }
  const ClipPtr& GetClip() const override { return clip_; }
  void SetLoop(bool loop) override { loop_ = loop; }
  bool Loop() const override { return loop_; }
  void SetMute(bool mute) override { mute_ = mute; }
  bool Mute() const override { return mute_; }
  void SetVolume(float volume) override;
  float Volume() const override { return volume_; }
  void Play() override;
  void Stop() override { playing_ = false; }
  bool IsPlaying() const override;
  const std::string& Name() const { return name_; }
  int Starts() const { return starts_; }

 private:
  friend class NullDevice;
  NullDevice* device_;
  std::string name_;
  ClipPtr clip_;
  bool loop_ = false, mute_ = false, playing_ = false;
  float volume_ = 1;
  double startedAt_ = 0;
  int starts_ = 0;
};

class NullDevice : public Device {
 public:
  struct OneShot {
    std::string Clip;
    Vec3 Position;
    float Volume;
  };

  ~NullDevice() override;
  ClipPtr LoadClip(const std::string& name, const std::string& file) override;
  void PlayOneShot(const ClipPtr& clip, Vec3 position, float volume) override;
  std::unique_ptr<Source> CreateSource(const std::string& name) override;
  bool Audible() const override { return false; }

  const std::vector<OneShot>& OneShots() const { return oneShots_; }
  void ClearOneShots() { oneShots_.clear(); }
  // Live sources, oldest first.
  const std::vector<NullSource*>& Sources() const { return sources_; }
  int LoadCount() const { return loads_; }

 private:
  friend class NullSource;
  std::vector<OneShot> oneShots_;
  std::vector<NullSource*> sources_;
  int loads_ = 0;
};

}  // namespace fw::audio
