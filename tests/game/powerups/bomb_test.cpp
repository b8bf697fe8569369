// The bomb clears the 3 x 3 square around the tapped tile.
#include <gtest/gtest.h>

#include "game/board/BoardFixture.h"

namespace game::test {
namespace {

using Rows = std::vector<std::string>;

TEST(BombPowerup, AreaIsTheSquareInsideTheBoardCentreFirst) {
  struct Case {
    int x, y;
    std::vector<int> cells;  // on a 4 x 3 board
  } cases[] = {
      {1, 1, {5, 4, 6, 0, 1, 2, 8, 9, 10}},
      {0, 0, {0, 1, 4, 5}},
      {3, 2, {11, 10, 6, 7}},
      {3, 1, {7, 6, 2, 3, 10, 11}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BombPowerupResolutionSystem::Area(c.x, c.y, 4, 3), c.cells) << c.x << "," << c.y;
}

struct BlastCase {
  const char* name;
  Rows before;
  std::pair<int, int> tap;
  Rows after;  // settled; refills are "P"
  size_t tiles;
  std::vector<BlockerType> blockers;
};

TEST(BombPowerup, ClearsTheSquareAndDamagesBlockersBesideIt) {
  const BlastCase cases[] = {
      // The wood inside the square is hit as the neighbour of cleared cells;
      // the stone right of it only borders the square.
      {"square in the middle",
       {"Y O W1 G", "B Y O S3", "O B Y G", "R R R Y"},
       {1, 1},
       {"P P P G", "P P P S2", "P P P G", "R R R Y"},
       8,
       {BlockerType::Wood, BlockerType::Stone3}},
      {"corner: only the four cells on the board",
       {"Y O G", "B Y O", "R R R"},
       {0, 0},
       {"P P G", "P P O", "R R R"},
       4,
       {}},
      {"a cake in the square stays",
       {"Y O G G", "B Y O G", "R C R G"},
       {0, 1},
       {"P P G G", "P P O G", "P C R G"},
       5,
       {}},
      {"tapped on a jam jar: the square around it goes, the jar is hit as their neighbour",
       {"Y O G G", "B J O G", "O B Y G", "R R R Y"},
       {1, 1},
       {"P P P G", "P P P G", "P P P G", "R R R Y"},
       8,
       {BlockerType::Jam}},
  };
  for (const BlastCase& c : cases) {
    SCOPED_TRACE(c.name);
    SoundRecorder sounds;
    auto b = BoardFixture::FromRows(c.before, Powerups());
    int moves = b->session->MovesLeft();
    b->Arm(PowerupType::Bomb);
    b->Tap(c.tap);
    ASSERT_TRUE(b->Settle());
    EXPECT_EQ(b->Rows(), c.after);
    EXPECT_EQ(b->probe->tiles.size(), c.tiles);
    EXPECT_EQ(b->probe->blockers, c.blockers);
    EXPECT_TRUE(b->probe->collectibles.empty());
    EXPECT_EQ(sounds.Count("BombUse"), 1);
    EXPECT_EQ(sounds.Count("TileMatch"), 1);
    EXPECT_EQ(b->session->MovesLeft(), moves);
    EXPECT_EQ(b->probe->moves, 0);
    EXPECT_EQ(b->powerups->GetPowerUpSelected(), PowerupType::NONE);
  }
}

TEST(BombPowerup, BoostersInTheSquareGoOffOneAfterTheOther) {
  SoundRecorder sounds;
  auto b = BoardFixture::FromRows({"Y O G B", "B Y O G", "O B Y R", "R R G Y"}, Powerups());
  b->MakeBooster({0, 1}, BoosterType::Vertical);    // second in area order
  b->MakeBooster({2, 2}, BoosterType::Horizontal);  // last in area order
  fw::ecs::Entity first = b->At(0, 1), second = b->At(2, 2);
  b->Arm(PowerupType::Bomb);
  b->Tap({1, 1});
  // Up to the blast both boosters wait; at the blast the first is due and
  // the second queued behind it, neither destroyed.
  for (int frame = 0; frame < 120 && !b->world.Has<PendingBoosterData>(first); ++frame) b->Frames(1);
  EXPECT_TRUE(b->world.Has<PendingBoosterData>(first));
  EXPECT_FALSE(b->world.Has<PendingBoosterData>(second));
  EXPECT_EQ(b->input->ctx->boosterWave.pending, std::vector<fw::ecs::Entity>{second});
  ASSERT_TRUE(b->Settle());
  EXPECT_FALSE(b->world.Exists(first));
  EXPECT_FALSE(b->world.Exists(second));
  EXPECT_TRUE(b->input->ctx->boosterWave.pending.empty());
  EXPECT_EQ(sounds.Count("Booster"), 2);
  EXPECT_EQ(b->probe->moves, 0);
}

}  // namespace
}  // namespace game::test
