/*
 * Checks the mapping between screen pixels, with y down from the top left, and world units, with y
 * up around the camera centre. One table of portrait and landscape cameras serves both the
 * round-trip and the extent tests, and a last test feeds in unusable sizes.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include <cmath>

using fw::Vec2;
using fw::render::Camera;

namespace {
struct CameraCase {
  Vec2 center;
  float orthoSize;
  int w, h;
};
const CameraCase kCameras[] = {
    {{0, 0}, 5, 540, 960},
    {{0, -2.34f}, 20, 1080, 1920},
    {{3.5f, 1}, 22.2f, 1080, 2400},
    {{-1, 4}, 0.75f, 1920, 1080},  // landscape
};
}  // namespace

TEST(Camera, ScreenAndWorldRoundTrip) {
  const Vec2 points[] = {{0, 0}, {17.5f, 903}, {1080, 2400}, {-40, 12}};
  for (const CameraCase& c : kCameras) {
    Camera cam{c.center, c.orthoSize, c.w, c.h};
    for (Vec2 p : points) {
      // Two of the points lie outside some or all of the screens, so the mapping must not clamp.
      Vec2 back = cam.WorldToScreen(cam.ScreenToWorld(p));
      EXPECT_NEAR(back.x, p.x, 1e-2f) << c.w << "x" << c.h;
      EXPECT_NEAR(back.y, p.y, 1e-2f) << c.w << "x" << c.h;
    }
    Vec2 mid = cam.ScreenToWorld({c.w * 0.5f, c.h * 0.5f});
    EXPECT_NEAR(mid.x, c.center.x, 1e-4f);
    EXPECT_NEAR(mid.y, c.center.y, 1e-4f);
  }
}

TEST(Camera, OrthoSizeIsHalfTheVisibleHeightWhateverTheWidth) {
  for (const CameraCase& c : kCameras) {
    Camera cam{c.center, c.orthoSize, c.w, c.h};
    Vec2 topLeft = cam.ScreenToWorld({0, 0});
    Vec2 bottomRight = cam.ScreenToWorld({float(c.w), float(c.h)});
    EXPECT_NEAR(topLeft.y - bottomRight.y, 2 * c.orthoSize, 1e-3f);  // y grows up in the world
    // Width follows from the aspect ratio: size 5 on 540 x 960 shows 10 units of height and 10 *
    // 540 / 960 = 5.625 of width.
    EXPECT_NEAR(bottomRight.x - topLeft.x, 2 * c.orthoSize * c.w / c.h, 1e-3f);
    EXPECT_NEAR(cam.HalfExtents().x, c.orthoSize * c.w / c.h, 1e-4f);
  }
  Camera phone{{0, 0}, 20, 1080, 1920};
  // 1920 pixels over 2 * 20 units of height gives 48.
  EXPECT_FLOAT_EQ(phone.PixelsPerUnit(), 48);
  Vec2 up = phone.WorldToScreen({0, 1});
  EXPECT_FLOAT_EQ(up.y, 960 - 48);  // one unit up is 48 pixels towards the top
}

TEST(Camera, DegenerateScreenOrSizeGivesFiniteNumbers) {
  // No pixels, a zero size and a negative size: the results need only be finite, not meaningful.
  for (Camera cam : {Camera{{0, 0}, 5, 0, 0}, Camera{{0, 0}, 0, 540, 960}, Camera{{0, 0}, -3, 540, 960}}) {
    Vec2 w = cam.ScreenToWorld({10, 10});
    Vec2 s = cam.WorldToScreen({1, 1});
    EXPECT_TRUE(std::isfinite(w.x) && std::isfinite(w.y) && std::isfinite(s.x) && std::isfinite(s.y));
  }
}
