/*
 * Works out which board cells a booster's lines cover and which booster a chain earns. A booster
 * kind is first split into single lines; each line is then walked across a width x height board
 * and its cells are appended to the caller's list as flat indices. Nothing is kept between calls,
 * and the tiles themselves are not looked at: what the walk knows of them comes through the skip
 * callback.
 */
#include "game/board/BoosterLines.h"
#include "game/model/Grid.h"

namespace game {

void AppendBoosterLine(BoosterType line, int x, int y, int width, int height, std::vector<int>& out,
                       const SkipCell& skip) {
  // Rows lie one after another: on a board 7 wide, column 2 of row 3 is 3 * 7 + 2 = 23. An empty
  // skip keeps the cell.
  auto add = [&](int col, int row) {
    int idx = row * width + col;
    if (!skip || !skip(idx)) out.push_back(idx);
  };
  switch (line) {
    case BoosterType::Horizontal:
      for (int c = 0; c < width; ++c) add(c, y);
      break;
    case BoosterType::Vertical:
      for (int r = 0; r < height; ++r) add(x, r);
      break;
    case BoosterType::DiagonalLeft:
      out.push_back(FlatIndex(x, y, width));  // the booster's own cell is never a hole
      // Both walks start at k = 0, so the own cell can be listed three times here; callers have to
      // cope with repeats.
      for (int k = 0; x - k >= 0 && y - k >= 0; ++k) add(x - k, y - k);
      for (int k = 0; x + k < width && y + k < height; ++k) add(x + k, y + k);
      break;
    case BoosterType::DiagonalRight:
      for (int k = 0; y + k < height && x - k >= 0; ++k) add(x - k, y + k);
      for (int k = 0; y - k >= 0 && x + k < width; ++k) add(x + k, y - k);
      break;
    default:
      break;
  }
}

std::vector<BoosterType> BoosterLinesOf(BoosterType kind) {
  switch (kind) {
    case BoosterType::Horizontal:
    case BoosterType::Vertical:
    case BoosterType::DiagonalLeft:
    case BoosterType::DiagonalRight:
      return {kind};
    case BoosterType::Cross:
      return {BoosterType::Horizontal, BoosterType::Vertical};
    case BoosterType::Star:
      return {BoosterType::Horizontal, BoosterType::Vertical, BoosterType::DiagonalLeft, BoosterType::DiagonalRight};
    default:
      return {};
  }
}

BoosterType BoosterKindFor(int matchSize, MoveDirection direction, int regular, int cross, int star) {
  // Longest first: with thresholds of 5, 8 and 11, a chain of 9 misses star and earns a cross
  // whatever its direction, while one of 6 takes the line of its last step.
  if (matchSize >= star) return BoosterType::Star;
  if (matchSize >= cross) return BoosterType::Cross;
  if (matchSize < regular) return BoosterType::Normal;
  switch (direction) {
    case MoveDirection::Horizontal:
      return BoosterType::Horizontal;
    case MoveDirection::Vertical:
      return BoosterType::Vertical;
    case MoveDirection::DiagonalLeft:
      return BoosterType::DiagonalLeft;
    case MoveDirection::DiagonalRight:
      return BoosterType::DiagonalRight;
  }
  return BoosterType::Normal;
}

}  // namespace game
