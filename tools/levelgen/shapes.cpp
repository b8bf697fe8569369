#include "shapes.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>

namespace levelgen {

namespace {
using Mask = std::function<bool(int x, int y, int w, int h)>;

// Distance of a column from the nearer side, and of the middle column(s).
int Side(int x, int w) { return std::min(x, w - 1 - x); }
int FromMiddle(int x, int w) { return std::abs(2 * x - (w - 1)); }  // 0 or 1 in the middle

const std::vector<std::pair<std::string, Mask>>& Catalogue() {
  static const std::vector<std::pair<std::string, Mask>> shapes{
      {"full", [](int, int, int, int) { return false; }},
      // The four corners cut off by a diagonal.
      {"octagon", [](int x, int y, int w, int h) { return Side(x, w) + std::min(y, h - 1 - y) < 2; }},
      // A V: the rows narrow towards the bottom, the top two full.
      {"funnel", [](int x, int y, int w, int) { return y >= 2 && Side(x, w) < (y - 1) / 2; }},
      // Narrow in the middle rows, wide at top and bottom.
      {"hourglass",
       [](int x, int y, int w, int h) {
         const int mid = std::abs(2 * y - (h - 1));
         return mid <= 2 && Side(x, w) == 0;
       }},
      // A wall of holes down the middle splits the board in two islands.
      {"islands",
       [](int x, int y, int w, int h) { return FromMiddle(x, w) <= (w % 2 ? 0 : 1) && y >= 1 && y < h - 1; }},
      // Short hole pillars in the second column from each side.
      {"pillars", [](int x, int y, int w, int h) { return Side(x, w) == 1 && y >= h / 3 && y < h - h / 3; }},
      // A square hole in the middle: a ring.
      {"ring", [](int x, int y, int w,
                  int h) { return FromMiddle(x, w) <= 1 + (w % 2 ? 1 : 0) && std::abs(2 * y - (h - 1)) <= 2; }},
      // An arch: an opening at the bottom middle.
      {"arch", [](int x, int y, int w, int h) { return FromMiddle(x, w) <= 1 + (w % 2 ? 1 : 0) && y >= h - 2; }},
      // A heart: a notch at the top middle, the bottom cut to a point.
      {"heart",
       [](int x, int y, int w, int h) {
         if (y == 0 && FromMiddle(x, w) <= 1) return true;
         return Side(x, w) < y - (h - 1 - (w - 1) / 2) + 1 && y > h - 1 - (w - 1) / 2;
       }},
      // A plus: square corners missing.
      {"plus", [](int x, int y, int w, int h) { return Side(x, w) < 2 && std::min(y, h - 1 - y) < 2; }},
      // A pyramid: the sides step in towards the top.
      {"pyramid", [](int x, int y, int w, int h) { return Side(x, w) < (h - 1 - y) / 2 - 1; }},
      // Two towers: a deep notch at the top middle.
      {"towers", [](int x, int y, int w, int h) { return FromMiddle(x, w) <= (w % 2 ? 2 : 1) && y < h / 2 - 1; }},
      // Teeth: every other row misses its outermost cells.
      {"teeth", [](int x, int y, int w, int) { return Side(x, w) == 0 && y % 2 == 1; }},
      // Four windows, one in each quarter.
      {"windows", [](int x, int y, int w,
                     int h) { return Side(x, w) == 2 - (w < 8 ? 1 : 0) && (y == h / 3 - 1 || y == h - h / 3); }},
      // A cross of holes: the middle row and column open, save the edges.
      {"gates",
       [](int x, int y, int w, int h) {
         return (FromMiddle(x, w) <= (w % 2 ? 0 : 1) && (y == 2 || y == h - 3)) && Side(x, w) > 0;
       }},
  };
  return shapes;
}
}  // namespace

const std::vector<std::string>& ShapeNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const auto& s : Catalogue()) n.push_back(s.first);
    return n;
  }();
  return names;
}

Shape MakeShape(const std::string& name, int w, int h) {
  Shape s{"full", std::vector<char>(static_cast<size_t>(w * h), 0)};
  for (const auto& [n, mask] : Catalogue()) {
    if (n != name) continue;
    s.name = n;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) s.holes[static_cast<size_t>(y * w + x)] = mask(x, y, w, h) ? 1 : 0;
  }
  return s;
}

}  // namespace levelgen
