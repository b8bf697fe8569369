// Designed board shapes: hole patterns that mirror left to right, made for
// a board of any size from 6 x 6 to 9 x 10.
#pragma once
#include <string>
#include <vector>

namespace levelgen {

struct Shape {
  std::string name;
  // 1 where the cell is a hole; row-major, top row first.
  std::vector<char> holes;
};

// Names of every shape, in catalogue order ("full" first).
const std::vector<std::string>& ShapeNames();
// The shape `name` on a board of w x h; "full" for an unknown name.
Shape MakeShape(const std::string& name, int w, int h);

}  // namespace levelgen
