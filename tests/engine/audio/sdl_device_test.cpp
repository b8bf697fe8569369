// The real mixer, run on SDL's disk driver: what it mixes lands in a raw
// PCM file we can read back.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/wav.h"
#include "engine/base/log.h"
#include "engine/store/temp_dir.h"

namespace fw::audio {
namespace {

// Sets an environment variable for one scope, then puts the old value back.
class ScopedEnv {
 public:
  // Keeps only the pointer to the name, so the name must outlive the object; the string literals
  // used here do. The value is copied by setenv.
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    // The old value is copied before setenv runs, since that call may invalidate the pointer from
    // getenv. had_ tells a variable that was unset from one set to an empty string.
    if (const char* old = std::getenv(name)) had_ = true, old_ = old;
    setenv(name, value.c_str(), 1);
  }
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

// Treats the file as 16-bit samples in the machine's own byte order, both channels together.
// Widening to int first lets -32768 count as 32768. A missing or empty file gives 0, which fails
// the callers' lower bounds.
int PeakOfRawS16(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  int peak = 0;
  int16_t s;
  while (in.read(reinterpret_cast<char*>(&s), sizeof s)) peak = std::max(peak, std::abs(int(s)));
  return peak;
}

TEST(SdlDevice, DiskDriverReceivesTheMixedClip) {
  // Declared first so that it outlives the device and the variables that point into it.
  test::TempDir dir;
  ASSERT_TRUE(dir.Ok());
  // A quarter of a second, 11025 samples; the waits below are chosen against this length.
  std::vector<float> tone(44100 / 4);
  for (size_t i = 0; i < tone.size(); ++i) tone[i] = float(0.5 * std::sin(2 * M_PI * 660 * i / 44100.0));
  std::string error;
  ASSERT_TRUE(WriteWav16(dir.File("tone.wav"), 44100, tone, error)) << error;

  // SDL picks its driver and output file when audio is opened, so both variables must be set
  // before CreateSdlDevice.
  ScopedEnv driver("SDL_AUDIODRIVER", "disk");
  ScopedEnv out("SDL_DISKAUDIOFILE", dir.File("out.raw"));
  {
    std::unique_ptr<Device> device = CreateSdlDevice();
    if (!device->Audible()) {
      std::string reason = "SDL disk audio driver unavailable; see the warning logged above";
      log::Warning(reason);
      GTEST_SKIP() << reason;
    }
    ClipPtr clip = device->LoadClip("Tone", dir.File("tone.wav"));
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->Seconds(), 0.25, 0.01);
    // A missing file gives a null clip and a logged error naming it, not an exception.
    EXPECT_FALSE(device->LoadClip("Gone", dir.File("gone.wav")));
    EXPECT_TRUE(log::TailContains("gone.wav", log::Level::Error));

    device->PlayOneShot(clip, {}, 1.0f);

    auto looped = device->CreateSource("Tone");
    looped->SetClip(clip);
    // Muted, so the one-shot can be heard in the file without this source on top, while its
    // playing state can still be followed.
    looped->SetMute(true);
    looped->Play();
    // Set after Play, so looping must also take effect on a source that is already running.
    looped->SetLoop(true);
    // More than twice the 250 ms clip, so a source that did not loop would have ended by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    EXPECT_TRUE(looped->IsPlaying()) << "a looped source keeps going past its clip's end";
    looped->Stop();
    EXPECT_FALSE(looped->IsPlaying());

    auto once = device->CreateSource("Tone");
    once->SetClip(clip);
    once->Play();
    EXPECT_TRUE(once->IsPlaying());
    // Leaves 200 ms after the clip's end for the mixer's buffers to run out.
    std::this_thread::sleep_for(std::chrono::milliseconds(450));
    EXPECT_FALSE(once->IsPlaying()) << "a plain source ends with its clip";
  }  // closing the device flushes the file
  int peak = PeakOfRawS16(dir.File("out.raw"));
  EXPECT_GT(peak, 8000) << "the clip should have been mixed at about half scale";
}

// Music (clips over 6 s) plays through the music stream from PCM decoded
// at load and converted to the device's rate: at its own pitch and level.
TEST(SdlDevice, MusicPlaysAtItsPitchFromDecodedPcm) {
  test::TempDir dir;
  ASSERT_TRUE(dir.Ok());
  // Half the device's 44.1 kHz: samples played without conversion would run twice as fast and
  // sound at 660 Hz, far outside the 330 ± 10 checked below.
  constexpr int kRate = 22050;
  // Seven seconds, just over the length at which a clip counts as music.
  std::vector<float> tune(kRate * 7);
  for (size_t i = 0; i < tune.size(); ++i) tune[i] = float(0.5 * std::sin(2 * M_PI * 330 * i / kRate));
  std::string error;
  ASSERT_TRUE(WriteWav16(dir.File("tune.wav"), kRate, tune, error)) << error;

  ScopedEnv driver("SDL_AUDIODRIVER", "disk");
  ScopedEnv out("SDL_DISKAUDIOFILE", dir.File("out.raw"));
  {
    std::unique_ptr<Device> device = CreateSdlDevice();
    if (!device->Audible()) GTEST_SKIP() << "SDL disk audio driver unavailable";
    ClipPtr clip = device->LoadClip("Tune", dir.File("tune.wav"));
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->Seconds(), 7.0, 0.01);
    auto music = device->CreateSource("Music");
    music->SetClip(clip);
    music->SetLoop(true);
    music->Play();
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    EXPECT_TRUE(music->IsPlaying());
    music->Stop();
  }
  // The left channel of the 44.1 kHz stereo mix: its loud part's pitch.
  std::ifstream in(dir.File("out.raw"), std::ios::binary);
  // The two channels alternate in the file, so each read takes a pair and keeps the first. An
  // incomplete pair at the end is dropped.
  std::vector<int16_t> left;
  int16_t frame[2];
  while (in.read(reinterpret_cast<char*>(frame), sizeof frame)) left.push_back(frame[0]);
  size_t first = 0, last = 0;
  int peak = 0;
  // Finds the stretch between the first and last loud samples, leaving out the silence before and
  // after the music, which would lower the measured pitch.
  for (size_t i = 0; i < left.size(); ++i)
    if (std::abs(int(left[i])) > 2000) {
      if (!first) first = i;
      last = i;
      peak = std::max(peak, std::abs(int(left[i])));
    }
  // Also stops the test when nothing loud was found, before the division by last - first.
  ASSERT_GT(last, first + 44100 / 4) << "a quarter of a second of music at least";
  int crossings = 0;
  // Adds one for each change of sign between neighbouring samples.
  for (size_t i = first + 1; i <= last; ++i) crossings += (left[i - 1] < 0) != (left[i] < 0);
  // A sine crosses zero twice per cycle: 165 crossings in 11025 samples, a quarter of a second,
  // give 165 / 2 / 0.25 = 330 Hz.
  const double hz = crossings / 2.0 / (double(last - first) / 44100);
  EXPECT_NEAR(hz, 330, 10) << "played at the rate it was made at";
  EXPECT_GT(peak, 12000) << "at about half scale";
}

// Loud one-shots piling up, over a looping source: each new one plays only
// as loud as the room left under the ceiling, ending the oldest when too
// little is left, so the mix never reaches full scale.
TEST(SdlDevice, OverlappingOneShotsStayUnderFullScale) {
  test::TempDir dir;
  ASSERT_TRUE(dir.Ok());
  // The levels are chosen to be too much together: the hum at 0.3 and two fresh hits at up to 0.45
  // each could add up to 1.2, past full scale.
  std::vector<float> hit(44100 / 2), hum(44100);
  for (size_t i = 0; i < hit.size(); ++i)
    hit[i] = float(0.45 * std::sin(2 * M_PI * 440 * i / 44100.0) * std::exp(-3.0 * i / 44100.0));
  for (size_t i = 0; i < hum.size(); ++i) hum[i] = float(0.3 * std::sin(2 * M_PI * 110 * i / 44100.0));
  std::string error;
  ASSERT_TRUE(WriteWav16(dir.File("hit.wav"), 44100, hit, error)) << error;
  ASSERT_TRUE(WriteWav16(dir.File("hum.wav"), 44100, hum, error)) << error;

  ScopedEnv driver("SDL_AUDIODRIVER", "disk");
  ScopedEnv out("SDL_DISKAUDIOFILE", dir.File("out.raw"));
  {
    std::unique_ptr<Device> device = CreateSdlDevice();
    if (!device->Audible()) GTEST_SKIP() << "SDL disk audio driver unavailable";
    ClipPtr hitClip = device->LoadClip("Hit", dir.File("hit.wav"));
    ClipPtr humClip = device->LoadClip("Hum", dir.File("hum.wav"));
    ASSERT_TRUE(hitClip && humClip);
    auto loop = device->CreateSource("Hum");
    loop->SetClip(humClip);
    loop->Play();
    loop->SetLoop(true);
    // The pauses add up to about 200 ms (four of 40, eight of 5), less than the half second a hit
    // lasts, so without a limit all twelve would sound at once.
    for (int i = 0; i < 12; ++i) {
      device->PlayOneShot(hitClip, {}, 1.0f);
      std::this_thread::sleep_for(std::chrono::milliseconds(i % 3 == 0 ? 40 : 5));
    }
    // Longer than a hit, so the last one can finish before the device closes.
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
  }
  std::ifstream in(dir.File("out.raw"), std::ios::binary);
  int peak = 0, clipped = 0;
  int16_t v;
  while (in.read(reinterpret_cast<char*>(&v), sizeof v)) {
    peak = std::max(peak, std::abs(int(v)));
    // Counts samples at either extreme, 32767 and above or -32767 and below.
    clipped += std::abs(int(v)) >= 32767;
  }
  EXPECT_EQ(clipped, 0);
  EXPECT_LE(peak, int(0.9 * 32768)) << "under the -1 dBFS ceiling";
  // The hum alone peaks near 0.3 of full scale, so passing 0.6 takes the hits as well. This keeps
  // a mixer that simply silences them from passing.
  EXPECT_GT(peak, int(0.6 * 32768)) << "the hits are still heard over the hum";
}

TEST(SdlDevice, WithoutUsableAudioItWarnsOnceAndRunsSilent) {
  ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
  // Emptied first so that the counts below cover only what creating this device logs.
  log::ClearTail();
  std::unique_ptr<Device> device = CreateSdlDevice();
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
