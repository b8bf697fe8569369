/*
 * Converts points between world units and screen pixels with one scale, taken from the height
 * alone, so the two conversions undo each other up to rounding.
 */
#include "engine/render/camera.h"

namespace fw::render {
namespace {
// A zero-sized window (minimised) or a broken size must not divide by zero.
float SafeHeight(int h) { return h > 0 ? static_cast<float>(h) : 1.f; }
float SafeSize(float s) { return s > 1e-6f ? s : 1e-6f; }
}  // namespace

// With the default fields this is 960 / (2 * 5) = 96 pixels per world unit.
float Camera::PixelsPerUnit() const { return SafeHeight(pixelHeight) / (2.f * SafeSize(orthoSize)); }

float Camera::Aspect() const { return (pixelWidth > 0 ? pixelWidth : 1) / SafeHeight(pixelHeight); }

Vec2 Camera::HalfExtents() const { return {SafeSize(orthoSize) * Aspect(), SafeSize(orthoSize)}; }

Vec2 Camera::WorldToScreen(Vec2 w) const {
  float ppu = PixelsPerUnit();
  return {pixelWidth * 0.5f + (w.x - center.x) * ppu, pixelHeight * 0.5f - (w.y - center.y) * ppu};
}

Vec2 Camera::ScreenToWorld(Vec2 p) const {
  float upp = 1.f / PixelsPerUnit();
  return {center.x + (p.x - pixelWidth * 0.5f) * upp, center.y - (p.y - pixelHeight * 0.5f) * upp};
}

}  // namespace fw::render
