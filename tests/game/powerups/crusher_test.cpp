// The crusher hits exactly one cell: what it does to each kind of cell.
#include <gtest/gtest.h>

#include "game/board/BoardFixture.h"

namespace game::test {
namespace {

using Rows = std::vector<std::string>;

// One row of the table in HitsOneCellAndCostsNoMove. The four lists are compared whole with what
// the probe recorded, so an empty list means that no event of that kind may happen, not that it
// goes unchecked.
struct CrushCase {
  const char* name;
  Rows before;
  // Column first, then row, both from zero with the top row as 0: {1, 0} is the S3 in "R S3 Y".
  std::pair<int, int> tap;
  Rows after;  // settled; refills are "P"
  std::vector<ColorTileType> tiles;
  // The type is the layer that was hit, not what remains: ice going from i3 to i2 is recorded as
  // Ice3. Blockers follow the same rule, so S3 dropping to S2 gives Stone3.
  std::vector<SlotType> slots;
  std::vector<BlockerType> blockers;
  std::vector<CollectibleType> collectibles;
  // The collected cake counts as a tile here and plays it too; stone and wood stay silent.
  bool crushSound;  // "CrushUse" plays only for a tile
};

// Where a cell empties, its column falls and a refill enters at the top. In the first case the Y
// at {1, 1} goes, the G above drops into its place and a P appears at {1, 0}. Where only a cage or
// one level of a stone goes, nothing moves.
TEST(CrusherPowerup, HitsOneCellAndCostsNoMove) {
  const CrushCase cases[] = {
      {"a fruit goes; the stone beside it is untouched",
       {"R G Y", "S1 Y B", "R R R"},
       {1, 1},
       {"R P Y", "S1 G B", "R R R"},
       {ColorTileType::Color3},
       {},
       {},
       {},
       true},
      {"a caged fruit loses only its cage",
       {"R G Y", "O cY B", "R R R"},
       {1, 1},
       {"R G Y", "O Y B", "R R R"},
       {},
       {SlotType::Cage},
       {},
       {},
       true},
      {"a fruit on triple ice goes and the ice loses a layer",
       {"R G Y", "O Y/i3 B", "R R R"},
       {1, 1},
       {"R P Y", "O G/i2 B", "R R R"},
       {ColorTileType::Color3},
       {SlotType::Ice3},
       {},
       {},
       true},
      {"a triple stone drops one level",
       {"R S3 Y", "O Y B", "R R R"},
       {1, 0},
       {"R S2 Y", "O Y B", "R R R"},
       {},
       {},
       {BlockerType::Stone3},
       {},
       false},
      {"a single wood is removed",
       {"R W1 Y", "O Y B", "R R R"},
       {1, 0},
       {"R P Y", "O Y B", "R R R"},
       {},
       {},
       {BlockerType::Wood},
       {},
       false},
      {"a cake is collected",
       {"R C Y", "O Y B", "R R R"},
       {1, 0},
       {"R P Y", "O Y B", "R R R"},
       {},
       {},
       {},
       {CollectibleType::Cake},
       true},
  };
  for (const CrushCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Made anew for each case, so the exact counts below can't include sounds of the case before.
    SoundRecorder sounds;
    auto b = BoardFixture::FromRows(c.before, Powerups());
    int moves = b->session->MovesLeft();
    b->Arm(PowerupType::Crusher);
    b->Tap(c.tap);
    // The board is read only once it is at rest. A failure here leaves the whole test, so later
    // cases don't run.
    ASSERT_TRUE(b->Settle());
    EXPECT_EQ(b->Rows(), c.after);
    EXPECT_EQ(b->probe->tiles, c.tiles);
    EXPECT_EQ(b->probe->slots, c.slots);
    EXPECT_EQ(b->probe->blockers, c.blockers);
    EXPECT_EQ(b->probe->collectibles, c.collectibles);
    EXPECT_EQ(sounds.Count("CrushUse"), c.crushSound ? 1 : 0);
    EXPECT_EQ(sounds.Count("TileMatch"), 0) << "the crusher is not a match";
    EXPECT_EQ(b->session->MovesLeft(), moves);
    EXPECT_EQ(b->probe->moves, 0);
    EXPECT_EQ(b->powerups->GetPowerUpSelected(), PowerupType::NONE);
    // Arming locks the input, so a finished use has to open it again or the player could draw no
    // more chains.
    EXPECT_FALSE(b->input->IsInputLocked());
  }
}

// A cell whose fruit has gone but whose ice is left: the crusher finds no
// tile there and hits the cover itself.
TEST(CrusherPowerup, BareIceLosesOneLayer) {
  // Outlives both strikes on purpose: the single "CrushUse" expected at the end is the first
  // strike's.
  SoundRecorder sounds;
  auto b = BoardFixture::FromRows({"S1 S1 S1", "S1 R/i3 S1", "G G G"}, Powerups());
  b->Arm(PowerupType::Crusher);
  b->Tap({1, 1});
  ASSERT_TRUE(b->Settle());
  // The precondition for the second strike: the first one took the fruit and one layer (i3 to i2),
  // and the cell must still be empty. Had a fruit fallen in, the next hit would test a tile on ice
  // again.
  ASSERT_EQ(b->Rows(), (Rows{"S1 S1 S1", "S1 ./i2 S1", "G G G"})) << "nothing can fall under the stones";
  // Drops the first strike's records. Without this, slots would hold Ice3 and then Ice2.
  b->probe->Clear();
  b->Arm(PowerupType::Crusher);
  b->Tap({1, 1});
  ASSERT_TRUE(b->Settle());
  EXPECT_EQ(b->Rows(), (Rows{"S1 S1 S1", "S1 ./i1 S1", "G G G"}));
  EXPECT_EQ(b->probe->slots, std::vector<SlotType>{SlotType::Ice2});
  EXPECT_TRUE(b->probe->blockers.empty());
  EXPECT_EQ(sounds.Count("CrushUse"), 1) << "only the tile hit plays the crusher's sound";
  EXPECT_EQ(b->powerups->GetPowerUpSelected(), PowerupType::NONE);
}

TEST(CrusherPowerup, SetsABoosterOff) {
  SoundRecorder sounds;
  auto b = BoardFixture::FromRows({"R G Y", "O Y B", "R R R"}, Powerups());
  b->MakeBooster({1, 1}, BoosterType::Horizontal);
  int moves = b->session->MovesLeft();
  b->Arm(PowerupType::Crusher);
  b->Tap({1, 1});
  ASSERT_TRUE(b->Settle());
  // The booster's whole row went, itself included; the row above fell in.
  EXPECT_EQ(b->Rows(), (Rows{"P P P", "R G Y", "R R R"}));
  // O, Y and B of the middle row: the booster is reported as one destroyed tile like its
  // neighbours.
  EXPECT_EQ(b->probe->tiles.size(), 3u);
  EXPECT_EQ(sounds.Count("Booster"), 1);
  EXPECT_EQ(b->session->MovesLeft(), moves);
  EXPECT_EQ(b->probe->moves, 0);
}

TEST(CrusherPowerup, IgnoresTapsOffTheBoardAndWhileItStrikes) {
  auto b = BoardFixture::FromRows({"R G Y", "O Y B", "R R R"}, Powerups());
  b->Arm(PowerupType::Crusher);
  // Far outside the board: nothing is hit and the crusher stays armed.
  b->session->PushPointer(PointerKind::Down, b->session->CellCenterScreen(-5, -5));
  b->session->PushPointer(PointerKind::Up, b->session->CellCenterScreen(-5, -5));
  // Gives a strike started by mistake time to land before the checks that nothing happened.
  b->Seconds(1);
  EXPECT_EQ(b->powerups->GetPowerUpSelected(), PowerupType::Crusher);
  EXPECT_TRUE(b->input->IsInputLocked());
  EXPECT_TRUE(b->probe->tiles.empty());

  b->Tap({1, 1});
  b->Tap({0, 0});  // within the strike's delay
  ASSERT_TRUE(b->Settle());
  // Only column 1 moved. A second strike would have replaced the R at {0, 0} with a P.
  EXPECT_EQ(b->Rows(), (Rows{"R P Y", "O G B", "R R R"}));
  EXPECT_EQ(b->probe->tiles, std::vector<ColorTileType>{ColorTileType::Color3});
  // Arming took the count from three to two; the ignored second tap takes nothing more.
  EXPECT_EQ(PowerupController::Stock(PowerupType::Crusher), 2) << "one item used";
}

}  // namespace
}  // namespace game::test
