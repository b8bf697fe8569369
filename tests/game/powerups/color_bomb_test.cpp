// The colour bomb clears every fruit of the tapped colour.
#include <gtest/gtest.h>

#include "game/board/BoardFixture.h"

namespace game::test {
namespace {

using Rows = std::vector<std::string>;

TEST(ColorBombPowerup, ClearsEveryFruitOfTheTappedColour) {
  SoundRecorder sounds;
  // Red everywhere: a caged one, a red booster, and a stone beside the
  // caged one.
  auto b = BoardFixture::FromRows({"R G R Y", "cR S1 O R", "B R G O", "Y Y Y B"}, Powerups());
  b->MakeBooster({2, 0}, BoosterType::Horizontal);
  int moves = b->session->MovesLeft();
  b->Arm(PowerupType::ColorBomb);
  b->Tap({0, 0});
  ASSERT_TRUE(b->Settle());
  // Four reds left the board; the caged one only lost its cage and stays,
  // free to fall; the booster went like a plain fruit and cleared no row.
  EXPECT_EQ(b->Rows(), (Rows{"P P P P", "R P O Y", "B G G O", "Y Y Y B"}));
  EXPECT_EQ(b->probe->tiles, std::vector<ColorTileType>(4, ColorTileType::Color1));
  EXPECT_EQ(b->probe->slots, std::vector<SlotType>{SlotType::Cage});
  EXPECT_EQ(b->probe->blockers, std::vector<BlockerType>{BlockerType::Stone});
  EXPECT_EQ(sounds.Count("BombColorUse"), 1);
  EXPECT_EQ(sounds.Count("TileMatch"), 1);
  EXPECT_EQ(sounds.Count("Booster"), 0);
  EXPECT_EQ(b->session->MovesLeft(), moves);
  EXPECT_EQ(b->probe->moves, 0);
  EXPECT_EQ(b->powerups->GetPowerUpSelected(), PowerupType::NONE);
}

TEST(ColorBombPowerup, CellsOfColorAreInBoardOrder) {
  auto b = BoardFixture::FromRows({"R G R", "G R C", "R R R"}, Powerups());
  EXPECT_EQ(b->colorBombPowerup->CellsOfColor(ColorTileType::Color1), (std::vector<int>{0, 2, 4, 6, 7, 8}));
  EXPECT_EQ(b->colorBombPowerup->CellsOfColor(ColorTileType::Color4), (std::vector<int>{1, 3}));
  EXPECT_TRUE(b->colorBombPowerup->CellsOfColor(ColorTileType::Color2).empty());
}

// One use clears one colour: a second tap during the sweep's delay would
// otherwise sweep cells the first sweep's refill has already changed.
TEST(ColorBombPowerup, OneSweepPerUse) {
  auto b = BoardFixture::FromRows({"R G Y", "O Y B", "R R R"}, Powerups());
  b->Arm(PowerupType::ColorBomb);
  b->Tap({0, 0});
  b->Tap({1, 1});
  ASSERT_TRUE(b->Settle());
  EXPECT_EQ(b->probe->tiles, std::vector<ColorTileType>(4, ColorTileType::Color1));
  EXPECT_EQ(b->Rows(), (Rows{"P P P", "P G Y", "O Y B"}));
  EXPECT_EQ(PowerupController::Stock(PowerupType::ColorBomb), 2);
}

TEST(ColorBombPowerup, TapOnACakeDoesNothing) {
  auto b = BoardFixture::FromRows({"R C Y", "O Y B", "R R R"}, Powerups());
  b->Arm(PowerupType::ColorBomb);
  b->Tap({1, 0});
  b->Seconds(1);
  EXPECT_TRUE(b->probe->tiles.empty());
  EXPECT_EQ(b->powerups->GetPowerUpSelected(), PowerupType::ColorBomb) << "still armed";
}

}  // namespace
}  // namespace game::test
