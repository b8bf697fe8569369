// The cells on a booster's lines, shared by the knife's protection of
// booster cells and by the boosters going off. Lines cross the whole board;
// the booster's own cell is on every line (more than once on diagonals).
#pragma once
#include <functional>
#include <vector>

#include "game/model/Enums.h"

namespace game {

// Whether a cell index is left off a line (holes, where the rule says so).
using SkipCell = std::function<bool(int)>;

// Appends the cells of one line kind (Horizontal, Vertical, DiagonalLeft or
// DiagonalRight) through cell (x, y) of a width x height board.
// DiagonalLeft runs where column and row grow together.
void AppendBoosterLine(BoosterType line, int x, int y, int width, int height, std::vector<int>& out,
                       const SkipCell& skip);

// The lines that make up a booster kind: Cross is Horizontal then Vertical,
// Star all four; a line kind is itself; Normal is none.
std::vector<BoosterType> BoosterLinesOf(BoosterType kind);

// The kind a chain of `matchSize` whose last step went `direction` leaves,
// given the three length thresholds (Normal: none).
BoosterType BoosterKindFor(int matchSize, MoveDirection direction, int regular, int cross, int star);

}  // namespace game
