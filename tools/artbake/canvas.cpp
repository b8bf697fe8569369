/*
 * Rasterises signed-distance shapes into premultiplied float pixels. Fill, Stroke and Soft all
 * reduce to Raster, which skips or fills 8 x 8 blocks from one distance sample and works pixel by
 * pixel near edges. Raster draws into the last layer, narrowed by the clip stack, and EndLayer
 * merges that layer into the one below. Pixel, ToRGBA8 and the source side of Composite read only
 * the bottom layer, so open layers must be ended first.
 */
#include "canvas.h"

#include <cmath>

namespace art {
namespace {
constexpr int kBlock = 8;

// The edge ramps over one pixel: a distance of -0.5 gives 1, 0 gives 0.5 and 0.5 gives 0.
float HardCoverage(float dPx) { return Clamp01(0.5f - dPx); }
float SoftCoverage(float dPx, float bandPx) { return 1.0f - Smooth(-bandPx, bandPx, dPx); }
}  // namespace

Canvas::Canvas(int widthPx, int heightPx, float scale) : w_(widthPx), h_(heightPx), scale_(scale) {
  layers_.emplace_back(static_cast<size_t>(w_) * h_, Px{0, 0, 0, 0});
}

void Canvas::PushClip(Sdf shape) { clips_.push_back(std::move(shape)); }
void Canvas::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
}

void Canvas::BeginLayer() { layers_.emplace_back(static_cast<size_t>(w_) * h_, Px{0, 0, 0, 0}); }

void Canvas::EndLayer(float opacity) {
  // An unmatched call returns here, so the base layer is never popped.
  if (layers_.size() < 2) return;
  std::vector<Px> top = std::move(layers_.back());
  layers_.pop_back();
  auto& dst = Top();
  for (size_t i = 0; i < dst.size(); ++i) {
    Px s = top[i];
    float k = opacity;
    float sa = s.a * k;
    // Colour is premultiplied, so the same factor k fades all four channels.
    dst[i] = {s.r * k + dst[i].r * (1 - sa), s.g * k + dst[i].g * (1 - sa), s.b * k + dst[i].b * (1 - sa),
              sa + dst[i].a * (1 - sa)};
  }
}

float Canvas::ClipCoverage(V2 p) const {
  float c = 1;
  for (const auto& clip : clips_) c *= HardCoverage(clip(p) * scale_);
  return c;
}

void Canvas::Fill(const Sdf& shape, const Paint& paint, float opacity, Blend blend) {
  Raster(shape, 0.5f, false, paint, opacity, blend);
}

void Canvas::Stroke(const Sdf& shape, float width, const Paint& paint, float opacity, Blend blend) {
  Raster(Shell(shape, width), 0.5f, false, paint, opacity, blend);
}

void Canvas::Soft(const Sdf& shape, float blur, const Paint& paint, float opacity, Blend blend) {
  // The half-pixel minimum keeps the ramp from having zero width, which would make Smooth divide
  // by zero.
  Raster(shape, std::max(blur * scale_, 0.5f), true, paint, opacity, blend);
}

void Canvas::Raster(const Sdf& shape, float band, bool soft, const Paint& paint, float opacity, Blend blend) {
  auto& buf = Top();
  // Half the diagonal of a block is about 5.66 pixels, so a hard fill gets 5.66 + 0.5 + 0.5 =
  // 6.66. One centre sample can then decide a whole block, provided the shape's value changes by
  // at most one unit per unit moved; a steeper function would lose or solidify pixels.
  const float reach = kBlock * 0.7072f + band + 0.5f;
  for (int by = 0; by < h_; by += kBlock) {
    for (int bx = 0; bx < w_; bx += kBlock) {
      V2 centre{(bx + kBlock * 0.5f) / scale_, (by + kBlock * 0.5f) / scale_};
      float dc = shape(centre) * scale_;
      if (dc > reach) continue;
      bool solid = dc < -reach;
      bool clipSolid = true;
      for (const auto& clip : clips_) {
        float cd = clip(centre) * scale_;
        if (cd > reach) {
          clipSolid = false;
          solid = false;
          // The break leaves only the clip loop; this huge distance makes the test after it skip
          // the block.
          dc = 1e9f;
          break;
        }
        if (cd > -reach) clipSolid = false;
      }
      if (dc > reach) continue;
      int ey = std::min(by + kBlock, h_), ex = std::min(bx + kBlock, w_);
      for (int y = by; y < ey; ++y) {
        for (int x = bx; x < ex; ++x) {
          V2 p{(x + 0.5f) / scale_, (y + 0.5f) / scale_};
          float cov = 1;
          if (!solid) {
            float d = shape(p) * scale_;
            cov = soft ? SoftCoverage(d, band) : HardCoverage(d);
          }
          if (!clipSolid) cov *= ClipCoverage(p);
          cov *= opacity;
          if (cov <= 0) continue;
          RGBA c = paint(p);
          float sa = Clamp01(c.a) * cov;
          Px s{c.r * sa, c.g * sa, c.b * sa, sa};
          Px& d = buf[static_cast<size_t>(y) * w_ + x];
          switch (blend) {
            case Blend::Over:
              d = {s.r + d.r * (1 - sa), s.g + d.g * (1 - sa), s.b + d.b * (1 - sa), sa + d.a * (1 - sa)};
              break;
            case Blend::Atop:
              d = {s.r * d.a + d.r * (1 - sa), s.g * d.a + d.g * (1 - sa), s.b * d.a + d.b * (1 - sa), d.a};
              // The source is weighted by the alpha already there and that alpha is kept, so empty
              // pixels stay empty.
              break;
            case Blend::Erase:
              d = {d.r * (1 - sa), d.g * (1 - sa), d.b * (1 - sa), d.a * (1 - sa)};
              break;
            case Blend::Add: {
              float a = sa + d.a * (1 - sa);
              // Colour is capped at the new alpha, or it would read back above 1: two whites at
              // alpha 0.5 sum to 1 but are held to 0.75.
              d = {std::min(d.r + s.r, a), std::min(d.g + s.g, a), std::min(d.b + s.b, a), a};
              break;
            }
          }
        }
      }
    }
  }
}

RGBA Canvas::Pixel(int x, int y) const {
  const Px& p = layers_.front()[static_cast<size_t>(y) * w_ + x];
  if (p.a <= 1e-6f) return kClear;
  return {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
}

std::vector<uint8_t> Canvas::ToRGBA8() const {
  std::vector<uint8_t> out(static_cast<size_t>(w_) * h_ * 4);
  auto q = [](float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f)); };
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      RGBA c = Pixel(x, y);
      uint8_t* o = &out[(static_cast<size_t>(y) * w_ + x) * 4];
      o[0] = q(c.r);
      o[1] = q(c.g);
      o[2] = q(c.b);
      o[3] = q(c.a);
    }
  return out;
}

// Clips are not applied here. Pixels landing outside are skipped, so ox and oy may be negative.
void Canvas::Composite(const Canvas& src, int ox, int oy, float opacity) {
  auto& dst = Top();
  const auto& s = src.layers_.front();
  for (int y = 0; y < src.h_; ++y) {
    int ty = y + oy;
    if (ty < 0 || ty >= h_) continue;
    for (int x = 0; x < src.w_; ++x) {
      int tx = x + ox;
      if (tx < 0 || tx >= w_) continue;
      Px p = s[static_cast<size_t>(y) * src.w_ + x];
      Px& d = dst[static_cast<size_t>(ty) * w_ + tx];
      float sa = p.a * opacity;
      d = {p.r * opacity + d.r * (1 - sa), p.g * opacity + d.g * (1 - sa), p.b * opacity + d.b * (1 - sa),
           sa + d.a * (1 - sa)};
    }
  }
}

}  // namespace art
