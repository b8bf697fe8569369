// The real mixer, run on SDL's disk driver: what it mixes lands in a raw
// PCM file we can read back.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/audio/wav.h"
#include "engine/base/log.h"
#include "engine/store/temp_dir.h"

namespace fw::audio {
namespace {

// Sets an environment variable for one scope, then puts the old value back.
class ScopedEnv {
 public:
  // Only the pointer to the name is kept, so it must outlive this object; the callers pass string
  // literals.
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    // The old value is copied at once, because the setenv below may invalidate the pointer getenv
    // returned.
    if (const char* old = std::getenv(name)) had_ = true, old_ = old;
    setenv(name, value.c_str(), 1);
  }
  // A variable that was unset before is removed again, since setting it to an empty string would
  // not be the same state.
  ~ScopedEnv() {
    if (had_)
      setenv(name_, old_.c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  bool had_ = false;
  std::string old_;
};

// Returns the largest absolute sample, or 0 if the file can't be read. Widening to int before abs
// matters for -32768, whose magnitude doesn't fit in 16 bits.
int PeakOfRawS16(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  int peak = 0;
  int16_t s;
  while (in.read(reinterpret_cast<char*>(&s), sizeof s)) peak = std::max(peak, std::abs(int(s)));
  return peak;
}

TEST(SdlDevice, DiskDriverReceivesTheMixedClip) {
  test::TempDir dir;
  ASSERT_TRUE(dir.Ok());
  // A quarter of a second at 44100 Hz, which is 11025 samples.
  std::vector<float> tone(44100 / 4);
  for (size_t i = 0; i < tone.size(); ++i) tone[i] = float(0.5 * std::sin(2 * M_PI * 660 * i / 44100.0));
  std::string error;
  ASSERT_TRUE(WriteWav16(dir.File("tone.wav"), 44100, tone, error)) << error;

  // Both variables must be set before the device is created, as SDL reads them when it opens its
  // audio output. They stay set until after the device's inner scope has closed.
  ScopedEnv driver("SDL_AUDIODRIVER", "disk");
  ScopedEnv out("SDL_DISKAUDIOFILE", dir.File("out.raw"));
  {
    std::unique_ptr<Device> device = CreateSdlDevice();
    // A build of SDL without the disk driver can't run this test, so it is skipped with a logged
    // reason instead of failing.
    if (!device->Audible()) {
      std::string reason = "SDL disk audio driver unavailable; see the warning logged above";
      log::Warning(reason);
      GTEST_SKIP() << reason;
    }
    ClipPtr clip = device->LoadClip("Tone", dir.File("tone.wav"));
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->Seconds(), 0.25, 0.01);
    EXPECT_FALSE(device->LoadClip("Gone", dir.File("gone.wav")));
    EXPECT_TRUE(log::TailContains("gone.wav", log::Level::Error));

    device->PlayOneShot(clip, {}, 1.0f);

    auto looped = device->CreateSource("Tone");
    looped->SetClip(clip);
    // Muting silences the source without stopping it: IsPlaying() must still be true below.
    looped->SetMute(true);
    looped->Play();
    // Looping is switched on after Play(), so this also checks that the flag reaches a clip
    // already under way.
    looped->SetLoop(true);
    // Real time has to pass here. 600 ms is more than two lengths of the 250 ms clip, so a source
    // that didn't loop would have ended.
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    EXPECT_TRUE(looped->IsPlaying()) << "a looped source keeps going past its clip's end";
    looped->Stop();
    EXPECT_FALSE(looped->IsPlaying());

    auto once = device->CreateSource("Tone");
    once->SetClip(clip);
    once->Play();
    EXPECT_TRUE(once->IsPlaying());
    // The clip needs 250 ms; the other 200 ms allow for buffering and scheduling delays.
    std::this_thread::sleep_for(std::chrono::milliseconds(450));
    EXPECT_FALSE(once->IsPlaying()) << "a plain source ends with its clip";
  }  // closing the device flushes the file
  int peak = PeakOfRawS16(dir.File("out.raw"));
  // A tone of amplitude 0.5 peaks near 0.5 * 32767, about 16383. The limit of 8000 is roughly half
  // of that, leaving room for conversion losses while still ruling out silence.
  EXPECT_GT(peak, 8000) << "the clip should have been mixed at about half scale";
}

TEST(SdlDevice, WithoutUsableAudioItWarnsOnceAndRunsSilent) {
  ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
  // The counts below are exact, so earlier messages must be cleared before the device is created.
  log::ClearTail();
  std::unique_ptr<Device> device = CreateSdlDevice();
  // A failed start still returns a device, so callers need no null check.
  ASSERT_TRUE(device);
  EXPECT_FALSE(device->Audible());
  EXPECT_EQ(log::TailCount(log::Level::Warning), 1);
  EXPECT_EQ(log::TailCount(log::Level::Error), 0);
  auto source = device->CreateSource("x");
  source->Play();  // the silent device takes every call
  EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
}  // namespace fw::audio
