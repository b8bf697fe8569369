/*
 * Builds a font's glyph table and distance field page, then measures and lays out UTF-8 text with
 * them. A font comes either from TrueType bytes, where Init computes metrics and packs the page,
 * or from a baked file, where FromBaked reads back what SaveBaked wrote. Metrics are held in bake
 * pixels and scaled by size / bakeSize_ on use. Measure and Layout share Find, Kern and the line
 * walk, so widths and glyph positions agree whichever way the font was loaded. Both ways work
 * without a page when text is just measured.
 */
#include "engine/render/font.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/base/log.h"
#include "engine/render/image.h"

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

// stb_truetype keeps a pointer to the font bytes instead of a copy, so ttf_ must stay alive and
// unchanged for as long as Kern can use this.
struct Font::Info {
  stbtt_fontinfo font;
};

namespace {
constexpr int kPadding = 5;  // bake pixels of distance field around a glyph
constexpr unsigned char kOnEdge = 128;
// 128 / 5 = 25.6, so the value drops from 128 on the outline to 0 right at the edge of the
// padding.
constexpr float kDistScale = 128.f / kPadding;  // page value per bake pixel
constexpr uint32_t kFallback = '?';

// Printable ASCII, Latin-1 and the typographic marks interface texts use.
std::vector<uint32_t> Charset() {
  std::vector<uint32_t> cps;
  for (uint32_t c = 32; c < 127; ++c) cps.push_back(c);
  for (uint32_t c = 160; c < 256; ++c) cps.push_back(c);
  for (uint32_t c : {0x2013u, 0x2014u, 0x2018u, 0x2019u, 0x201Cu, 0x201Du, 0x2022u, 0x2026u, 0x20ACu}) cps.push_back(c);
  return cps;
}

// Decodes one UTF-8 sequence; malformed input yields U+FFFD and moves on.
uint32_t NextCodepoint(std::string_view s, size_t& i) {
  // The caller must ensure i < s.size(). This byte is consumed even when it turns out malformed,
  // which keeps the callers' loops moving.
  auto b = static_cast<unsigned char>(s[i++]);
  if (b < 0x80) return b;
  int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
  if (extra < 0) return 0xFFFD;
  // The mask strips the length bits from the lead byte. For E2 80 93, extra is 2 and E2 & 0x0F
  // gives 2; the next two bytes make it 128 and then 8211, which is U+2013.
  uint32_t cp = b & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    // The byte that breaks the sequence is not consumed, so it starts the next one: C3 41 yields
    // U+FFFD and then 'A'.
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  }
  return cp;
}
}  // namespace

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
  // The same range that FromBaked accepts, so a saved font can be read back.
  f->bakeSize_ = std::clamp(bakePixelSize, 8.f, 256.f);
  if (!f->Init(bakePage)) return nullptr;
  return f;
}

// Measures the charset first, then packs the glyph bitmaps into a page if one is wanted. The
// bitmaps belong to stb_truetype, so each way out after baking has to release them with
// stbtt_FreeSDF.
bool Font::Init(bool bakePage) {
  info_ = std::make_unique<Info>();
  if (ttf_.size() < 12 || stbtt_GetFontOffsetForIndex(ttf_.data(), 0) < 0 ||
      !stbtt_InitFont(&info_->font, ttf_.data(), stbtt_GetFontOffsetForIndex(ttf_.data(), 0))) {
    log::Error("Cannot read font " + name_ + ": not a TrueType font");
    return false;
  }
  const stbtt_fontinfo* fi = &info_->font;
  // The scale makes ascent minus descent equal the bake size; descent is normally negative. With
  // 800 and -200 font units at bake size 48 it is 0.048, giving ascent_ 38.4 and descent_ -9.6.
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
    // Index 0 means the font lacks the character; leaving it out lets Find substitute '?'. The
    // space stays regardless, because text needs its advance.
    if (index == 0 && cp != ' ') continue;
    int adv = 0, lsb = 0;
    stbtt_GetGlyphHMetrics(fi, index, &adv, &lsb);
    Glyph g{adv * bakeScale_, 0, 0, 0, 0, 0, 0, 0, 0, index};
    int w = 0, h = 0, xoff = 0, yoff = 0;
    unsigned char* sdf = nullptr;
    if (bakePage) {
      sdf = stbtt_GetGlyphSDF(fi, bakeScale_, index, kPadding, kOnEdge, kDistScale, &w, &h, &xoff, &yoff);
    } else {
      // Without a page, the box is worked out as the distance field would have it, the bitmap box
      // plus padding on all sides. Layout therefore places the same quads, with zero texture
      // coordinates.
      int x0, y0, x1, y1;
      stbtt_GetGlyphBitmapBox(fi, index, bakeScale_, bakeScale_, &x0, &y0, &x1, &y1);
      if (x1 > x0 && y1 > y0) {
        xoff = x0 - kPadding;
        yoff = y0 - kPadding;
        w = x1 - x0 + 2 * kPadding;
        h = y1 - y0 + 2 * kPadding;
      }
    }
    // A blank glyph such as the space keeps an empty box, which Layout takes as nothing to draw.
    if (w > 0 && h > 0) {
      g.x0 = static_cast<float>(xoff);
      g.y0 = static_cast<float>(yoff);
      g.x1 = static_cast<float>(xoff + w);
      g.y1 = static_cast<float>(yoff + h);
    }
    glyphs_[cp] = g;
    if (sdf) baked.push_back({cp, sdf, w, h});
  }
  // Find falls back to '?' without a further check, so a font lacking it must not get past this
  // point.
  if (!glyphs_.count(kFallback)) {
    log::Error("Cannot use font " + name_ + ": it has no '?' glyph");
    for (auto& b : baked) stbtt_FreeSDF(b.sdf, nullptr);
    return false;
  }
  if (!bakePage) return true;

  std::vector<stbrp_rect> rects(baked.size());
  // The extra pixel in width and height leaves a gap, so texture filtering at one glyph's edge
  // does not pick up its neighbour.
  for (size_t i = 0; i < baked.size(); ++i) rects[i] = {static_cast<int>(i), baked[i].w + 1, baked[i].h + 1, 0, 0, 0};
  int pw = 256, ph = 256;
  // Packs from scratch on each try and doubles the smaller side after a failure, width first on a
  // tie: 256x256, 512x256, 512x512, up to 4096x4096. One node per column of width lets the packer
  // work at full precision.
  for (;;) {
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
  pageW_ = pw;
  pageH_ = ph;
  // Zero reads as far outside a glyph, so the gaps stay invisible.
  alpha_.assign(static_cast<size_t>(pw) * ph, 0);
  for (size_t i = 0; i < baked.size(); ++i) {
    const Baked& b = baked[i];
    // The packer hands the rects back in their input order, so rects[i] still belongs to baked[i].
    const stbrp_rect& r = rects[i];
    for (int y = 0; y < b.h; ++y)
      std::memcpy(&alpha_[static_cast<size_t>(r.y + y) * pw + r.x], &b.sdf[y * b.w], static_cast<size_t>(b.w));
    Glyph& g = glyphs_[b.cp];
    // The coordinates span the bitmap without its gap pixel: x 64 and width 32 on a page 256 wide
    // give u0 0.25 and u1 0.375.
    g.u0 = static_cast<float>(r.x) / pw;
    g.v0 = static_cast<float>(r.y) / ph;
    g.u1 = static_cast<float>(r.x + b.w) / pw;
    g.v1 = static_cast<float>(r.y + b.h) / ph;
    stbtt_FreeSDF(b.sdf, nullptr);
  }
  return true;
}

// Never returns null, since Init and FromBaked both refuse a font without '?'. A U+FFFD from
// malformed text takes the same fallback when the font has no glyph for it.
const Font::Glyph* Font::Find(uint32_t cp) const {
  auto it = glyphs_.find(cp);
  if (it == glyphs_.end()) it = glyphs_.find(kFallback);
  return &it->second;
}

// Takes the font's glyph indices, not codepoints, and answers in bake pixels. A TrueType font asks
// stb_truetype; a baked one has no info_ and looks in kerning_, where a missing pair means 0
// because SaveBaked leaves zeros out.
float Font::Kern(int a, int b) const {
  if (info_) return stbtt_GetGlyphKernAdvance(&info_->font, a, b) * bakeScale_;
  // The first index fills the high 32 bits and the second the low. Passing through uint32_t stops
  // a negative index from spreading its sign over the other half; FromBaked builds the key the
  // same way.
  auto it = kerning_.find(static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32 | static_cast<uint32_t>(b));
  return it == kerning_.end() ? 0.f : it->second;
}

// --- baked files ------------------------------------------------------------
// "FWFONT1\0", then little-endian: bake size, ascent, descent, line gap
// (f32); page width, height (u32); glyph count, then per glyph codepoint
// (u32), font index (i32), advance, box x0 y0 x1 y1, uv u0 v0 u1 v1 (f32);
// kerning count, then per pair index a, index b (i32), kern (f32); the
// page's compressed size (u32) and its zlib stream.
namespace {
constexpr char kMagic[8] = {'F', 'W', 'F', 'O', 'N', 'T', '1', 0};

struct Writer {
  std::vector<uint8_t> out;
  template <class T>
  void Put(T v) {
    uint8_t b[sizeof(T)];
    std::memcpy(b, &v, sizeof(T));
    out.insert(out.end(), b, b + sizeof(T));
  }
};

// A read past the end returns zero and clears `ok`, which is never set again. Callers can
// therefore read a group of fields and test once afterwards.
struct Reader {
  const std::vector<uint8_t>& in;
  size_t at = 0;
  bool ok = true;
  template <class T>
  T Get() {
    T v{};
    if (at + sizeof(T) > in.size()) {
      ok = false;
      return v;
    }
    std::memcpy(&v, &in[at], sizeof(T));
    at += sizeof(T);
    return v;
  }
};
}  // namespace

// The result decides the loader: a .font file needs LoadBaked, a .ttf needs Load. The .ttf name is
// returned without checking that it exists.
std::string Font::PathFor(const std::string& base) {
  std::ifstream baked(base + ".font", std::ios::binary);
  return baked ? base + ".font" : base + ".ttf";
}

// Needs a font that holds its page, so one loaded for measuring alone is refused. The order of the
// Put calls is the file format and must change together with the reads in FromBaked.
bool Font::SaveBaked(const std::string& path) const {
  if (alpha_.empty()) {
    log::Error("Cannot save font " + name_ + ": it has no page");
    return false;
  }
  Writer w;
  w.out.insert(w.out.end(), kMagic, kMagic + sizeof kMagic);
  w.Put(bakeSize_);
  w.Put(ascent_);
  w.Put(descent_);
  w.Put(lineGap_);
  w.Put(static_cast<uint32_t>(pageW_));
  w.Put(static_cast<uint32_t>(pageH_));
  std::vector<uint32_t> cps;
  for (const auto& [cp, g] : glyphs_) cps.push_back(cp);
  std::sort(cps.begin(), cps.end());  // the same file from the same font
  w.Put(static_cast<uint32_t>(cps.size()));
  for (uint32_t cp : cps) {
    const Glyph& g = glyphs_.at(cp);
    w.Put(cp);
    w.Put(static_cast<int32_t>(g.index));
    for (float f : {g.advance, g.x0, g.y0, g.x1, g.y1, g.u0, g.v0, g.u1, g.v1}) w.Put(f);
  }
  // Tries each ordered pair, since kerning a-b differs from b-a. The charset has 95 + 96 + 9 = 200
  // characters, so a font made by Init writes at most 40000 pairs, well under the reader's limit.
  // Characters sharing a glyph repeat a pair, which the reader overwrites with the same value.
  std::vector<std::pair<std::pair<int, int>, float>> kerns;
  for (uint32_t a : cps)
    for (uint32_t b : cps) {
      const int ia = glyphs_.at(a).index, ib = glyphs_.at(b).index;
      if (float k = Kern(ia, ib); k != 0) kerns.push_back({{ia, ib}, k});
    }
  w.Put(static_cast<uint32_t>(kerns.size()));
  for (const auto& [pair, k] : kerns) {
    w.Put(static_cast<int32_t>(pair.first));
    w.Put(static_cast<int32_t>(pair.second));
    w.Put(k);
  }
  std::vector<uint8_t> packed = Deflate(alpha_);
  w.Put(static_cast<uint32_t>(packed.size()));
  w.out.insert(w.out.end(), packed.begin(), packed.end());
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(w.out.data()), static_cast<std::streamsize>(w.out.size()));
  if (!f) {
    log::Error("Cannot write font " + path);
    return false;
  }
  return true;
}

std::unique_ptr<Font> Font::LoadBaked(const std::string& path, bool withPage) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    log::Error("Cannot open font " + path);
    return nullptr;
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return FromBaked(bytes, path, withPage);
}

// Leaves info_ unset, which is what sends Kern to the stored pairs. Without `withPage` the
// compressed page must still be present in full, but it is not unpacked and the page size stays
// unset.
std::unique_ptr<Font> Font::FromBaked(const std::vector<uint8_t>& bytes, const std::string& name, bool withPage) {
  auto fail = [&name](const std::string& why) {
    log::Error("Cannot read font " + name + ": " + why);
    return nullptr;
  };
  if (bytes.size() < sizeof kMagic || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
    return fail("not a baked font");
  Reader r{bytes, sizeof kMagic};
  std::unique_ptr<Font> f(new Font());
  f->name_ = name;
  f->bakeSize_ = r.Get<float>();
  f->ascent_ = r.Get<float>();
  f->descent_ = r.Get<float>();
  f->lineGap_ = r.Get<float>();
  const uint32_t pw = r.Get<uint32_t>(), ph = r.Get<uint32_t>();
  // Written as a negated range so that a NaN bake size is refused too.
  if (!r.ok || !(f->bakeSize_ >= 8 && f->bakeSize_ <= 256) || pw == 0 || ph == 0 || pw > 4096 || ph > 4096)
    return fail("bad header");
  const uint32_t glyphs = r.Get<uint32_t>();
  if (!r.ok || glyphs > 65536) return fail("bad glyph count");
  // Data that ends early stops the loop, and the `ok` test after the kerning count then fails the
  // load.
  for (uint32_t i = 0; i < glyphs && r.ok; ++i) {
    const uint32_t cp = r.Get<uint32_t>();
    Glyph g{};
    g.index = r.Get<int32_t>();
    for (float* v : {&g.advance, &g.x0, &g.y0, &g.x1, &g.y1, &g.u0, &g.v0, &g.u1, &g.v1}) *v = r.Get<float>();
    f->glyphs_[cp] = g;
  }
  const uint32_t kerns = r.Get<uint32_t>();
  if (!r.ok || kerns > (1u << 22)) return fail("bad kerning count");
  for (uint32_t i = 0; i < kerns && r.ok; ++i) {
    const auto a = static_cast<uint32_t>(r.Get<int32_t>()), b = static_cast<uint32_t>(r.Get<int32_t>());
    f->kerning_[static_cast<uint64_t>(a) << 32 | b] = r.Get<float>();
  }
  const uint32_t packed = r.Get<uint32_t>();
  if (!r.ok || r.at + packed > bytes.size()) return fail("truncated");
  if (!f->glyphs_.count(kFallback)) return fail("it has no '?' glyph");
  if (withPage) {
    f->pageW_ = static_cast<int>(pw);
    f->pageH_ = static_cast<int>(ph);
    if (!Inflate(&bytes[r.at], packed, static_cast<size_t>(pw) * ph, f->alpha_)) return fail("damaged page");
  }
  return f;
}

float Font::LineHeight(float size) const { return (ascent_ - descent_ + lineGap_) * (size / bakeSize_); }

// Gives the softness of a glyph edge in page values scaled to 0..1: the change over half a screen
// pixel. At bake size 48, text of 48 screen pixels gets 0.5 * 25.6 / 255, about 0.05, and text of
// 24 gets about 0.1. The lower limit of 0.5 avoids dividing by zero.
float Font::Smoothing(float screenPixels) const {
  float bakePixelsPerScreenPixel = bakeSize_ / std::max(screenPixels, 0.5f);
  return std::clamp(0.5f * bakePixelsPerScreenPixel * kDistScale / 255.f, 0.01f, 0.45f);
}

// Calls fn(line, width in bake pixels) for every line.
template <class Fn>
void Font::ForEachLine(std::string_view text, Fn&& fn) const {
  size_t start = 0;
  for (;;) {
    // A newline at the end still opens a last, empty line: "a\n" calls fn twice.
    size_t end = text.find('\n', start);
    std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    float w = 0;
    // Starts afresh for each line, so no kerning reaches across a line break.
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
  // The line gap counts between lines but not after the last. With ascent 38.4, descent -9.6 and
  // gap 4, two lines at bake size are 52 + 48 = 100 high.
  return {width * k, ((lines - 1) * (ascent_ - descent_ + lineGap_) + (ascent_ - descent_)) * k};
}

// Appends to `out` without clearing it. The origin is the alignment edge or centre horizontally
// and the middle of the text block vertically, with y growing downwards.
void Font::Layout(std::string_view text, float size, Align align, std::vector<GlyphQuad>& out) const {
  if (text.empty() || size <= 0) return;
  float k = size / bakeSize_;
  float blockHeight = Measure(text, size).y;
  float baseline = -blockHeight * 0.5f + ascent_ * k;
  ForEachLine(text, [&](std::string_view line, float w) {
    float pen = align == Align::Left ? 0.f : align == Align::Center ? -w * k * 0.5f : -w * k;
    int prev = -1;
    for (size_t i = 0; i < line.size();) {
      const Glyph* g = Find(NextCodepoint(line, i));
      // Kerning and advance must follow the same steps as ForEachLine, or centred and
      // right-aligned lines would miss their anchor.
      if (prev >= 0) pen += Kern(prev, g->index) * k;
      if (g->x1 > g->x0)
        out.push_back(
            {pen + g->x0 * k, baseline + g->y0 * k, pen + g->x1 * k, baseline + g->y1 * k, g->u0, g->v0, g->u1, g->v1});
      pen += g->advance * k;
      prev = g->index;
    }
    baseline += (ascent_ - descent_ + lineGap_) * k;
  });
}

}  // namespace fw::render
