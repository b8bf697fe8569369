// A TrueType font with a signed-distance glyph page baked at load, so one
// page draws crisp text at any size. Metrics work without the page, which
// headless runs skip baking.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/draw_types.h"
#include "engine/render/image.h"

namespace fw::render {

// One glyph box in text space (y down, text units) with its page uvs.
struct GlyphQuad {
  float x0, y0, x1, y1;
  float u0, v0, u1, v1;
};

class Font {
 public:
  // `bakePixelSize` is the glyph height on the page; `bakePage` false keeps
  // metrics only. Returns null and logs an error naming the file on failure.
  static std::unique_ptr<Font> Load(const std::string& ttfPath, float bakePixelSize = 48, bool bakePage = true);
  static std::unique_ptr<Font> FromMemory(std::vector<uint8_t> ttf, const std::string& name,
                                          float bakePixelSize = 48, bool bakePage = true);
  ~Font();

  // `size` is the height from the highest ascender to the lowest descender
  // in text units. Text may hold '\n'; UTF-8; unknown characters show '?'.
  Vec2 Measure(std::string_view text, float size) const;
  float LineHeight(float size) const;
  // Glyph boxes relative to the anchor: x at the left edge, centre or right
  // edge by `align`, y at the vertical centre of the block of lines.
  void Layout(std::string_view text, float size, Align align, std::vector<GlyphQuad>& out) const;

  // White RGBA page with the distance in alpha (0.5 on the outline);
  // empty when baked without a page.
  const Image& Page() const { return page_; }
  // Half-width of the outline's smoothing band, in page alpha units, for
  // glyphs drawn `screenPixels` high.
  float Smoothing(float screenPixels) const;
  const std::string& Name() const { return name_; }

 private:
  struct Glyph {
    float advance;         // at bake size
    float x0, y0, x1, y1;  // box relative to the pen on the baseline, at bake size
    float u0, v0, u1, v1;
    int index;             // font glyph index, for kerning
  };
  Font() = default;
  bool Init(bool bakePage);
  const Glyph* Find(uint32_t codepoint) const;
  float Kern(int a, int b) const;
  template <class Fn>
  void ForEachLine(std::string_view text, Fn&& fn) const;

  std::string name_;
  std::vector<uint8_t> ttf_;
  struct Info;
  std::unique_ptr<Info> info_;
  float bakeSize_ = 48;
  float bakeScale_ = 1;  // font units -> bake pixels
  float ascent_ = 0, descent_ = 0, lineGap_ = 0;  // bake pixels
  std::unordered_map<uint32_t, Glyph> glyphs_;
  Image page_;
};

}  // namespace fw::render
