// Which board cell a pointer is over, judged on the cells' fixed places and
// pitch, never on a view's animated scale or position: a chain tile swells
// while selected, and a box that grows with it catches the finger near the
// corner it shares with its neighbours.
#pragma once
#include "engine/base/math.h"

namespace game {

class LevelCreationSystem;

class BoardHitTest {
 public:
  // Radius, in cell pitches, of the circle a drag must enter to reach a
  // cell. Well under half the diagonal (0.707) so that a finger passing a
  // shared corner touches none of the four cells around it, and the gaps
  // between circles along a row stay narrow.
  static constexpr float DragRadius = 0.44f;

  // The cell whose square holds the point (a press takes the whole cell),
  // or -1 outside the board's grid.
  static int CellAt(const LevelCreationSystem& board, fw::Vec2 world);
  // The cell whose inner circle holds the point, or -1.
  static int InnerCellAt(const LevelCreationSystem& board, fw::Vec2 world, float radius = DragRadius);
};

}  // namespace game
