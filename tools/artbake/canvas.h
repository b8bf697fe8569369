// A float RGBA canvas that fills signed-distance shapes with anti-aliased
// edges. Drawing coordinates are @1x pixels; `scale` pixels per unit lets
// the same drawing code produce the @1x and @2x pages.
#pragma once
#include <cstdint>
#include <vector>

#include "paint.h"
#include "shapes.h"

namespace art {

enum class Blend {
  Over,   // normal painting
  Atop,   // paints only where the canvas already has paint (shading a body)
  Erase,  // removes paint (cut-outs)
  Add,    // brightens (glows, sparkles)
};

class Canvas {
 public:
  Canvas(int widthPx, int heightPx, float scale);

  int Width() const { return w_; }
  int Height() const { return h_; }
  float Scale() const { return scale_; }
  // Size in drawing units.
  V2 Size() const { return {w_ / scale_, h_ / scale_}; }

  void Fill(const Sdf& shape, const Paint& paint, float opacity = 1, Blend blend = Blend::Over);
  void Fill(const Sdf& shape, RGBA colour, Blend blend = Blend::Over) { Fill(shape, Solid(colour), 1, blend); }
  void Stroke(const Sdf& shape, float width, const Paint& paint, float opacity = 1, Blend blend = Blend::Over);
  void Stroke(const Sdf& shape, float width, RGBA colour) { Stroke(shape, width, Solid(colour)); }
  // A blurred fill: coverage fades from 1 to 0 across +-`blur` units of the edge.
  void Soft(const Sdf& shape, float blur, const Paint& paint, float opacity = 1, Blend blend = Blend::Over);
  void Soft(const Sdf& shape, float blur, RGBA colour, Blend blend = Blend::Over) {
    Soft(shape, blur, Solid(colour), 1, blend);
  }
  void Shadow(const Sdf& shape, V2 offset, float blur, RGBA colour) { Soft(Move(shape, offset), blur, colour); }

  // Later drawing only lands inside every pushed clip shape (anti-aliased).
  void PushClip(Sdf shape);
  void PopClip();
  // Drawing between these goes to a fresh layer, then is composited with
  // `opacity` (translucent objects with overlapping parts).
  void BeginLayer();
  void EndLayer(float opacity = 1);

  // Straight-alpha pixel, for tests and composing.
  RGBA Pixel(int x, int y) const;
  // Straight-alpha 8-bit pixels, rows top first.
  std::vector<uint8_t> ToRGBA8() const;
  // Draws another canvas's pixels over this one at pixel offset (x, y).
  void Composite(const Canvas& src, int x, int y, float opacity = 1);

 private:
  struct Px {
    float r, g, b, a;  // premultiplied
  };
  void Raster(const Sdf& shape, float edgeBand, bool soft, const Paint& paint, float opacity, Blend blend);
  float ClipCoverage(V2 p) const;
  std::vector<Px>& Top() { return layers_.back(); }

  int w_, h_;
  float scale_;
  std::vector<std::vector<Px>> layers_;
  std::vector<Sdf> clips_;
};

}  // namespace art
