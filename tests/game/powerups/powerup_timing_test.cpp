// Each powerup's sound plays on the tap; its hit lands after its own delay.
#include <gtest/gtest.h>

#include "game/board/BoardFixture.h"
#include "game/model/GameplayConstants.h"

namespace game::test {
namespace {

struct TimingCase {
  PowerupType type;
  float delay;
  const char* sound;
};

TEST(PowerupTiming, SoundOnTapHitAfterTheDelay) {
  const TimingCase cases[] = {
      {PowerupType::Crusher, GameplayConstants::UseItemCrushDelay, "CrushUse"},
      {PowerupType::Bomb, GameplayConstants::UseItemBombDelay, "BombUse"},
      {PowerupType::ColorBomb, ColorBombPowerupResolutionSystem::SweepDelay, "BombColorUse"},
  };
  for (const TimingCase& c : cases) {
    SCOPED_TRACE(std::string(ToString(c.type)));
    SoundRecorder sounds;
    auto b = BoardFixture::FromRows({"R G Y", "O Y B", "R R R"}, Powerups());
    fw::ecs::Entity tapped = b->At(1, 1);
    b->Arm(c.type);
    sounds.Clear();
    // Press and release take two frames; the hit is timed from the press.
    b->Tap({1, 1});
    EXPECT_EQ(sounds.Played(), std::vector<std::string>{c.sound});
    int frames = 1;
    while (b->world.Exists(tapped) && frames < 300) {
      b->Frames(1);
      ++frames;
    }
    EXPECT_NEAR(frames / 60.0, c.delay, 1.5 / 60);
  }
}

}  // namespace
}  // namespace game::test
