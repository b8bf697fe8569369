/*
 * Checks that a cell's column and row and its row-major index convert into each other, and that
 * cells outside the board are rejected.
 */
#include <gtest/gtest.h>

#include "game/model/Grid.h"

using namespace game;

TEST(Grid, FlatIndexAndCellAlwaysAgree) {
  // Unequal sides expose a mix-up of width and height: index 13 is {6, 1} with w = 7, but would be
  // {3, 2} with 5.
  const int w = 7, h = 5;
  EXPECT_EQ(FlatIndex(0, 0, w), 0);                  // top-left
  EXPECT_EQ(FlatIndex(w - 1, 0, w), w - 1);          // top-right
  EXPECT_EQ(FlatIndex(w - 1, h - 1, w), w * h - 1);  // bottom-right
  EXPECT_EQ(CellOf(w, w), (TilePosition{0, 1}));     // row 1 starts after a full row
  for (int i = 0; i < w * h; ++i) {
    TilePosition p = CellOf(i, w);
    EXPECT_TRUE(InBoard(p.X, p.Y, w, h));
    EXPECT_EQ(FlatIndex(p, w), i);
  }
  EXPECT_FALSE(InBoard(w, 0, w, h));
  EXPECT_FALSE(InBoard(0, -1, w, h));
}
