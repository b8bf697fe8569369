// The board outline: an ordered list of corner points the renderer draws
// as a smooth rounded border.
#pragma once
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace game {

class BorderTerrain : public fw::scene::ComponentT<BorderTerrain> {
 public:
  void ClearPoints() { points.clear(); }
  int AddPoint(fw::Vec2 p) {
    points.push_back(p);
    return static_cast<int>(points.size()) - 1;
  }
  void RemovePointAt(int index) {
    if (index >= 0 && index < static_cast<int>(points.size())) points.erase(points.begin() + index);
  }
  void RebuildMesh() { ++rebuilds; }

  std::vector<fw::Vec2> points;
  int rebuilds = 0;
};

}  // namespace game
