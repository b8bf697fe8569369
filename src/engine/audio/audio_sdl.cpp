// SDL_mixer output. Each source owns one mixer channel (reserved, so
// one-shots never land on it); one-shots share a fixed set of channels and,
// when all are busy, replace the oldest one. Long clips (music) play through
// the mixer's one music stream instead of being converted whole to the
// device's format; the source that last started one owns the stream. They
// are decoded once into 16-bit PCM at the device's rate in their own
// channels (the 16 s mono level track: 1.4 MB): decoding Vorbis and
// resampling while playing were most of the game's CPU at rest.
//
// Headroom: SDL_mixer adds its channels and clamps the sum, so a few loud
// effects at once clip. Each clip knows how loud it still gets from any
// point on (the peak of its remaining samples, per 10 ms); a new one-shot
// plays only as loud as the room left under kMixCeiling by what is already
// playing, and when too little is left it first ends the oldest one-shots.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/null_device.h"
#include "engine/audio/wav.h"
#include "engine/base/log.h"

namespace fw::audio {
namespace {

constexpr int kOneShotChannels = 16;
constexpr int kOneShotGroup = 1;
constexpr float kMixCeiling = 0.89f;  // -1 dBFS: the mix never goes above it
constexpr int kBlockMs = 10;
// How far the mixer may have fallen behind the clock: its buffer is about
// 46 ms, so a clip is taken to be that much less far on than the clock says.
constexpr Uint32 kLagMs = 60;
// A new one-shot turned down below this part of its level is not worth
// hearing that way: older one-shots make room instead.
constexpr float kLeastShare = 0.5f;
// Clips longer than this are streamed: only the music tracks are. Only one
// clip can stream at a time, so loops such as the rain stay decoded.
constexpr double kStreamAbove = 6.0;

class SdlClip;

// The clip as a 16-bit PCM WAV in memory at the device's rate (so the mixer
// need not resample it while playing), in the clip's own channels; empty
// (logged) when it cannot be read.
std::vector<uint8_t> DecodedWav(const std::string& file, int deviceRate) {
  Wav wav;
  std::string error;
  if (!ReadWav(file, wav, error) || wav.Info.Channels <= 0 || wav.Info.SampleRate <= 0 || deviceRate <= 0) {
    log::Warning("Music " + file + " plays from its file: " + error);
    return {};
  }
  std::vector<Sint16> pcm(wav.Samples.size());
  for (size_t i = 0; i < pcm.size(); ++i)
    pcm[i] = static_cast<Sint16>(std::clamp(std::lround(wav.Samples[i] * 32768.0f), -32768L, 32767L));
  wav.Samples = {};
  const int channels = wav.Info.Channels;
  if (wav.Info.SampleRate != deviceRate) {
    SDL_AudioStream* stream =
        SDL_NewAudioStream(AUDIO_S16SYS, channels, wav.Info.SampleRate, AUDIO_S16SYS, channels, deviceRate);
    std::vector<Sint16> converted;
    bool ok = stream && SDL_AudioStreamPut(stream, pcm.data(), static_cast<int>(pcm.size() * 2)) == 0 &&
              SDL_AudioStreamFlush(stream) == 0;
    if (ok) {
      converted.resize(static_cast<size_t>(SDL_AudioStreamAvailable(stream)) / 2);
      ok = SDL_AudioStreamGet(stream, converted.data(), static_cast<int>(converted.size() * 2)) ==
           static_cast<int>(converted.size() * 2);
    }
    if (stream) SDL_FreeAudioStream(stream);
    if (!ok) {
      log::Warning("Music " + file + " plays from its file: " + SDL_GetError());
      return {};
    }
    pcm = std::move(converted);
  }
  const auto ch = static_cast<uint32_t>(channels), rate = static_cast<uint32_t>(deviceRate);
  const auto dataBytes = static_cast<uint32_t>(pcm.size() * 2);
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  auto put = [&out](uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  auto tag = [&out](const char* t) { out.insert(out.end(), t, t + 4); };
  tag("RIFF");
  put(36 + dataBytes, 4);
  tag("WAVE");
  tag("fmt ");
  put(16, 4);
  put(1, 2);  // integer PCM
  put(ch, 2);
  put(rate, 4);
  put(rate * ch * 2, 4);
  put(ch * 2, 2);
  put(16, 2);
  tag("data");
  put(dataBytes, 4);
  for (Sint16 v : pcm) put(static_cast<uint16_t>(v), 2);
  return out;
}

// What a channel plays, for the headroom rule.
struct ChannelUse {
  const SdlClip* clip = nullptr;
  float volume = 0;
  Uint32 startMs = 0;
  bool source = false;  // a long-lived source: counted at its full peak
};

struct Mixer {
  bool open = true;
  int reserved = 0;  // channels [0, reserved) belong to sources
  std::vector<int> freeChannels;
  int frequency = 0, channels = 0, bytesPerSample = 2;
  std::vector<ChannelUse> use;
  int musicChannel = -1;  // the source channel whose clip the music stream plays

  ChannelUse& Use(int channel) {
    if (static_cast<int>(use.size()) <= channel) use.resize(static_cast<size_t>(channel) + 1);
    return use[static_cast<size_t>(channel)];
  }
  // The loudest the channel can still get, in full-scale units.
  float Level(int channel, Uint32 now);
  float LevelOfAll(Uint32 now) {
    float sum = 0;
    for (int c = 0; c < static_cast<int>(use.size()); ++c) sum += Level(c, now);
    return sum;
  }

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
  SdlClip(std::string name, double seconds, Mix_Chunk* chunk, int bytesPerBlock)
      : Clip(std::move(name), seconds), chunk_(chunk) {
    MeasureTail(bytesPerBlock);
  }
  // Freeing a chunk halts any channel still playing it.
  // A streamed clip: its samples are not read ahead, so it counts as full scale.
  // `pcm` holds the WAV the music plays from, when it plays from memory.
  SdlClip(std::string name, double seconds, Mix_Music* music, std::vector<uint8_t> pcm = {})
      : Clip(std::move(name), seconds), chunk_(nullptr), music_(music), pcm_(std::move(pcm)), tail_{1.f} {}
  ~SdlClip() override {
    if (chunk_) Mix_FreeChunk(chunk_);
    if (music_) Mix_FreeMusic(music_);
  }
  Mix_Chunk* Chunk() const { return chunk_; }
  Mix_Music* Music() const { return music_; }
  float Peak() const { return tail_.empty() ? 0.f : tail_.front(); }
  // The peak of everything from `ms` into the clip to its end.
  float PeakFrom(Uint32 ms) const {
    const size_t block = ms / kBlockMs;
    return block < tail_.size() ? tail_[block] : 0.f;
  }

 private:
  // The device's format is 16-bit: the chunk holds signed samples.
  void MeasureTail(int bytesPerBlock) {
    if (bytesPerBlock <= 0) {
      tail_ = {1.f};  // unknown format: taken as full scale throughout
      return;
    }
    const auto* samples = reinterpret_cast<const Sint16*>(chunk_->abuf);
    const size_t count = chunk_->alen / sizeof(Sint16);
    const size_t perBlock = std::max<size_t>(1, static_cast<size_t>(bytesPerBlock) / sizeof(Sint16));
    tail_.assign((count + perBlock - 1) / perBlock, 0.f);
    for (size_t i = 0; i < count; ++i) {
      float& m = tail_[i / perBlock];
      m = std::max(m, std::abs(static_cast<float>(samples[i])) / 32768.f);
    }
    for (size_t b = tail_.size(); b-- > 1;) tail_[b - 1] = std::max(tail_[b - 1], tail_[b]);
  }
  Mix_Chunk* chunk_;
  Mix_Music* music_ = nullptr;
  std::vector<uint8_t> pcm_;  // freed after the music that reads it
  std::vector<float> tail_;
};

float Mixer::Level(int channel, Uint32 now) {
  const ChannelUse& u = Use(channel);
  if (!u.clip || !(u.clip->Music() ? Mix_PlayingMusic() && musicChannel == channel : Mix_Playing(channel))) return 0;
  if (u.source) return u.volume * u.clip->Peak();
  const Uint32 played = now - u.startMs;
  return u.volume * u.clip->PeakFrom(played > kLagMs ? played - kLagMs : 0);
}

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
    Mix_HaltChannel(channel_);
    if (OwnsMusic()) {
      Mix_HaltMusic();
      mixer_->musicChannel = -1;
    }
    mixer_->freeChannels.push_back(channel_);
  }
  void SetClip(ClipPtr clip) override { clip_ = std::move(clip); }
  const ClipPtr& GetClip() const override { return clip_; }
  void SetLoop(bool loop) override {
    // A mixer channel cannot change its loop count while playing; restart
    // looped. Callers turn looping on right after starting, so no one hears it.
    bool restart = loop && !loop_ && IsPlaying();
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
    if (Mix_Music* music = MusicOf(); music && mixer_->open) {
      mixer_->musicChannel = channel_;
      Apply();
      if (Mix_PlayMusic(music, loop_ ? -1 : 1) < 0)
        log::Warning(std::string("Cannot play ") + clip_->Name() + ": " + Mix_GetError());
      return;
    }
    Mix_Chunk* chunk = ChunkOf(clip_);
    if (!chunk || !mixer_->open) return;
    Apply();
    if (Mix_PlayChannel(channel_, chunk, loop_ ? -1 : 0) < 0)
      log::Warning(std::string("Cannot play ") + clip_->Name() + ": " + Mix_GetError());
  }
  void Stop() override {
    if (!mixer_->open) return;
    Mix_HaltChannel(channel_);
    if (OwnsMusic()) Mix_HaltMusic();
  }
  bool IsPlaying() const override {
    if (MusicOf()) return mixer_->open && OwnsMusic() && Mix_PlayingMusic();
    Mix_Chunk* chunk = ChunkOf(clip_);
    return chunk && mixer_->open && Mix_Playing(channel_) && Mix_GetChunk(channel_) == chunk;
  }

 private:
  Mix_Music* MusicOf() const {
    auto* c = dynamic_cast<const SdlClip*>(clip_.get());
    return c ? c->Music() : nullptr;
  }
  bool OwnsMusic() const { return mixer_->musicChannel == channel_; }
  void Apply() {
    if (!mixer_->open) return;
    Mix_Volume(channel_, mute_ ? 0 : MixVolume(volume_));
    if (MusicOf() && OwnsMusic()) Mix_VolumeMusic(mute_ ? 0 : MixVolume(volume_));
    ChannelUse& u = mixer_->Use(channel_);
    u.clip = dynamic_cast<const SdlClip*>(clip_.get());
    u.volume = mute_ ? 0 : volume_;
    u.source = true;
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
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    mixer_->open = false;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  ClipPtr LoadClip(const std::string& name, const std::string& file) override {
    // Long clips play through the music stream, from PCM in memory (from
    // their file when that cannot be made).
    if (Mix_Music* music = Mix_LoadMUS(file.c_str())) {
      const double seconds = Mix_MusicDuration(music);
      if (seconds > kStreamAbove) {
        std::vector<uint8_t> pcm = DecodedWav(file, mixer_->frequency);
        SDL_RWops* rw = pcm.empty() ? nullptr : SDL_RWFromConstMem(pcm.data(), static_cast<int>(pcm.size()));
        if (Mix_Music* decoded = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr) {
          Mix_FreeMusic(music);
          return std::make_shared<SdlClip>(name, seconds, decoded, std::move(pcm));
        }
        return std::make_shared<SdlClip>(name, seconds, music);
      }
      Mix_FreeMusic(music);
    }
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
      log::Error("Cannot load clip " + name + ": " + file + ": " + (rw ? Mix_GetError() : SDL_GetError()));
      return nullptr;
    }
    double bytesPerSecond = double(mixer_->frequency) * mixer_->channels * mixer_->bytesPerSample;
    const int bytesPerBlock = mixer_->bytesPerSample == 2 ? static_cast<int>(bytesPerSecond * kBlockMs / 1000) : 0;
    return std::make_shared<SdlClip>(name, bytesPerSecond > 0 ? chunk->alen / bytesPerSecond : 0.0, chunk,
                                     bytesPerBlock);
  }

  void PlayOneShot(const ClipPtr& clip, Vec3, float volume) override {
    auto* sdlClip = dynamic_cast<const SdlClip*>(clip.get());
    Mix_Chunk* chunk = sdlClip ? sdlClip->Chunk() : nullptr;
    if (!chunk) return;
    int channel = -1;
    for (int c = mixer_->reserved; c < mixer_->Total() && channel < 0; ++c)
      if (!Mix_Playing(c)) channel = c;
    if (channel < 0) channel = Mix_GroupOldest(kOneShotGroup);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    volume = RoomFor(*sdlClip, std::clamp(volume, 0.0f, 1.0f));
    if (volume <= 0) return;
    // Volume first, so the first mixed block is already at the right level.
    Mix_Volume(channel, MixVolume(volume));
    if (Mix_PlayChannel(channel, chunk, 0) < 0) return;
    mixer_->Use(channel) = {sdlClip, volume, SDL_GetTicks(), false};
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
  // The volume a new one-shot of `clip` may have: what it asks for, unless
  // that would take the mix past the ceiling.
  float RoomFor(const SdlClip& clip, float wanted) {
    const float peak = clip.Peak();
    if (peak <= 0) return wanted;
    const Uint32 now = SDL_GetTicks();
    float room = kMixCeiling - mixer_->LevelOfAll(now);
    while (room < kLeastShare * wanted * peak) {
      // End the oldest one-shot still sounding; none left: play what fits.
      int oldest = -1;
      for (int c = mixer_->reserved; c < mixer_->Total(); ++c) {
        const ChannelUse& u = mixer_->Use(c);
        if (u.clip && Mix_Playing(c) && (oldest < 0 || u.startMs < mixer_->Use(oldest).startMs)) oldest = c;
      }
      if (oldest < 0) break;
      Mix_HaltChannel(oldest);
      mixer_->Use(oldest).clip = nullptr;
      room = kMixCeiling - mixer_->LevelOfAll(now);
    }
    return std::clamp(room / peak, 0.0f, wanted);
  }

  std::shared_ptr<Mixer> mixer_;
};

}  // namespace

std::unique_ptr<Device> CreateSdlDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log::Warning(std::string("No audio, the game runs silent: ") + SDL_GetError());
    return std::make_unique<NullDevice>();
  }
  // 2048 frames (46 ms): half the wake-ups of 1024, still prompt for a tap.
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048) != 0) {
    log::Warning(std::string("No audio, the game runs silent: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<NullDevice>();
  }
  auto mixer = std::make_shared<Mixer>();
  Uint16 format = 0;
  Mix_QuerySpec(&mixer->frequency, &format, &mixer->channels);
  mixer->bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
  return std::make_unique<SdlDevice>(mixer);
}

}  // namespace fw::audio
