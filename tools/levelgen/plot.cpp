/*
 * Draws into a plain array of RGB bytes, three to a pixel and row by row, and turns it into a PNG
 * at the end. Rect, Line, Dot and Text all end in Set, which drops pixels outside the image, so
 * callers may draw past the edges. Later drawing replaces earlier drawing without blending, so the
 * order of calls decides what stays visible. Text has no effect until LoadFont has succeeded.
 */
#include "plot.h"

#include <algorithm>
#include <cmath>

#include "engine/render/font.h"
#include "engine/render/image.h"

namespace levelgen {

Plot::Plot(int width, int height, Colour bg) : w_(width), h_(height), rgb_(static_cast<size_t>(width * height) * 3) {
  Rect(0, 0, width, height, bg);
}

// Defined here, where font.h is included: the header merely forward-declares Font, and unique_ptr
// needs the complete type to delete it.
Plot::~Plot() = default;

void Plot::Set(int x, int y, Colour c) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  uint8_t* p = &rgb_[(static_cast<size_t>(y) * w_ + x) * 3];
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
}

void Plot::Rect(int x0, int y0, int x1, int y1, Colour c) {
  // x1 and y1 are exclusive; clamping first keeps the loops to the visible part.
  for (int y = std::max(0, y0); y < std::min(h_, y1); ++y)
    for (int x = std::max(0, x0); x < std::min(w_, x1); ++x) Set(x, y, c);
}

void Plot::Line(double x0, double y0, double x1, double y1, Colour c, int thickness) {
  // The extra step keeps the divisor above zero for a line of no length and the samples less than
  // a pixel apart: a length of 10 gives 11 steps, 12 samples.
  const int steps = static_cast<int>(std::ceil(std::max(std::abs(x1 - x0), std::abs(y1 - y0)))) + 1;
  for (int i = 0; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    const int x = static_cast<int>(std::lround(x0 + (x1 - x0) * t)),
              y = static_cast<int>(std::lround(y0 + (y1 - y0) * t));
    for (int dy = 0; dy < thickness; ++dy)
      for (int dx = 0; dx < thickness; ++dx) Set(x + dx - thickness / 2, y + dy - thickness / 2, c);
  }
}

void Plot::Dot(double x, double y, int r, Colour c) {
  const int cx = static_cast<int>(std::lround(x)), cy = static_cast<int>(std::lround(y));
  for (int dy = -r; dy <= r; ++dy)
    for (int dx = -r; dx <= r; ++dx)
      if (dx * dx + dy * dy <= r * r) Set(cx + dx, cy + dy, c);
}

bool Plot::LoadFont(const std::string& ttfPath) {
  font_ = fw::render::Font::Load(ttfPath, 48, true);
  return font_ != nullptr;
}

void Plot::Text(const std::string& text, double x, double y, double size, Colour c, int align) {
  if (!font_) return;
  std::vector<fw::render::GlyphQuad> quads;
  const auto a = align < 0 ? fw::render::Align::Left : align > 0 ? fw::render::Align::Right : fw::render::Align::Center;
  font_->Layout(text, static_cast<float>(size), a, quads);
  const std::vector<uint8_t>& page = font_->AlphaPage();
  const int pw = font_->PageWidth(), ph = font_->PageHeight();
  if (page.empty() || pw <= 0 || ph <= 0) return;
  // Coverage is taken hard at the outline: the chart stays a few colours.
  for (const auto& q : quads) {
    const int px0 = static_cast<int>(std::floor(x + q.x0)), px1 = static_cast<int>(std::ceil(x + q.x1));
    const int py0 = static_cast<int>(std::floor(y + q.y0)), py1 = static_cast<int>(std::ceil(y + q.y1));
    for (int py = py0; py < py1; ++py)
      for (int px = px0; px < px1; ++px) {
        // Maps the pixel's centre back through the quad to a place on the font page. Pixels on the
        // rounded-out border can land outside it, hence the clamps below.
        const double u = q.u0 + (q.u1 - q.u0) * ((px + 0.5 - x - q.x0) / (q.x1 - q.x0));
        const double v = q.v0 + (q.v1 - q.v0) * ((py + 0.5 - y - q.y0) / (q.y1 - q.y0));
        const int tx = std::clamp(static_cast<int>(u * pw), 0, pw - 1);
        const int ty = std::clamp(static_cast<int>(v * ph), 0, ph - 1);
        if (page[static_cast<size_t>(ty) * pw + tx] >= 128) Set(px, py, c);
      }
  }
}

bool Plot::Save(const std::string& path) const {
  fw::render::Image img;
  img.width = w_;
  img.height = h_;
  img.rgba.resize(static_cast<size_t>(w_ * h_) * 4);
  for (size_t i = 0; i < static_cast<size_t>(w_ * h_); ++i) {
    img.rgba[i * 4] = rgb_[i * 3];
    img.rgba[i * 4 + 1] = rgb_[i * 3 + 1];
    img.rgba[i * 4 + 2] = rgb_[i * 3 + 2];
    img.rgba[i * 4 + 3] = 255;
  }
  return fw::render::SavePng(path, img);
}

}  // namespace levelgen
