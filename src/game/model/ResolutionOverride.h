#pragma once
#include <string>

namespace game {

// Zoom and interface scaling for one screen size in pixels.
struct ResolutionOverride {
  std::string Name;  // for authors only
  int Width = 0;
  int Height = 0;
  float ZoomLevel = 1;
  float CanvasScalingMatch = 0.5f;
  friend bool operator==(const ResolutionOverride&, const ResolutionOverride&) = default;
};

}  // namespace game
