// A small flat-colour raster for the difficulty chart: rectangles, lines,
// dots and text (the game's font), written as a PNG of a few colours.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace fw::render {
class Font;
}

namespace levelgen {

struct Colour {
  uint8_t r, g, b;
};

class Plot {
 public:
  Plot(int width, int height, Colour background);
  ~Plot();
  int Width() const { return w_; }
  int Height() const { return h_; }
  void Rect(int x0, int y0, int x1, int y1, Colour c);
  void Line(double x0, double y0, double x1, double y1, Colour c, int thickness = 1);
  void Dot(double x, double y, int radius, Colour c);
  // Text with its vertical centre at y and, by `align`, its left edge
  // (-1), centre (0) or right edge (1) at x; no-op without the font.
  void Text(const std::string& text, double x, double y, double size, Colour c, int align = -1);
  bool LoadFont(const std::string& ttfPath);
  bool Save(const std::string& path) const;

 private:
  void Set(int x, int y, Colour c);
  int w_, h_;
  std::vector<uint8_t> rgb_;
  std::unique_ptr<fw::render::Font> font_;
};

}  // namespace levelgen
