// A hit that lands while a settle is running (a booster's hit, a knife
// strike): the view list still names tiles that have moved, and the hit must
// destroy what is in the cell now, never a stale entry's tile.
#include <gtest/gtest.h>

#include "game/board/BoardFixture.h"
#include "game/board/TileUtils.h"
#include "game/level/BoardInvariants.h"

namespace game::test {
namespace {

TEST(GhostCells, AHitDuringASettleDestroysWhatIsInTheCellNow) {
  BoardFixture f(Running(FixtureSystems::Settling));
  f.Build(Grid({"R", "O", "."}));
  const fw::ecs::Entity top = f.At(0, 0), middle = f.At(0, 1);
  // Gravity moves both tiles down a row; the fall animation has not run, so
  // the view list still names them in their old cells.
  f.Enable({f.gravity});
  f.world.CreateFrom(ApplyGravityData{});
  f.Step();
  ASSERT_EQ(f.Rows(), Grid({".", "R", "O"}));
  ASSERT_EQ(TileUtils::EntityOf(f.board->TileGos[0]), top) << "the stale entry this test is about";

  // The middle cell is hit: the top tile that fell into it goes, not the
  // tile the list still names there (which now sits in the bottom cell and
  // would leave its dead handle behind).
  TileUtils::DestroyTile(f.Index(0, 1), f.board->TileEntities, f.board->TileGos, f.board->Slots, nullptr, false);
  EXPECT_FALSE(f.world.Exists(top));
  EXPECT_TRUE(f.world.Exists(middle)) << "the tile that moved on was destroyed through its old cell";

  // The emptied top cell is hit: nothing is there, so nothing dies.
  TileUtils::DestroyTile(f.Index(0, 0), f.board->TileEntities, f.board->TileGos, f.board->Slots, nullptr, false);
  EXPECT_TRUE(f.world.Exists(middle));

  // Every cell's handle is alive or null.
  for (int i = 0; i < f.board->TileEntities.Length(); ++i) {
    fw::ecs::Entity e = f.board->TileEntities[i];
    EXPECT_TRUE(e.IsNull() || f.world.Exists(e)) << "cell " << i << " holds a destroyed entity";
  }
  EXPECT_EQ(f.Rows(), Grid({".", ".", "O"}));
}

TEST(GhostCells, ADeadHandleHasItsOwnTokenAndBreaksTheCellInvariant) {
  // Printed as "." it hid among the empty cells.
  auto f = BoardFixture::FromRows({"R O Y", "G B R"}, Unwinnable());
  f->session->World().Destroy(f->At(1, 0));
  EXPECT_EQ(f->Token(1, 0), "x");
  std::vector<std::string> found;
  BoardInvariants::CheckCells(*f->session, found);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_NE(found[0].find("holds a destroyed entity"), std::string::npos) << found[0];
}

}  // namespace
}  // namespace game::test
