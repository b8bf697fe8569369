// SDL_mixer output. Each source owns one mixer channel (reserved, so
// one-shots never land on it); one-shots share a fixed set of channels and,
// when all are busy, replace the oldest one.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/null_device.h"
#include "engine/base/log.h"

namespace fw::audio {
namespace {

// One-shots that can sound at once before a new one has to replace an old one.
constexpr int kOneShotChannels = 16;
constexpr int kOneShotGroup = 1;

// Shared by the device and its sources through a shared_ptr, so a source destroyed after the
// device can still read `open` and skip its mixer calls.
struct Mixer {
  bool open = true;
  int reserved = 0;  // channels [0, reserved) belong to sources
  // Channels of destroyed sources, handed out again before `reserved` grows; `reserved` itself
  // never shrinks.
  std::vector<int> freeChannels;
  int frequency = 0, channels = 0, bytesPerSample = 2;

  int Total() const { return reserved + kOneShotChannels; }
  // Has to follow a change of `reserved`, because the one-shot range starts there. With reserved =
  // 3 there are 19 channels, and 3 to 18 form the one-shot group.
  void Regroup() {
    Mix_AllocateChannels(Total());
    Mix_ReserveChannels(reserved);
    Mix_GroupChannels(reserved, Total() - 1, kOneShotGroup);
  }
};

// Scales to SDL_mixer's 0 to 128 range after clamping: 0.5 becomes 64, and 1.7 becomes 128.
int MixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

class SdlClip : public Clip {
 public:
  SdlClip(std::string name, double seconds, Mix_Chunk* chunk) : Clip(std::move(name), seconds), chunk_(chunk) {}
  // Freeing a chunk halts any channel still playing it.
  ~SdlClip() override { Mix_FreeChunk(chunk_); }
  Mix_Chunk* Chunk() const { return chunk_; }

 private:
  Mix_Chunk* chunk_;
};

// Null for an empty pointer and also for a clip made by another kind of device, so callers need
// just one test.
Mix_Chunk* ChunkOf(const ClipPtr& clip) {
  auto* c = dynamic_cast<const SdlClip*>(clip.get());
  return c ? c->Chunk() : nullptr;
}

class SdlSource : public Source {
 public:
  SdlSource(std::shared_ptr<Mixer> mixer, int channel) : mixer_(std::move(mixer)), channel_(channel) {}
  ~SdlSource() override {
    if (!mixer_->open) return;
    // Silence the channel before it goes on the free list, since the next source may take it over
    // at once.
    Mix_HaltChannel(channel_);
    mixer_->freeChannels.push_back(channel_);
  }
  void SetClip(ClipPtr clip) override { clip_ = std::move(clip); }
  const ClipPtr& GetClip() const override { return clip_; }
  void SetLoop(bool loop) override {
    // A mixer channel cannot change its loop count while playing; restart
    // looped. Callers turn looping on right after starting, so no one hears it.
    bool restart = loop && !loop_ && IsPlaying();
    // Play reads loop_ for its repeat count, so it has to be set before the restart.
    loop_ = loop;
    if (restart) Play();
  }
  bool Loop() const override { return loop_; }
  void SetMute(bool mute) override {
    mute_ = mute;
    Apply();
  }
  bool Mute() const override { return mute_; }
  void SetVolume(float volume) override {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    Apply();
  }
  float Volume() const override { return volume_; }
  void Play() override {
    Mix_Chunk* chunk = ChunkOf(clip_);
    if (!chunk || !mixer_->open) return;
    // The channel keeps its volume from an earlier source or one-shot, so this source's level is
    // set before any block is mixed.
    Apply();
    // A loop count of -1 repeats without end; 0 plays the clip once.
    if (Mix_PlayChannel(channel_, chunk, loop_ ? -1 : 0) < 0)
      log::Warning(std::string("Cannot play ") + clip_->Name() + ": " + Mix_GetError());
  }
  void Stop() override {
    if (mixer_->open) Mix_HaltChannel(channel_);
  }
  bool IsPlaying() const override {
    Mix_Chunk* chunk = ChunkOf(clip_);
    // Mix_GetChunk still names the last chunk after it has ended, so the channel must also be
    // active. Comparing chunks makes this false once a different clip is set, until Play starts
    // it.
    return chunk && mixer_->open && Mix_Playing(channel_) && Mix_GetChunk(channel_) == chunk;
  }

 private:
  // Muting sends 0 to the mixer but leaves volume_ alone, so unmuting brings back the old level.
  void Apply() {
    if (mixer_->open) Mix_Volume(channel_, mute_ ? 0 : MixVolume(volume_));
  }
  std::shared_ptr<Mixer> mixer_;
  int channel_;
  ClipPtr clip_;
  bool loop_ = false, mute_ = false;
  float volume_ = 1;
};

class SdlDevice : public Device {
 public:
  explicit SdlDevice(std::shared_ptr<Mixer> mixer) : mixer_(std::move(mixer)) { mixer_->Regroup(); }
  ~SdlDevice() override {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    // Tells sources still alive that their channel numbers no longer mean anything.
    mixer_->open = false;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  ClipPtr LoadClip(const std::string& name, const std::string& file) override {
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    // The 1 makes SDL_mixer close `rw` whether or not loading succeeds.
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
      log::Error("Cannot load clip " + name + ": " + file + ": " + (rw ? Mix_GetError() : SDL_GetError()));
      return nullptr;
    }
    // SDL_mixer converts clips to the output format on loading, so the length follows from the
    // device's format, not the file's. At 44100 Hz, stereo, 16 bits, 176400 bytes last one second.
    double bytesPerSecond = double(mixer_->frequency) * mixer_->channels * mixer_->bytesPerSample;
    return std::make_shared<SdlClip>(name, bytesPerSecond > 0 ? chunk->alen / bytesPerSecond : 0.0, chunk);
  }

  void PlayOneShot(const ClipPtr& clip, Vec3, float volume) override {
    Mix_Chunk* chunk = ChunkOf(clip);
    if (!chunk) return;
    int channel = -1;
    // Prefers the lowest idle channel above the sources' range; a sound is cut off only when none
    // is idle.
    for (int c = mixer_->reserved; c < mixer_->Total() && channel < 0; ++c)
      if (!Mix_Playing(c)) channel = c;
    if (channel < 0) channel = Mix_GroupOldest(kOneShotGroup);
    if (channel < 0) return;
    // Volume first, so the first mixed block is already at the right level.
    Mix_Volume(channel, MixVolume(volume));
    Mix_PlayChannel(channel, chunk, 0);
  }

  std::unique_ptr<Source> CreateSource(const std::string&) override {
    int channel;
    if (!mixer_->freeChannels.empty()) {
      channel = mixer_->freeChannels.back();
      mixer_->freeChannels.pop_back();
    } else {
      // Takes over the lowest one-shot channel. The first source gets channel 0, and Regroup then
      // moves the one-shots to 1 through 16.
      channel = mixer_->reserved++;
      Mix_HaltChannel(channel);  // may have held a one-shot
      mixer_->Regroup();
      // Regroup only assigns channels from `reserved` up, so this one would stay in the one-shot
      // group and could be picked as its oldest.
      Mix_GroupChannel(channel, -1);
    }
    return std::make_unique<SdlSource>(mixer_, channel);
  }

  bool Audible() const override { return true; }

 private:
  std::shared_ptr<Mixer> mixer_;
};

}  // namespace

std::unique_ptr<Device> CreateSdlDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log::Warning(std::string("No audio, the game runs silent: ") + SDL_GetError());
    return std::make_unique<NullDevice>();
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    log::Warning(std::string("No audio, the game runs silent: ") + Mix_GetError());
    // Undoes the successful SDL_InitSubSystem, as no SdlDevice will exist to do it.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<NullDevice>();
  }
  auto mixer = std::make_shared<Mixer>();
  Uint16 format = 0;
  // The opened format may differ from the one requested, so clip lengths use what the mixer
  // reports.
  Mix_QuerySpec(&mixer->frequency, &format, &mixer->channels);
  mixer->bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
  return std::make_unique<SdlDevice>(mixer);
}

}  // namespace fw::audio
