// Cells are numbered row-major from the top-left: index = Y * Width + X,
// with Y counted downwards from the top row.
#pragma once
#include "game/model/Components.h"

namespace game {

constexpr int FlatIndex(int x, int y, int width) { return y * width + x; }
constexpr int FlatIndex(TilePosition p, int width) { return p.Y * width + p.X; }
constexpr TilePosition CellOf(int index, int width) { return {index % width, index / width}; }
constexpr bool InBoard(int x, int y, int width, int height) { return x >= 0 && x < width && y >= 0 && y < height; }

}  // namespace game
