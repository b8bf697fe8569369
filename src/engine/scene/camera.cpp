#include "engine/scene/camera.h"

namespace fw::scene {

Vec2 Camera::ScreenToWorld(Vec2 p) const {
  float unitsPerPixel = screenHeight > 0 ? 2.f * orthographicSize / float(screenHeight) : 0.f;
  return {center.x + (p.x - screenWidth * 0.5f) * unitsPerPixel, center.y - (p.y - screenHeight * 0.5f) * unitsPerPixel};
}

Vec2 Camera::WorldToScreen(Vec2 w) const {
  float pixelsPerUnit = orthographicSize > 0 ? float(screenHeight) / (2.f * orthographicSize) : 0.f;
  return {screenWidth * 0.5f + (w.x - center.x) * pixelsPerUnit, screenHeight * 0.5f - (w.y - center.y) * pixelsPerUnit};
}

}  // namespace fw::scene
