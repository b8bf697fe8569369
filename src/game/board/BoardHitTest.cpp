/*
 * Turns a world point into a flat cell index by arithmetic on the first cell's centre and the
 * pitch; InnerCellAt narrows that answer to a circle round the cell's centre.
 */
#include "game/board/BoardHitTest.h"

#include <cmath>

#include "game/board/LevelCreationSystem.h"

namespace game {

int BoardHitTest::CellAt(const LevelCreationSystem& board, fw::Vec2 p) {
  const int w = board.Width, h = board.Height;
  if (w <= 0 || h <= 0 || board.TilePositions.size() < static_cast<size_t>(w * h)) return -1;
  const float pw = board.GetSpriteWidth(), ph = board.GetSpriteHeight();
  if (pw <= 0 || ph <= 0) return -1;
  // Cell (0, 0) is top left; rows run down the screen, world y up.
  const fw::Vec3 origin = board.TilePositions[0];
  // Adding 0.5 puts cell borders halfway between centres: with pitch 2, 0.9 right of centre gives
  // 0 and 1.1 gives 1. floor keeps points left of the board negative, where a bare cast would
  // round -0.05 to column 0.
  const int x = static_cast<int>(std::floor((p.x - origin.x) / pw + 0.5f));
  const int y = static_cast<int>(std::floor((origin.y - p.y) / ph + 0.5f));
  if (x < 0 || x >= w || y < 0 || y >= h) return -1;
  return y * w + x;
}

int BoardHitTest::InnerCellAt(const LevelCreationSystem& board, fw::Vec2 p, float radius) {
  const int idx = CellAt(board, p);
  if (idx < 0) return -1;
  const fw::Vec3 c = board.TilePositions[static_cast<size_t>(idx)];
  const float r = radius * board.GetSpriteWidth();
  const float dx = p.x - c.x, dy = p.y - c.y;
  return dx * dx + dy * dy <= r * r ? idx : -1;
}

}  // namespace game
