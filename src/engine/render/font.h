// A font with a signed-distance glyph page, so one page draws crisp text at
// any size. The game loads pages baked ahead by tools/fontbake (metrics,
// kerning and an alpha-only page; no TrueType work at launch); a TrueType
// file can also be baked at load (the tool, tests). Metrics work without the
// page, which headless runs skip.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/draw_types.h"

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
  static std::unique_ptr<Font> FromMemory(std::vector<uint8_t> ttf, const std::string& name, float bakePixelSize = 48,
                                          bool bakePage = true);
  // A font written by SaveBaked. `withPage` false skips the page.
  static std::unique_ptr<Font> LoadBaked(const std::string& path, bool withPage = true);
  static std::unique_ptr<Font> FromBaked(const std::vector<uint8_t>& bytes, const std::string& name,
                                         bool withPage = true);
  // Metrics, kerning of every glyph pair and the page, compressed; false
  // (logged) when there is no page or the file cannot be written.
  bool SaveBaked(const std::string& path) const;
  // `base` + ".font" when that baked file exists, else `base` + ".ttf".
  static std::string PathFor(const std::string& base);
  ~Font();

  // `size` is the height from the highest ascender to the lowest descender
  // in text units. Text may hold '\n'; UTF-8; unknown characters show '?'.
  Vec2 Measure(std::string_view text, float size) const;
  float LineHeight(float size) const;
  // Glyph boxes relative to the anchor: x at the left edge, centre or right
  // edge by `align`, y at the vertical centre of the block of lines.
  void Layout(std::string_view text, float size, Align align, std::vector<GlyphQuad>& out) const;

  // The distance page, one byte a texel (0.5 on the outline), rows top
  // first; empty when loaded without a page or after ReleasePage.
  const std::vector<uint8_t>& AlphaPage() const { return alpha_; }
  int PageWidth() const { return pageW_; }
  int PageHeight() const { return pageH_; }
  // Frees the page once it is on the GPU; metrics stay.
  void ReleasePage() { std::vector<uint8_t>().swap(alpha_); }
  // Half-width of the outline's smoothing band, in page alpha units, for
  // glyphs drawn `screenPixels` high.
  float Smoothing(float screenPixels) const;
  const std::string& Name() const { return name_; }

 private:
  struct Glyph {
    float advance;         // at bake size
    float x0, y0, x1, y1;  // box relative to the pen on the baseline, at bake size
    float u0, v0, u1, v1;
    int index;  // font glyph index, for kerning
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
  float bakeScale_ = 1;                           // font units -> bake pixels
  float ascent_ = 0, descent_ = 0, lineGap_ = 0;  // bake pixels
  std::unordered_map<uint32_t, Glyph> glyphs_;
  std::unordered_map<uint64_t, float> kerning_;  // baked fonts: glyph index pair -> bake pixels
  std::vector<uint8_t> alpha_;
  int pageW_ = 0, pageH_ = 0;
};

}  // namespace fw::render
