/*
 * Tests SoundManager on a NullDevice, which records what would be played, with the shipped sound
 * table and preferences held in memory. Start() in the fixture builds a manager, gives it the
 * device and then runs its Init and Start. One-shots show up in the device's OneShots(), while
 * loops and music take pooled sources that show up in Sources(), so the tests can tell which way a
 * sound went. Pooled clips end by the engine clock, which a test advances itself.
 */
#include "game/services/SoundManager.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/store/prefs.h"
#include "game/services/SoundConfigs.h"

namespace game {
namespace {

using fw::audio::NullSource;

class SoundManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fw::Clock().Reset();
    fw::log::ClearTail();
    // The preferences are global, so each test gets an empty store and the switches begin at their
    // defaults.
    fw::SetPrefs(fw::KvStore::OpenInMemory());
    ASSERT_TRUE(SoundConfigs::Instance().Load(std::string(FW_ASSET_DIR) + "/sounds/SoundConfigs.json"));
  }
  void TearDown() override {
    // The manager goes first, while the store and the device it worked with are still in place.
    manager.reset();
    fw::SetPrefs(fw::KvStore::OpenInMemory());
  }
  // A second call destroys the earlier manager, so a reference from the first call is no longer
  // valid.
  SoundManager& Start() {
    manager = std::make_unique<SoundManager>();
    manager->SetDevice(&device);
    manager->Init();
    manager->Start();
    return *manager;
  }
  std::vector<std::string> OneShotNames() const {
    std::vector<std::string> names;
    for (const auto& shot : device.OneShots()) names.push_back(shot.Clip);
    return names;
  }
  NullSource* OnlySource() const {
    // This expectation does not stop the test, so an empty list has to return null for the caller
    // to assert on instead of being indexed.
    EXPECT_EQ(device.Sources().size(), 1u);
    return device.Sources().empty() ? nullptr : device.Sources()[0];
  }

  fw::audio::NullDevice device;  // outlives the manager
  std::unique_ptr<SoundManager> manager;
};

TEST_F(SoundManagerTest, StoredSwitchesDefaultToOnAndAreWrittenAtStart) {
  // An empty optional leaves the key out of the store, which is not the same as storing 0.
  struct Case {
    std::optional<int> sound, music;
    bool isSound, isMusic;
  };
  const Case cases[] = {
      {std::nullopt, std::nullopt, true, true},
      {0, std::nullopt, false, true},
      {1, 0, true, false},
      {0, 0, false, false},
  };
  for (const Case& c : cases) {
    // Start writes both switches back, so without a new store one case would set the starting
    // values of the next.
    fw::SetPrefs(fw::KvStore::OpenInMemory());
    if (c.sound) fw::Prefs().SetInt("sound_enabled", *c.sound);
    if (c.music) fw::Prefs().SetInt("music_enabled", *c.music);
    SoundManager& sm = Start();
    EXPECT_EQ(sm.isSound, c.isSound);
    EXPECT_EQ(sm.isMusic, c.isMusic);
    // The fallback of -1 is neither on nor off, so a key that was not written would be noticed.
    EXPECT_EQ(fw::Prefs().GetInt("sound_enabled", -1), c.isSound ? 1 : 0);
    EXPECT_EQ(fw::Prefs().GetInt("music_enabled", -1), c.isMusic ? 1 : 0);
  }
}

TEST_F(SoundManagerTest, OneShotsPlayByNameAtTheirVolume) {
  SoundManager& sm = Start();
  sm.Play("TileMatch");
  sm.Play("Ice", 0.5f);
  sm.Play("Wood", fw::Vec3{1, 2, 3}, 0.3f);
  sm.PlayButtonClick();
  ASSERT_EQ(OneShotNames(), (std::vector<std::string>{"TileMatch", "Ice", "Wood", "Button"}));
  EXPECT_FLOAT_EQ(device.OneShots()[0].Volume, SoundManager::VOLUME_SOUND);
  EXPECT_EQ(device.OneShots()[0].Position, fw::Vec3{});
  EXPECT_FLOAT_EQ(device.OneShots()[1].Volume, 0.5f);
  EXPECT_EQ(device.OneShots()[2].Position, (fw::Vec3{1, 2, 3}));
  // The pool is left untouched by all four calls, so one-shots do not count against its limit.
  EXPECT_TRUE(device.Sources().empty()) << "one-shots take no pooled source";
}

TEST_F(SoundManagerTest, UnknownNameLogsClipNullAndPlaysNothing) {
  SoundManager& sm = Start();
  sm.Play("NoSuchSound");
  sm.PlayLoop("NoSuchLoop", 0);
  sm.PlayMusic("NoSuchMusic");
  EXPECT_TRUE(device.OneShots().empty());
  EXPECT_TRUE(device.Sources().empty()) << "a loop without a clip takes no source";
  EXPECT_TRUE(fw::log::TailContains("CLIP NULL: NoSuchSound", fw::log::Level::Error));
  EXPECT_TRUE(fw::log::TailContains("CLIP NULL: NoSuchLoop", fw::log::Level::Error));
  EXPECT_TRUE(fw::log::TailContains("CLIP NULL: NoSuchMusic", fw::log::Level::Error));
}

TEST_F(SoundManagerTest, EffectsOffPlayNothingYetStopStillStops) {
  SoundManager& sm = Start();
  sm.PlayLoop("Rain", 0);
  NullSource* rain = OnlySource();
  ASSERT_TRUE(rain);
  EXPECT_TRUE(rain->IsPlaying());
  EXPECT_FLOAT_EQ(rain->Volume(), 1.0f);

  sm.OnChangeSounds(false);
  EXPECT_EQ(fw::Prefs().GetInt("sound_enabled", -1), 0);
  // Switching off mutes the running loop but leaves it its source, which is why it can still be
  // stopped by name below.
  EXPECT_TRUE(rain->Mute());
  sm.Play("Button");
  sm.PlayButtonClick();
  sm.Play("Win", 0.7f);
  sm.PlayLoop("Rain", 0);
  EXPECT_TRUE(device.OneShots().empty());
  EXPECT_EQ(device.Sources().size(), 1u);
  // Still one start: the PlayLoop made while off neither restarted this source nor took another.
  EXPECT_EQ(rain->Starts(), 1);

  // The stop has to work while effects are off, or the loop would be heard again as soon as they
  // are switched on.
  sm.StopSound("Rain");
  EXPECT_FALSE(rain->IsPlaying());
  sm.OnChangeSounds(true);
  EXPECT_FALSE(rain->Mute());
  EXPECT_FALSE(rain->IsPlaying()) << "switching back on does not restart a stopped loop";
}

TEST_F(SoundManagerTest, MusicSwitchMutesTheRunningTrackAndUnmutesTheSameOne) {
  SoundManager& sm = Start();
  sm.PlayMusic("GameBGM");
  NullSource* track = OnlySource();
  ASSERT_TRUE(track);
  EXPECT_TRUE(track->IsPlaying());
  EXPECT_TRUE(track->Loop());
  EXPECT_FLOAT_EQ(track->Volume(), SoundManager::VOLUME_MUSIC);
  EXPECT_FALSE(track->Mute());

  sm.OnChangeMusic(false);
  EXPECT_EQ(fw::Prefs().GetInt("music_enabled", -1), 0);
  EXPECT_TRUE(track->Mute());
  EXPECT_TRUE(track->IsPlaying()) << "a muted track keeps running";
  // A minute goes by while muted. The track loops, so it is still running when the music comes
  // back.
  fw::Clock().Advance(60);
  sm.OnChangeMusic(true);
  EXPECT_FALSE(track->Mute());
  EXPECT_TRUE(track->IsPlaying());
  EXPECT_EQ(track->Starts(), 1) << "audible again without a restart";
  EXPECT_EQ(device.Sources().size(), 1u);
}

TEST_F(SoundManagerTest, MusicAskedForWhileOffIsNotStartedLater) {
  SoundManager& sm = Start();
  sm.OnChangeMusic(false);
  // A request made while the music is off is dropped and not remembered, so the switch below has
  // nothing to start.
  sm.PlayMusic("MenuBGM");
  EXPECT_TRUE(device.Sources().empty());
  sm.OnChangeMusic(true);
  EXPECT_TRUE(device.Sources().empty()) << "only the next screen start plays music";
  sm.PlayMusic("MenuBGM");
  EXPECT_EQ(device.Sources().size(), 1u);
}

TEST_F(SoundManagerTest, ScreenChangesReuseOneMusicSourceAndStopOnlyTheirOwnTrack) {
  SoundManager& sm = Start();
  // Five visits, because a source lost on each one would make the device's list grow; OnlySource
  // checks the count every time round.
  for (int visit = 0; visit < 5; ++visit) {
    sm.PlayMusic("MenuBGM");
    sm.StopMusic("MenuBGM");
    sm.PlayMusic("GameBGM");
    NullSource* track = OnlySource();
    ASSERT_TRUE(track);
    ASSERT_EQ(track->GetClip()->Name(), "GameBGM");
    sm.StopMusic("MenuBGM");  // a late stop of the old screen's track
    EXPECT_TRUE(track->IsPlaying()) << "stopping the old name must not cut the new track";
    sm.StopMusic("GameBGM");
    EXPECT_FALSE(track->IsPlaying());
  }
  EXPECT_EQ(device.Sources().size(), 1u) << "stopped loops are free again, not leaked";
}

TEST_F(SoundManagerTest, SeventhOverlappingLoopOfOneNameIsRefused) {
  SoundManager& sm = Start();
  // Six sources are the limit for one name, and each of these calls takes a new one because the
  // earlier loops are still running.
  for (int i = 0; i < 6; ++i) sm.PlayLoop("Rain", 0);
  EXPECT_EQ(device.Sources().size(), 6u);
  EXPECT_FALSE(fw::log::TailContains("FULL POOL: "));
  sm.PlayLoop("Rain", 0);
  EXPECT_EQ(device.Sources().size(), 6u);
  EXPECT_TRUE(fw::log::TailContains("FULL POOL: Rain", fw::log::Level::Error));

  sm.PlayLoop("Rain", 2.5f);  // the timed variant does nothing
  EXPECT_EQ(device.Sources().size(), 6u);
  sm.soundEffect.Clear();
  EXPECT_TRUE(fw::log::TailContains("Cleared sound!", fw::log::Level::Warning));
  // Clearing stops the sources but leaves them with the device, so the next loop can take one
  // without a seventh being made.
  for (NullSource* s : device.Sources()) EXPECT_FALSE(s->IsPlaying());
  sm.PlayLoop("Rain", 0);
  EXPECT_EQ(device.Sources().size(), 6u) << "cleared sources are handed out again";
}

TEST_F(SoundManagerTest, PooledPlayFreesItsSourceWhenTheClipEnds) {
  SoundManager& sm = Start();
  fw::audio::Source* first = sm.soundEffect.Play("Button");
  ASSERT_TRUE(first);
  EXPECT_FALSE(first->Loop());
  // The first source is busy, so two sources are now listed under "Button".
  EXPECT_NE(sm.soundEffect.Play("Button"), first) << "still playing, so another source";
  // The extra 0.01 s moves the clock past the end of the clip. Both "Button" plays began at the
  // same time, so both sources are free, and the first one is reused for "Win".
  fw::Clock().Advance(first->GetClip()->Seconds() + 0.01);
  EXPECT_EQ(sm.soundEffect.Play("Win"), first);
  EXPECT_EQ(sm.soundEffect.Listed("Win").size(), 1u);
  EXPECT_EQ(sm.soundEffect.Listed("Button").size(), 1u) << "the reused source left the old name's list";

  EXPECT_EQ(sm.soundBg.Play(""), nullptr);
  EXPECT_TRUE(fw::log::TailContains("KEY NULL: ", fw::log::Level::Error));
}

TEST_F(SoundManagerTest, ListenersHearTheSwitchAtOnceAndOnEveryChangeUntilRemoved) {
  SoundManager& sm = Start();
  // The switches are set to differ before anyone listens, so the first values heard, true and
  // false, show that each list reports its own switch.
  sm.OnChangeSounds(false);
  std::vector<bool> music, sounds;
  auto musicId = sm.AddCallbackMusic([&](bool on) { music.push_back(on); });
  auto soundId = sm.AddCallbackSounds([&](bool on) { sounds.push_back(on); });
  EXPECT_EQ(music, std::vector<bool>{true});
  EXPECT_EQ(sounds, std::vector<bool>{false});

  sm.OnChangeMusic(false);
  sm.OnChangeSounds(true);
  EXPECT_EQ(music, (std::vector<bool>{true, false}));
  EXPECT_EQ(sounds, (std::vector<bool>{false, true}));

  // The id returned on adding is what removes a listener; the lengths below stay at 2 although
  // both switches change again.
  sm.RemoveCallbackMusic(musicId);
  sm.RemoveCallbackSounds(soundId);
  sm.OnChangeMusic(true);
  sm.OnChangeSounds(false);
  EXPECT_EQ(music.size(), 2u);
  EXPECT_EQ(sounds.size(), 2u);

  sm.Start();  // starting again must not subscribe the players twice
  // The test's own listeners are gone by now, so the one left in each list belongs to the
  // manager's side.
  EXPECT_EQ(sm.callbackMusics.Count(), 1u);
  EXPECT_EQ(sm.callbackSounds.Count(), 1u);
}

// No SetDevice call here: the manager has to go through Init, Start and playback with a device
// that is not audible.
TEST(SoundManagerSilent, WithoutADeviceEverythingRunsAndStaysQuiet) {
  fw::SetPrefs(fw::KvStore::OpenInMemory());
  SoundManager sm;
  sm.Init();
  sm.Start();
  sm.Play("Button");
  sm.PlayMusic("MenuBGM");
  sm.PlayLoop("Rain", 0);
  EXPECT_FALSE(sm.GetDevice().Audible());
  // The music still takes a pooled source, so playing and stopping follow the same path as with a
  // real device.
  EXPECT_EQ(sm.soundBg.SoundEffects().size(), 1u);
  sm.StopMusic("MenuBGM");
  sm.StopSoundLoop("Rain");
  for (const auto& pooled : sm.soundEffect.SoundEffects()) EXPECT_FALSE(pooled.Source->IsPlaying());
  fw::SetPrefs(fw::KvStore::OpenInMemory());
}

}  // namespace
}  // namespace game
