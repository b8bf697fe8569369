/*
 * Exercises the audio device that makes no sound but keeps a record of what it was asked to do.
 * Clips come from a short WAV written into a temporary directory, and playback is timed by the
 * shared Clock(), which the tests advance by hand instead of sleeping. One-shots are read back as
 * records, while sources are queried for their state.
 */
#include "engine/audio/null_device.h"

#include <gtest/gtest.h>

#include "engine/audio/wav.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/store/temp_dir.h"

namespace fw::audio {
namespace {

class NullDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The clock and the log tail outlive a single test, so both are reset to keep earlier tests
    // from affecting the checks.
    Clock().Reset();
    log::ClearTail();
    ASSERT_TRUE(dir.Ok());
    std::string error;
    // Half a second at 22050 Hz.
    ASSERT_TRUE(WriteWav16(dir.File("half.wav"), 22050, std::vector<float>(11025, 0.1f), error)) << error;
  }
  test::TempDir dir;
  NullDevice device;
};

TEST_F(NullDeviceTest, LoadsOnlyReadableWavFilesAndNamesTheBadOne) {
  ClipPtr clip = device.LoadClip("Half", dir.File("half.wav"));
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Name(), "Half");
  EXPECT_NEAR(clip->Seconds(), 0.5, 1e-9);

  EXPECT_FALSE(device.LoadClip("Gone", dir.File("gone.wav")));
  EXPECT_TRUE(log::TailContains("gone.wav", log::Level::Error));
  // The count covers attempts, so the failed load is included.
  EXPECT_EQ(device.LoadCount(), 2);
}

TEST_F(NullDeviceTest, RecordsOneShotsWithClampedVolume) {
  ClipPtr clip = device.LoadClip("Half", dir.File("half.wav"));
  device.PlayOneShot(clip, {1, 2, 0}, 0.4f);
  device.PlayOneShot(clip, {}, 3.0f);
  device.PlayOneShot(nullptr, {}, 1.0f);
  // Three calls leave two records, because a null clip is dropped.
  ASSERT_EQ(device.OneShots().size(), 2u);
  EXPECT_EQ(device.OneShots()[0].Clip, "Half");
  EXPECT_EQ(device.OneShots()[0].Position, (Vec3{1, 2, 0}));
  EXPECT_FLOAT_EQ(device.OneShots()[0].Volume, 0.4f);
  EXPECT_FLOAT_EQ(device.OneShots()[1].Volume, 1.0f);
}

TEST_F(NullDeviceTest, SourceEndsAfterItsClipUnlessLooped) {
  ClipPtr clip = device.LoadClip("Half", dir.File("half.wav"));
  auto once = device.CreateSource("once");
  auto looped = device.CreateSource("looped");
  auto empty = device.CreateSource("empty");
  once->SetClip(clip);
  looped->SetClip(clip);
  looped->SetLoop(true);
  once->Play();
  looped->Play();
  empty->Play();
  EXPECT_TRUE(once->IsPlaying());
  EXPECT_FALSE(empty->IsPlaying()) << "nothing to play without a clip";

  // The clip lasts 0.5 s: at 0.49 s it still plays, and at 0.51 s it has ended.
  Clock().Advance(0.49);
  EXPECT_TRUE(once->IsPlaying());
  Clock().Advance(0.02);
  EXPECT_FALSE(once->IsPlaying());
  EXPECT_TRUE(looped->IsPlaying());

  once->Play();  // restarts from the beginning
  // This is 0.81 s after the first start but only 0.3 s after the second, so it plays only if
  // Play() reset the start time.
  Clock().Advance(0.3);
  EXPECT_TRUE(once->IsPlaying());
  looped->Stop();
  EXPECT_FALSE(looped->IsPlaying());
  // The cast relies on this device creating NullSource objects.
  EXPECT_EQ(static_cast<NullSource*>(once.get())->Starts(), 2);
  once->SetVolume(-1);
  EXPECT_EQ(once->Volume(), 0.0f);
}

TEST_F(NullDeviceTest, ListsLiveSourcesAndSurvivesOutlivingSources) {
  auto a = device.CreateSource("a");
  {
    auto b = device.CreateSource("b");
    EXPECT_EQ(device.Sources().size(), 2u);
  }
  // Destroying b at the end of its scope must take it off the device's list.
  ASSERT_EQ(device.Sources().size(), 1u);
  EXPECT_EQ(device.Sources()[0]->Name(), "a");

  // A raw pointer lets the test delete the device while one of its sources is still alive.
  auto* early = new NullDevice;
  auto orphan = early->CreateSource("orphan");
  delete early;
  orphan.reset();  // must not touch the deleted device (caught under FW_SANITIZE)
}

}  // namespace
}  // namespace fw::audio
