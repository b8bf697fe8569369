/*
 * Turns TrueType bytes into a table of glyph metrics and, on request, one packed page of distance
 * fields, then measures and lays out UTF-8 text from that table. Init fills everything once, in
 * bake pixels; Measure and Layout scale those numbers by size / bakeSize_. Both walk the text with
 * the same decoding, fallback glyph and kerning, so measured widths agree with the laid-out lines.
 */
#include "engine/render/font.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/base/log.h"

// Third-party code, compiled as it is.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#define STBRP_STATIC
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
#pragma GCC diagnostic pop

namespace fw::render {

// stbtt_fontinfo keeps a pointer into the font bytes, so ttf_ must stay alive and unchanged for as
// long as this is used.
struct Font::Info {
  stbtt_fontinfo font;
};

namespace {
constexpr int kPadding = 5;                          // bake pixels of distance field around a glyph
constexpr unsigned char kOnEdge = 128;
// The value drops from 128 on the outline to 128 - 5 * 25.6 = 0 at the padding's outer edge, so
// the field uses the whole margin.
constexpr float kDistScale = 128.f / kPadding;       // page value per bake pixel
constexpr uint32_t kFallback = '?';

// Printable ASCII, Latin-1 and the typographic marks interface texts use.
std::vector<uint32_t> Charset() {
  std::vector<uint32_t> cps;
  for (uint32_t c = 32; c < 127; ++c) cps.push_back(c);
  for (uint32_t c = 160; c < 256; ++c) cps.push_back(c);
  for (uint32_t c : {0x2013u, 0x2014u, 0x2018u, 0x2019u, 0x201Cu, 0x201Du, 0x2022u, 0x2026u, 0x20ACu})
    cps.push_back(c);
  return cps;
}

// Decodes one UTF-8 sequence; malformed input yields U+FFFD and moves on.
uint32_t NextCodepoint(std::string_view s, size_t& i) {
  auto b = static_cast<unsigned char>(s[i++]);
  if (b < 0x80) return b;
  // The lead byte tells how many continuation bytes follow; -1 marks a continuation byte with no
  // lead before it.
  int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
  if (extra < 0) return 0xFFFD;
  // Keeps the payload bits of the lead byte. For C3 A9, extra is 1, C3 & 1F = 3, and the loop
  // makes (3 << 6) | 29 = E9 (all hex but the shift).
  uint32_t cp = b & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    // The byte that breaks the sequence is not consumed, so the next call decodes it as a fresh
    // start.
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  }
  return cp;
}
}  // namespace

// Defined here, where Info is a complete type, because unique_ptr<Info> cannot delete an
// incomplete one.
Font::~Font() = default;

std::unique_ptr<Font> Font::Load(const std::string& path, float bakePixelSize, bool bakePage) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    log::Error("Cannot open font " + path);
    return nullptr;
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return FromMemory(std::move(bytes), path, bakePixelSize, bakePage);
}

std::unique_ptr<Font> Font::FromMemory(std::vector<uint8_t> ttf, const std::string& name, float bakePixelSize,
                                       bool bakePage) {
  std::unique_ptr<Font> f(new Font());
  f->name_ = name;
  f->ttf_ = std::move(ttf);
  f->bakeSize_ = std::clamp(bakePixelSize, 8.f, 256.f);
  if (!f->Init(bakePage)) return nullptr;
  return f;
}

bool Font::Init(bool bakePage) {
  info_ = std::make_unique<Info>();
  // The size test comes first so that stb does not look for a header in an empty or tiny buffer.
  if (ttf_.size() < 12 || stbtt_GetFontOffsetForIndex(ttf_.data(), 0) < 0 ||
      !stbtt_InitFont(&info_->font, ttf_.data(), stbtt_GetFontOffsetForIndex(ttf_.data(), 0))) {
    log::Error("Cannot read font " + name_ + ": not a TrueType font");
    return false;
  }
  const stbtt_fontinfo* fi = &info_->font;
  // This scale makes ascender minus descender equal bakeSize_. Descent is normally negative, which
  // is why heights below use ascent_ - descent_.
  bakeScale_ = stbtt_ScaleForPixelHeight(fi, bakeSize_);
  int asc = 0, desc = 0, gap = 0;
  stbtt_GetFontVMetrics(fi, &asc, &desc, &gap);
  ascent_ = asc * bakeScale_;
  descent_ = desc * bakeScale_;
  lineGap_ = gap * bakeScale_;

  struct Baked {
    uint32_t cp;
    unsigned char* sdf;
    int w, h;
  };
  std::vector<Baked> baked;
  for (uint32_t cp : Charset()) {
    int index = stbtt_FindGlyphIndex(fi, static_cast<int>(cp));
    // Index 0 means the font lacks the character; leaving it out makes Find return '?'. The space
    // is kept regardless, so it can't turn into a visible mark.
    if (index == 0 && cp != ' ') continue;
    int adv = 0, lsb = 0;
    stbtt_GetGlyphHMetrics(fi, index, &adv, &lsb);
    Glyph g{adv * bakeScale_, 0, 0, 0, 0, 0, 0, 0, 0, index};
    int w = 0, h = 0, xoff = 0, yoff = 0;
    unsigned char* sdf = nullptr;
    if (bakePage) {
      sdf = stbtt_GetGlyphSDF(fi, bakeScale_, index, kPadding, kOnEdge, kDistScale, &w, &h, &xoff, &yoff);
    } else {
      // Rebuilds the box the distance field would have, padding included, so layout without a page
      // gives the same quads except for the uvs.
      int x0, y0, x1, y1;
      stbtt_GetGlyphBitmapBox(fi, index, bakeScale_, bakeScale_, &x0, &y0, &x1, &y1);
      if (x1 > x0 && y1 > y0) {
        xoff = x0 - kPadding;
        yoff = y0 - kPadding;
        w = x1 - x0 + 2 * kPadding;
        h = y1 - y0 + 2 * kPadding;
      }
    }
    if (w > 0 && h > 0) {
      g.x0 = static_cast<float>(xoff);
      g.y0 = static_cast<float>(yoff);
      g.x1 = static_cast<float>(xoff + w);
      g.y1 = static_cast<float>(yoff + h);
    }
    glyphs_[cp] = g;
    if (sdf) baked.push_back({cp, sdf, w, h});
  }
  // Find dereferences the '?' entry unchecked, so a font without one has to be refused here.
  if (!glyphs_.count(kFallback)) {
    log::Error("Cannot use font " + name_ + ": it has no '?' glyph");
    for (auto& b : baked) stbtt_FreeSDF(b.sdf, nullptr);
    return false;
  }
  if (!bakePage) return true;

  std::vector<stbrp_rect> rects(baked.size());
  // The extra pixel to the right and below separates neighbours, so linear filtering at a glyph's
  // edge does not pick up the next one.
  for (size_t i = 0; i < baked.size(); ++i) rects[i] = {static_cast<int>(i), baked[i].w + 1, baked[i].h + 1, 0, 0, 0};
  // The smaller side doubles until everything fits: 256x256, 512x256, 512x512 and so on up to
  // 4096x4096.
  int pw = 256, ph = 256;
  for (;;) {
    // One node per pixel of width lets the packer work without rounding widths up.
    std::vector<stbrp_node> nodes(pw);
    stbrp_context ctx;
    stbrp_init_target(&ctx, pw, ph, nodes.data(), pw);
    if (stbrp_pack_rects(&ctx, rects.data(), static_cast<int>(rects.size()))) break;
    if (pw >= 4096 && ph >= 4096) {
      log::Error("Cannot bake font " + name_ + ": glyphs do not fit a 4096 page");
      for (auto& b : baked) stbtt_FreeSDF(b.sdf, nullptr);
      return false;
    }
    (pw <= ph ? pw : ph) *= 2;
  }
  page_.width = pw;
  page_.height = ph;
  page_.rgba.assign(static_cast<size_t>(pw) * ph * 4, 0);
  for (size_t i = 0; i + 3 < page_.rgba.size(); i += 4) page_.rgba[i] = page_.rgba[i + 1] = page_.rgba[i + 2] = 255;
  for (size_t i = 0; i < baked.size(); ++i) {
    const Baked& b = baked[i];
    // stb restores the input order after packing, so rects[i] still belongs to baked[i].
    const stbrp_rect& r = rects[i];
    for (int y = 0; y < b.h; ++y)
      for (int x = 0; x < b.w; ++x) page_.Pixel(r.x + x, r.y + y)[3] = b.sdf[y * b.w + x];
    Glyph& g = glyphs_[b.cp];
    // The uvs have to wait until the final page size is known; they leave out the separating
    // pixel.
    g.u0 = static_cast<float>(r.x) / pw;
    g.v0 = static_cast<float>(r.y) / ph;
    g.u1 = static_cast<float>(r.x + b.w) / pw;
    g.v1 = static_cast<float>(r.y + b.h) / ph;
    stbtt_FreeSDF(b.sdf, nullptr);
  }
  return true;
}

const Font::Glyph* Font::Find(uint32_t cp) const {
  auto it = glyphs_.find(cp);
  if (it == glyphs_.end()) it = glyphs_.find(kFallback);
  return &it->second;
}

// Takes font glyph indices, not code points.
float Font::Kern(int a, int b) const {
  return stbtt_GetGlyphKernAdvance(&info_->font, a, b) * bakeScale_;
}

float Font::LineHeight(float size) const { return (ascent_ - descent_ + lineGap_) * (size / bakeSize_); }

float Font::Smoothing(float screenPixels) const {
  // The 0.5 floor avoids dividing by zero. A 48-pixel bake drawn 48 high gives 0.5 * 1 * 25.6 /
  // 255, about 0.05; drawn 12 high it gives about 0.2.
  float bakePixelsPerScreenPixel = bakeSize_ / std::max(screenPixels, 0.5f);
  return std::clamp(0.5f * bakePixelsPerScreenPixel * kDistScale / 255.f, 0.01f, 0.45f);
}

// Calls fn(line, width in bake pixels) for every line.
template <class Fn>
void Font::ForEachLine(std::string_view text, Fn&& fn) const {
  size_t start = 0;
  for (;;) {
    size_t end = text.find('\n', start);
    // Text ending in '\n' yields a last, empty line: "a\n" calls fn for "a" and then for "".
    std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    float w = 0;
    // Starting over on each line keeps kerning from reaching across a line break.
    int prev = -1;
    for (size_t i = 0; i < line.size();) {
      const Glyph* g = Find(NextCodepoint(line, i));
      if (prev >= 0) w += Kern(prev, g->index);
      w += g->advance;
      prev = g->index;
    }
    fn(line, w);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
}

Vec2 Font::Measure(std::string_view text, float size) const {
  if (text.empty() || size <= 0) return {0, 0};
  float k = size / bakeSize_;
  float width = 0;
  int lines = 0;
  ForEachLine(text, [&](std::string_view, float w) {
    width = std::max(width, w);
    ++lines;
  });
  // The line gap counts between lines but not after the last. With ascent 36, descent -12, gap 6
  // and k = 1, two lines are 54 + 48 = 102 high.
  return {width * k, ((lines - 1) * (ascent_ - descent_ + lineGap_) + (ascent_ - descent_)) * k};
}

// Appends to out without clearing it, so several texts can share one list.
void Font::Layout(std::string_view text, float size, Align align, std::vector<GlyphQuad>& out) const {
  if (text.empty() || size <= 0) return;
  float k = size / bakeSize_;
  float blockHeight = Measure(text, size).y;
  // y grows downwards, so the first baseline lies one ascent below the block's top edge: -51 + 36
  // = -15 for a block 102 high with ascent 36.
  float baseline = -blockHeight * 0.5f + ascent_ * k;
  ForEachLine(text, [&](std::string_view line, float w) {
    float pen = align == Align::Left ? 0.f : align == Align::Center ? -w * k * 0.5f : -w * k;
    int prev = -1;
    for (size_t i = 0; i < line.size();) {
      const Glyph* g = Find(NextCodepoint(line, i));
      if (prev >= 0) pen += Kern(prev, g->index) * k;
      // Blank glyphs such as the space have an empty box and add no quad, but the pen still
      // advances.
      if (g->x1 > g->x0)
        out.push_back({pen + g->x0 * k, baseline + g->y0 * k, pen + g->x1 * k, baseline + g->y1 * k, g->u0, g->v0,
                       g->u1, g->v1});
      pen += g->advance * k;
      prev = g->index;
    }
    baseline += (ascent_ - descent_ + lineGap_) * k;
  });
}

}  // namespace fw::render
