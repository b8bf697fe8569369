// The sound output the game talks to. Game rules only ever see this
// interface, so they run the same against the real mixer, the silent
// device of headless runs and tests, or nothing at all.
#pragma once
#include <memory>
#include <string>

#include "engine/base/math.h"

namespace fw::audio {

// A decoded sound, shared by every source that plays it.
class Clip {
 public:
  Clip(std::string name, double seconds) : name_(std::move(name)), seconds_(seconds) {}
  virtual ~Clip() = default;
  const std::string& Name() const { return name_; }
  double Seconds() const { return seconds_; }

 private:
  std::string name_;
  double seconds_;
};

using ClipPtr = std::shared_ptr<const Clip>;

// A long-lived player of one clip at a time (music, loops).
class Source {
 public:
  virtual ~Source() = default;
  virtual void SetClip(ClipPtr clip) = 0;
  virtual const ClipPtr& GetClip() const = 0;
  // Turning looping on while playing keeps the source playing, now looped.
  virtual void SetLoop(bool loop) = 0;
  virtual bool Loop() const = 0;
  // A muted source keeps running silently.
  virtual void SetMute(bool mute) = 0;
  virtual bool Mute() const = 0;
  virtual void SetVolume(float volume) = 0;  // clamped to [0, 1]
  virtual float Volume() const = 0;
  // Starts the clip from its beginning; does nothing without a clip.
  virtual void Play() = 0;
  virtual void Stop() = 0;
  virtual bool IsPlaying() const = 0;
};

class Device {
 public:
  virtual ~Device() = default;
  // Loads a WAV file as the clip `name`; null (with a logged error naming
  // the file) when it cannot be read.
  virtual ClipPtr LoadClip(const std::string& name, const std::string& file) = 0;
  // Fire and forget at `volume` in [0, 1]. The position is where the sound
  // happens in the world; the board is flat, so outputs may ignore it.
  virtual void PlayOneShot(const ClipPtr& clip, Vec3 position, float volume) = 0;
  // `name` tells sources apart in logs and tests.
  virtual std::unique_ptr<Source> CreateSource(const std::string& name) = 0;
  // False for outputs that make no sound.
  virtual bool Audible() const = 0;
};

// The SDL_mixer output (linked from fw_platform). Without a usable audio
// device it logs one warning and returns a silent NullDevice instead.
// Clips and sources must not outlive the device that made them.
std::unique_ptr<Device> CreateSdlDevice();

}  // namespace fw::audio
