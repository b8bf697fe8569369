#include "engine/scene/camera.h"

#include "engine/render/camera.h"

namespace fw::scene {

namespace {
// The renderer's camera maths, so picking and drawing agree exactly.
render::Camera Maths(const Camera& c) { return {c.center, c.orthographicSize, c.screenWidth, c.screenHeight}; }
}  // namespace

Vec2 Camera::ScreenToWorld(Vec2 p) const { return Maths(*this).ScreenToWorld(p); }

Vec2 Camera::WorldToScreen(Vec2 w) const { return Maths(*this).WorldToScreen(w); }

float Camera::Aspect() const { return Maths(*this).Aspect(); }

}  // namespace fw::scene
