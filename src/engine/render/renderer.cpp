/*
 * Turns draw calls into quads in drawable pixels and hands a sorted frame to the back end.
 * BeginFrame empties the lists; a draw method checks that a frame is open, appends to quads_ and
 * calls Record, which notes the run of quads just added. EndFrame sorts the records, rebuilds the
 * quads in that order and calls OnBeginFrame and Flush, unless the picture may be skipped as
 * unchanged. Positions are converted at the draw call, so the camera, layer and screen transform
 * must be set before it. Sprite pages and fonts share one counter of texture ids.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/log.h"
#include "engine/render/batch.h"

namespace fw::render {
namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kEdgePad = 1.5f;  // pixels around a shape for its smoothed edge

float Clamp01(float v) { return v > 0 ? (v < 1 ? v : 1) : 0; }  // NaN -> 0

// Clamps, premultiplies and rounds to bytes: (1, 0.5, 0) at alpha 0.5 becomes 128, 64, 0, 128.
void Pack(Color c, uint8_t out[4]) {
  float a = Clamp01(c.a);
  out[0] = static_cast<uint8_t>(Clamp01(c.r) * a * 255.f + 0.5f);
  out[1] = static_cast<uint8_t>(Clamp01(c.g) * a * 255.f + 0.5f);
  out[2] = static_cast<uint8_t>(Clamp01(c.b) * a * 255.f + 0.5f);
  out[3] = static_cast<uint8_t>(a * 255.f + 0.5f);
}

// Unit vectors in pixel space (y down) of a frame turned counter-clockwise
// on screen by `deg`: its x axis and its up axis.
void Axes(float deg, Vec2& ex, Vec2& ey) {
  // The sines are negated because y grows downwards: at 90 degrees ex is (0, -1), up the screen,
  // and ey is (-1, 0), to the left.
  float r = deg * kPi / 180.f, c = std::cos(r), s = std::sin(r);
  ex = {c, -s};
  ey = {-s, -c};
}
}  // namespace

int FrameStats::TotalDraws() const {
  int n = 0;
  for (int d : draws) n += d;
  return n;
}

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::BeginFrame(Color clear, int pixelW, int pixelH) {
  if (inFrame_) log::Warning("Renderer: BeginFrame without EndFrame; the open frame is dropped");
  inFrame_ = true;
  // Touch stamps pages with this number and ReleaseIdlePages compares against it, so it has to
  // change with every frame.
  ++frameNumber_;
  seq_ = 0;
  quads_.clear();
  draws_.clear();
  // Layer and clipping start afresh, while the camera's centre and size and the screen transform
  // carry over from the frame before.
  layer_ = Layer::World;
  clipping_ = false;
  clipPixels_.clear();
  camera_.pixelWidth = std::max(pixelW, 0);
  camera_.pixelHeight = std::max(pixelH, 0);
  clear_ = clear;
}

namespace {
// What a frame would put on screen, as one number: equal numbers, equal pictures.
uint64_t FrameSignature(const std::vector<Quad>& quads, Color clear, int w, int h) {
  uint64_t hash = 0x9e3779b97f4a7c15ull;
  auto mix = [&hash](uint64_t v) {
    hash ^= v + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
    hash *= 0xff51afd7ed558ccdull;
  };
  // Floats are hashed by their bit patterns, so the smallest change counts, and 0 and -0 count as
  // different.
  auto bits = [](float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return static_cast<uint64_t>(u);
  };
  mix(bits(clear.r) | bits(clear.g) << 32);
  mix(bits(clear.b) | bits(clear.a) << 32);
  mix(static_cast<uint64_t>(static_cast<uint32_t>(w)) | static_cast<uint64_t>(static_cast<uint32_t>(h)) << 32);
  mix(quads.size());
  // Padding bytes would hold arbitrary values and make equal quads hash differently. A new field
  // in Quad must change the 23 here and in the loop below.
  static_assert(sizeof(Quad) % 4 == 0 && sizeof(Quad) == 23 * 4, "Quad has padding; hash its fields");
  for (const Quad& q : quads) {
    uint32_t words[23];
    std::memcpy(words, &q, sizeof words);
    // Eleven pairs of words cover 0 to 21; the odd one, word 22, is mixed in alone.
    for (int i = 0; i + 1 < 23; i += 2) mix(words[i] | static_cast<uint64_t>(words[i + 1]) << 32);
    mix(words[22]);
  }
  // EndFrame keeps 0 for "no earlier frame", so it is not handed out as a signature.
  return hash == 0 ? 1 : hash;
}
}  // namespace

bool Renderer::EndFrame() {
  if (!inFrame_) {
    log::Warning("Renderer: EndFrame without BeginFrame");
    return false;
  }
  inFrame_ = false;
  // The sort must be stable: draws with the same layer and sorting order keep the order of their
  // calls.
  std::stable_sort(draws_.begin(), draws_.end(), [](const DrawRecord& a, const DrawRecord& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    return a.sortingOrder < b.sortingOrder;
  });
  sortedQuads_.clear();
  stats_ = FrameStats{};
  // Copies each draw's run of quads behind the previous one, so draws that follow each other also
  // have neighbouring quads. If A holds quads 0 to 8 and B quad 9, and B sorts first, B's
  // firstQuad becomes 0 and A's becomes 1. The old firstQuad indexes quads_, the new one
  // sortedQuads_, so it is overwritten only after the copy.
  for (DrawRecord& d : draws_) {
    uint32_t first = static_cast<uint32_t>(sortedQuads_.size());
    sortedQuads_.insert(sortedQuads_.end(), quads_.begin() + d.firstQuad, quads_.begin() + d.firstQuad + d.quadCount);
    d.firstQuad = first;
    ++stats_.draws[static_cast<int>(d.kind)];
  }
  stats_.quads = static_cast<int>(sortedQuads_.size());
  // An empty drawable has no area to divide by, so its cover figures stay 0.
  if (camera_.pixelWidth > 0 && camera_.pixelHeight > 0) {
    const float screen = static_cast<float>(camera_.pixelWidth) * static_cast<float>(camera_.pixelHeight);
    for (const Quad& q : sortedQuads_) {
      // The quad's box clipped to the drawable (rotated quads by their bounds).
      const float ex = std::abs(q.axisX.x) + std::abs(q.axisY.x), ey = std::abs(q.axisX.y) + std::abs(q.axisY.y);
      // The overlap along x: a quad centred at 10 reaching 20 each way on a drawable 100 wide
      // gives min(30, 100) - max(-10, 0) = 30. A result of zero or less means it is off the
      // screen.
      const float w =
          std::min(q.center.x + ex, static_cast<float>(camera_.pixelWidth)) - std::max(q.center.x - ex, 0.f);
      const float h =
          std::min(q.center.y + ey, static_cast<float>(camera_.pixelHeight)) - std::max(q.center.y - ey, 0.f);
      if (w <= 0 || h <= 0) continue;
      const float a = w * h / screen;
      // Sums shares of the screen per kind; overlapping quads count again, so a figure can pass 1.
      stats_.cover[static_cast<int>(KindOf(q))] += a;
    }
  }
  // The statistics above are already filled in at this point, so a skipped frame still reports its
  // draws and quads.
  if (skipUnchanged_) {
    uint64_t signature = FrameSignature(sortedQuads_, clear_, camera_.pixelWidth, camera_.pixelHeight);
    // What is clipped, and to what, is part of the picture too.
    for (const DrawRecord& d : draws_) signature = signature * 31 + (d.clipped ? d.firstQuad + 1 : 0);
    for (Vec2 p : clipPixels_) {
      uint32_t u[2];
      std::memcpy(u, &p, sizeof u);
      signature = signature * 1099511628211ull + (u[0] ^ (static_cast<uint64_t>(u[1]) << 32));
    }
    if (signature == 0) signature = 1;
    // Same picture as the last one flushed: the back end is not called, and false tells the caller
    // that nothing new was drawn.
    if (signature == lastSignature_) return false;
    lastSignature_ = signature;
  } else {
    // Forgets the old picture, so the first frame after skipping is turned on again is drawn.
    lastSignature_ = 0;
  }
  OnBeginFrame(clear_, camera_.pixelWidth, camera_.pixelHeight);
  Flush(draws_, sortedQuads_);
  return true;
}

void Renderer::SetCamera(Vec2 center, float orthoSize) {
  // Written as !(x > 0) because NaN fails every comparison and is refused this way along with zero
  // and negatives. The camera keeps its last good values.
  if (!(orthoSize > 0) || !std::isfinite(orthoSize) || !std::isfinite(center.x) || !std::isfinite(center.y)) {
    log::Error("Renderer: camera size " + std::to_string(orthoSize) + " refused; keeping " +
               std::to_string(camera_.orthoSize));
    return;
  }
  camera_.center = center;
  camera_.orthoSize = orthoSize;
}

void Renderer::SetScreenTransform(Vec2 offsetPixels, float scale) {
  if (!(scale > 0) || !std::isfinite(scale)) {
    log::Error("Renderer: screen scale " + std::to_string(scale) + " refused");
    return;
  }
  screenOffset_ = offsetPixels;
  screenScale_ = scale;
}

void Renderer::SetPixelsPerUnit(float ppu) {
  if (!(ppu > 0) || !std::isfinite(ppu)) {
    log::Error("Renderer: pixels per unit " + std::to_string(ppu) + " refused");
    return;
  }
  pixelsPerUnit_ = ppu;
}

// Drawable pixels per unit of the current layer; draw methods multiply lengths by it and pass
// positions through ToPixels.
float Renderer::UnitScale() const { return layer_ == Layer::World ? camera_.PixelsPerUnit() : screenScale_; }

Vec2 Renderer::ToPixels(Vec2 p) const {
  if (layer_ == Layer::World) return camera_.WorldToScreen(p);
  // Outside the world layer y keeps its direction: with offset (10, 20) and scale 2, point (5, 5)
  // lands on (20, 30).
  return {screenOffset_.x + p.x * screenScale_, screenOffset_.y + p.y * screenScale_};
}

// --- assets ----------------------------------------------------------------

bool Renderer::LoadAtlas(const std::string& jsonPath) { return AddDecoded(DecodeAtlasPage(jsonPath, WantsPages())); }

bool Renderer::AddDecoded(DecodedPage&& decoded, bool releasable) {
  if (!decoded.ok) return false;
  // AddPage takes its id from this counter, so the value is read beforehand to know which texture
  // the page received.
  const int texture = nextTexture_;
  const bool added = AddPage(decoded.atlas, WantsPages() ? &decoded.page : nullptr, decoded.name);
  decoded.page = Image{};  // the GPU has it
  // Remembers the path and size so that Touch can decode the page again after ReleaseIdlePages has
  // dropped it.
  if (added && releasable && WantsPages())
    releasable_[texture] = {decoded.name, decoded.atlas.width, decoded.atlas.height};
  if (added && !decoded.atlas.onDemand.empty()) {
    const size_t slash = decoded.name.find_last_of('/');
    AddOnDemand((slash == std::string::npos ? std::string() : decoded.name.substr(0, slash + 1)) +
                decoded.atlas.onDemand);
  }
  return added;
}

// Registers the sprites of a page without decoding its pixels. Names and sizes work at once, and
// the texture id is reserved; Touch creates the texture under that id at the first draw.
bool Renderer::AddOnDemand(const std::string& jsonPath) {
  DecodedPage table = DecodeAtlasPage(jsonPath, false);
  if (!table.ok) return false;
  const int texture = nextTexture_;
  if (!AddPage(table.atlas, nullptr, jsonPath, true)) return false;
  if (WantsPages()) {
    ReleasablePage& page = releasable_[texture];
    page = {jsonPath, table.atlas.width, table.atlas.height};
    page.loaded = false;  // until one of its sprites is drawn
  }
  return true;
}

// Lets go of pages not drawn from in the current frame. Call it after the frame's draws and before
// the next BeginFrame: right after BeginFrame no page carries the new number yet, so every loaded
// one would go.
void Renderer::ReleaseIdlePages() {
  for (auto& [texture, page] : releasable_)
    if (page.loaded && page.lastFrame != frameNumber_) {
      DestroyTexture(texture);
      page.loaded = false;
    }
}

void Renderer::Touch(int texture) {
  auto it = releasable_.find(texture);
  // Pages that were not registered as releasable stay loaded and need no bookkeeping.
  if (it == releasable_.end()) return;
  ReleasablePage& page = it->second;
  page.lastFrame = frameNumber_;
  if (page.loaded || page.broken) return;
  // Drawn again after it was let go: decoded here, on the drawing thread.
  DecodedPage again =
      page.path.ends_with(".json") ? DecodeAtlasPage(page.path, true) : DecodeSpritePage("", page.path, 1, true);
  // Sprite texture coordinates were worked out from the old page size, so a page of another size
  // would show the wrong areas.
  if (!again.ok || again.page.width != page.width || again.page.height != page.height) {
    log::Error(page.path + ": page cannot be loaded again (missing, or no longer " + std::to_string(page.width) + "x" +
               std::to_string(page.height) + ")");
    // Stops the file from being decoded, and the error logged, at every later draw.
    page.broken = true;
    return;
  }
  // Reusing the old id keeps existing sprite entries valid.
  CreateTexture(texture, again.page);
  page.loaded = true;
}

bool Renderer::LoadAtlasForDensity(const std::string& dir, float pixelDensity) {
  return LoadAtlas(AtlasPathForDensity(dir, pixelDensity));
}

bool Renderer::AddAtlas(const Atlas& atlas, const Image* page, const std::string& name) {
  if (!page) return AddPage(atlas, nullptr, name);
  // Works on a copy, so the caller's page keeps its straight alpha.
  Image pm = *page;
  Premultiply(pm);
  return AddPage(atlas, &pm, name);
}

bool Renderer::AddPage(const Atlas& atlas, const Image* page, const std::string& name, bool later) {
  // Both checks run before an id is taken or a sprite stored, so a refused page changes nothing.
  if (page && (page->width != atlas.width || page->height != atlas.height)) {
    log::Error(name + ": field 'size' [" + std::to_string(atlas.width) + ", " + std::to_string(atlas.height) +
               "] does not match the page (" + std::to_string(page->width) + "x" + std::to_string(page->height) + ")");
    return false;
  }
  if (!page && WantsPages() && !later) {
    log::Error(name + ": atlas has no page");
    return false;
  }
  // An id is used up even without pixels, so sprites of different pages still differ in texture
  // when nothing is uploaded.
  int texture = nextTexture_++;
  if (page) CreateTexture(texture, *page);
  float w = static_cast<float>(atlas.width), h = static_cast<float>(atlas.height);
  for (const AtlasSprite& s : atlas.sprites) {
    // Texture coordinates are fractions of the page: x 64 and width 32 on a page 256 wide give u
    // from 0.25 to 0.375.
    SpriteEntry e{texture,
                  s.x / w,
                  s.y / h,
                  (s.x + s.w) / w,
                  (s.y + s.h) / h,
                  static_cast<float>(s.w),
                  static_cast<float>(s.h),
                  atlas.scale,
                  s.pivot};
    auto it = spriteIndex_.find(s.name);
    if (it != spriteIndex_.end()) {
      log::Warning(name + ": sprite '" + s.name + "' replaces one loaded earlier");
      // Overwrites the entry in place, so a SpriteId found earlier now shows the new picture.
      sprites_[it->second] = e;
    } else {
      spriteIndex_.emplace(s.name, static_cast<int>(sprites_.size()));
      sprites_.push_back(e);
    }
  }
  return true;
}

bool Renderer::LoadSpriteImage(const std::string& name, const std::string& pngPath, float scale) {
  return AddDecoded(DecodeSpritePage(name, pngPath, scale, WantsPages()));
}

void Renderer::UnloadSprite(std::string_view name) {
  auto it = spriteIndex_.find(name);
  if (it == spriteIndex_.end()) return;
  const int texture = sprites_[it->second].texture;
  // The entry stays in sprites_ because removing it would shift the indices that other SpriteIds
  // hold; just the name is erased.
  sprites_[it->second].texture = -1;
  spriteIndex_.erase(it);
  // The texture may go only when no remaining name refers to it, which takes a walk over the whole
  // index.
  for (const auto& [other, index] : spriteIndex_)
    if (sprites_[index].texture == texture) return;  // the page holds other sprites
  if (texture >= 0) DestroyTexture(texture);
  releasable_.erase(texture);
}

SpriteId Renderer::FindSprite(std::string_view name) const {
  auto it = spriteIndex_.find(name);
  return it == spriteIndex_.end() ? SpriteId{} : SpriteId{it->second};
}

Vec2 Renderer::SpriteSize(std::string_view name) const {
  SpriteId id = FindSprite(name);
  if (!id.Valid()) {
    // emplace succeeds once per key, so a name is reported once. DrawSprite uses the same map, and
    // a name reported there is not reported again here.
    if (warnedSprites_.emplace(std::string(name), true).second)
      log::Warning("Renderer: unknown sprite '" + std::string(name) + "'");
    return {0, 0};
  }
  return SpriteSize(id);
}

Vec2 Renderer::SpriteSize(SpriteId id) const {
  if (!id.Valid() || id.index >= static_cast<int>(sprites_.size())) return {0, 0};
  const SpriteEntry& e = sprites_[id.index];
  // World units: 200 page pixels at atlas scale 2 and 100 pixels per unit make 200 / (100 * 2) = 1
  // unit.
  return {e.pixelW / (pixelsPerUnit_ * e.atlasScale), e.pixelH / (pixelsPerUnit_ * e.atlasScale)};
}

Vec2 Renderer::SpritePixelSize(SpriteId id) const {
  if (!id.Valid() || id.index >= static_cast<int>(sprites_.size())) return {0, 0};
  const SpriteEntry& e = sprites_[id.index];
  // Pixels at density 1, the natural size outside the world layer: 200 page pixels at atlas scale
  // 2 give 100.
  return {e.pixelW / e.atlasScale, e.pixelH / e.atlasScale};
}

FontId Renderer::LoadFont(const std::string& path, float bakePixelSize) {
  // A ".ttf" is baked here at bakePixelSize; any other path is read as an already baked font and
  // that size is ignored.
  auto font =
      path.ends_with(".ttf") ? Font::Load(path, bakePixelSize, WantsPages()) : Font::LoadBaked(path, WantsPages());
  if (!font) return kNoFont;
  int texture = -1;
  if (!font->AlphaPage().empty()) {
    texture = nextTexture_++;
    CreateAlphaTexture(texture, font->PageWidth(), font->PageHeight(), font->AlphaPage().data());
    // Must follow the upload, which reads straight from the font's page.
    font->ReleasePage();  // the GPU has it
  }
  fonts_.push_back({std::move(font), texture});
  return static_cast<FontId>(fonts_.size() - 1);
}

// Widens a one-channel page to RGBA with the coverage in alpha and white elsewhere; the text
// shaders read just the alpha.
void Renderer::CreateAlphaTexture(int texture, int w, int h, const uint8_t* alpha) {
  Image page;
  page.width = w;
  page.height = h;
  page.rgba.assign(static_cast<size_t>(w) * h * 4, 255);
  for (size_t i = 0; i < static_cast<size_t>(w) * h; ++i) page.rgba[i * 4 + 3] = alpha[i];
  CreateTexture(texture, page);
}

const Font* Renderer::GetFont(FontId id) const {
  return id >= 0 && id < static_cast<FontId>(fonts_.size()) ? fonts_[id].font.get() : nullptr;
}

// --- drawing ---------------------------------------------------------------

bool Renderer::Accept(DrawKind) {
  // Draws outside a frame are dropped. The flag is not cleared by BeginFrame, so a loop of such
  // draws logs one warning.
  if (inFrame_) return true;
  if (!warnedOutsideFrame_) log::Warning("Renderer: draw outside BeginFrame/EndFrame dropped");
  warnedOutsideFrame_ = true;
  return false;
}

void Renderer::Record(DrawKind kind, uint32_t firstQuad, int sortingOrder, SpriteId sprite) {
  // Call this after the quads are pushed: the count is what was added since firstQuad, so 12
  // before and 15 now make 3. A count of 0 is valid and keeps the draw in the list.
  draws_.push_back({kind, layer_, sortingOrder, seq_++, sprite, firstQuad,
                    static_cast<uint32_t>(quads_.size()) - firstQuad, clipping_ && !clipPixels_.empty()});
}

// Corners are projected with the camera as it is now, so set the camera first. There is one
// outline, and a later call replaces it; fewer than three points remove it, and draws recorded
// after that are not clipped.
void Renderer::SetClipPolygon(const std::vector<Vec2>& worldOutline) {
  clipPixels_.clear();
  if (worldOutline.size() < 3) return;
  for (Vec2 p : worldOutline) clipPixels_.push_back(camera_.WorldToScreen(p));
}

void Renderer::DrawSprite(std::string_view name, Vec3 pos, Vec2 size, float rotationDeg, Color tint, int sortingOrder,
                          const SpriteOptions& options) {
  SpriteId id = FindSprite(name);
  if (!id.Valid()) {
    if (warnedSprites_.emplace(std::string(name), true).second)
      log::Warning("Renderer: unknown sprite '" + std::string(name) + "' not drawn");
    return;
  }
  DrawSprite(id, pos, size, rotationDeg, tint, sortingOrder, options);
}

const Renderer::SpriteEntry* Renderer::Drawable(SpriteId id) const {
  if (id.Valid() && id.index < static_cast<int>(sprites_.size())) return &sprites_[id.index];
  if (warnedSprites_.emplace("#" + std::to_string(id.index), true).second)
    log::Warning("Renderer: invalid sprite id " + std::to_string(id.index) + " not drawn");
  return nullptr;
}

void Renderer::DrawSprite(SpriteId id, Vec3 pos, Vec2 size, float rotationDeg, Color tint, int sortingOrder,
                          const SpriteOptions& options) {
  if (!Accept(DrawKind::Sprite)) return;
  const SpriteEntry* sprite = Drawable(id);
  if (!sprite) return;
  // Brings the page back now if it was let go, so that its texture exists by the time the frame is
  // flushed.
  Touch(sprite->texture);
  const SpriteEntry& e = *sprite;
  uint32_t first = static_cast<uint32_t>(quads_.size());
  float amount = options.fill == FillMethod::None ? 1.f : Clamp01(options.fillAmount);
  // An empty fill still counts as a draw, with no quads.
  if (amount <= 0) {
    Record(DrawKind::Sprite, first, sortingOrder, id);
    return;
  }
  if (size.x == 0 && size.y == 0) size = layer_ == Layer::World ? SpriteSize(id) : SpritePixelSize(id);
  float hx = size.x * 0.5f, hy = size.y * 0.5f;
  // The way from `pos` to the quad's centre, before turning, with y up. Pivot y is measured from
  // the top: pivot (0.5, 1) and size (2, 4) give (0, 2), so the sprite stands on `pos`.
  Vec2 off = options.usePivot ? Vec2{(0.5f - e.pivot.x) * size.x, (e.pivot.y - 0.5f) * size.y} : Vec2{};
  Quad q;
  q.u0 = e.u0, q.v0 = e.v0, q.u1 = e.u1, q.v1 = e.v1;
  if (options.fill == FillMethod::Horizontal) {
    // Keeps the left part: for width 20 and amount 0.25 the centre moves by -10 + 2.5 = -7.5 and
    // the half width becomes 2.5, covering -10 to -5. The right texture edge is cut by the same
    // share, so nothing is squeezed.
    off.x += -hx + hx * amount;
    hx *= amount;
    q.u1 = e.u0 + (e.u1 - e.u0) * amount;
  } else if (options.fill == FillMethod::Vertical) {
    // Keeps the bottom part, so the top texture edge moves down: v from 0 to 1 at amount 0.25
    // starts at 0.75.
    off.y += -hy + hy * amount;
    hy *= amount;
    q.v0 = e.v1 - (e.v1 - e.v0) * amount;
  }
  float k = UnitScale();
  Vec2 ex, ey;
  Axes(rotationDeg, ex, ey);
  // The offset is turned along with the axes, so the sprite rotates about its pivot and not about
  // its middle.
  q.center = ToPixels({pos.x, pos.y}) + (ex * off.x + ey * off.y) * k;
  q.axisX = ex * (hx * k);
  q.axisY = ey * (hy * k);
  q.local = {hx * k, hy * k};
  Pack(tint, q.color);
  q.misc[0] = static_cast<float>(ShadeMode::Sprite);
  q.misc[1] = amount;
  // A radial fill keeps the whole quad; the fragment shader cuts it by angle from `local`,
  // clockwise from the top, so 0.25 leaves the upper right quarter.
  q.misc[2] = options.fill == FillMethod::Radial ? 1.f : 0.f;
  q.texture = e.texture;
  quads_.push_back(q);
  Record(DrawKind::Sprite, first, sortingOrder, id);
}

// Draws a three by three grid whose corners keep their proportions while the edges and the middle
// stretch, unless the target is too small for the borders. The signs of `size` are ignored.
void Renderer::DrawSpriteSliced(SpriteId id, Vec2 center, Vec2 size, const Insets& insets, Color tint, int sortingOrder,
                                float insetScale) {
  if (!Accept(DrawKind::Sprite)) return;
  const SpriteEntry* sprite = Drawable(id);
  if (!sprite) return;
  Touch(sprite->texture);
  const SpriteEntry& e = *sprite;
  uint32_t first = static_cast<uint32_t>(quads_.size());
  // Borders in page pixels, never more than the sprite holds.
  auto fit = [](float a, float b, float total, float& outA, float& outB) {
    // Negative borders become 0, and a pair that is too wide shrinks in proportion: 30 and 10 in a
    // total of 20 become 15 and 5.
    a = std::max(a, 0.f), b = std::max(b, 0.f);
    float f = a + b > total && a + b > 0 ? total / (a + b) : 1.f;
    outA = a * f, outB = b * f;
  };
  float pl, pr, pt, pb;
  // Insets are given at density 1, so the atlas scale turns them into page pixels.
  fit(insets.left * e.atlasScale, insets.right * e.atlasScale, e.pixelW, pl, pr);
  fit(insets.top * e.atlasScale, insets.bottom * e.atlasScale, e.pixelH, pt, pb);
  float k = UnitScale();
  float unitsPerPixel1x = layer_ == Layer::World ? 1.f / pixelsPerUnit_ : 1.f;
  // Drawable pixels per page pixel. In the world at 100 pixels per unit, atlas scale 2, k 50 and
  // insetScale 1 it is 0.01 / 2 * 50 = 0.25, so a border of 20 page pixels is drawn 5 wide.
  float perPagePixel = unitsPerPixel1x / e.atlasScale * std::max(insetScale, 0.f) * k;
  float w = std::fabs(size.x) * k, h = std::fabs(size.y) * k;
  float l, r, t, b;
  // Fitted again to the drawn size so opposite borders cannot cross. The texture coordinates below
  // still use the page borders, so corners shrink and are not cropped.
  fit(pl * perPagePixel, pr * perPagePixel, w, l, r);
  fit(pt * perPagePixel, pb * perPagePixel, h, t, b);
  Vec2 c = ToPixels(center);
  const float xs[4] = {c.x - w * 0.5f, c.x - w * 0.5f + l, c.x + w * 0.5f - r, c.x + w * 0.5f};
  const float ys[4] = {c.y - h * 0.5f, c.y - h * 0.5f + t, c.y + h * 0.5f - b, c.y + h * 0.5f};
  float du = (e.u1 - e.u0) / e.pixelW, dv = (e.v1 - e.v0) / e.pixelH;
  const float us[4] = {e.u0, e.u0 + pl * du, e.u1 - pr * du, e.u1};
  const float vs[4] = {e.v0, e.v0 + pt * dv, e.v1 - pb * dv, e.v1};
  Quad q;
  Pack(tint, q.color);
  q.misc[0] = static_cast<float>(ShadeMode::Sprite);
  q.misc[1] = 1;
  q.texture = e.texture;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      float hw = (xs[col + 1] - xs[col]) * 0.5f, hh = (ys[row + 1] - ys[row]) * 0.5f;
      // A border of 0 leaves an empty row or column, so between none and nine quads are pushed,
      // all under one record.
      if (hw <= 0 || hh <= 0) continue;
      q.center = {xs[col] + hw, ys[row] + hh};
      q.axisX = {hw, 0};
      q.axisY = {0, -hh};
      q.local = {hw, hh};
      q.u0 = us[col], q.u1 = us[col + 1], q.v0 = vs[row], q.v1 = vs[row + 1];
      quads_.push_back(q);
    }
  Record(DrawKind::Sprite, first, sortingOrder, id);
}

// Appends one rounded box, from which circles, rings, rectangles and lines are made. Measures are
// drawable pixels and dirX must have length 1. A half size that is zero, negative or NaN adds
// nothing, and the caller's Record then counts no quad.
void Renderer::PushShape(Vec2 centerPx, Vec2 dirX, Vec2 halfPx, float radiusPx, Color fill, const Border& border,
                         float hollowPx, float softPx) {
  if (!(halfPx.x > 0) || !(halfPx.y > 0)) return;
  float pad = kEdgePad + std::max(softPx, 0.f);
  // A quarter turn from dirX: (1, 0) gives (0, -1), which is up on the screen.
  Vec2 dirY{dirX.y, -dirX.x};
  Quad q;
  q.center = centerPx;
  // The quad is larger than the shape so that the smoothed edge is not cut off. `local` grows by
  // the same pad, which keeps one local unit at one pixel: half size 10 without softness gives
  // 11.5 in both.
  q.axisX = dirX * (halfPx.x + pad);
  q.axisY = dirY * (halfPx.y + pad);
  q.local = {halfPx.x + pad, halfPx.y + pad};
  float minHalf = std::min(halfPx.x, halfPx.y);
  q.shape[0] = halfPx.x;
  q.shape[1] = halfPx.y;
  // A radius beyond the shorter half size is cut to it: 50 on a box of half size 20 by 5 becomes
  // 5, which gives round ends.
  q.shape[2] = std::clamp(radiusPx, 0.f, minHalf);
  q.shape[3] = std::clamp(border.width, 0.f, minHalf);
  Pack(fill, q.color);
  Pack(border.color, q.color2);
  q.misc[0] = static_cast<float>(ShadeMode::Shape);
  q.misc[1] = std::clamp(hollowPx, 0.f, minHalf);
  q.misc[2] = std::max(softPx, 0.f);
  quads_.push_back(q);
}

void Renderer::DrawCircle(Vec2 center, float radius, Color color, int sortingOrder, float softness) {
  if (!Accept(DrawKind::Circle)) return;
  uint32_t first = static_cast<uint32_t>(quads_.size());
  float k = UnitScale(), r = radius * k;
  // A circle is a box whose corner radius equals its half size.
  PushShape(ToPixels(center), {1, 0}, {r, r}, r, color, {}, 0, softness * k);
  Record(DrawKind::Circle, first, sortingOrder);
}

void Renderer::DrawRing(Vec2 center, float radius, float thickness, Color color, int sortingOrder) {
  if (!Accept(DrawKind::Ring)) return;
  uint32_t first = static_cast<uint32_t>(quads_.size());
  float k = UnitScale(), r = radius * k;
  // The band lies inside the radius: radius 20 and thickness 4 cover 16 to 20. Without a positive
  // thickness the draw is recorded empty, since a hollow width of 0 would mean a solid disc.
  if (thickness > 0) PushShape(ToPixels(center), {1, 0}, {r, r}, r, color, {}, thickness * k, 0);
  Record(DrawKind::Ring, first, sortingOrder);
}

void Renderer::DrawRoundedRect(Vec2 center, Vec2 size, float cornerRadius, Color fill, int sortingOrder,
                               const Border& border, float rotationDeg) {
  if (!Accept(DrawKind::RoundedRect)) return;
  uint32_t first = static_cast<uint32_t>(quads_.size());
  float k = UnitScale();
  Vec2 ex, ey;
  Axes(rotationDeg, ex, ey);
  // The signs of `size` are dropped, and the corner and border widths are scaled like the size, so
  // they grow with the zoom.
  PushShape(ToPixels(center), ex, {std::fabs(size.x) * 0.5f * k, std::fabs(size.y) * 0.5f * k}, cornerRadius * k, fill,
            {border.width * k, border.color}, 0, 0);
  Record(DrawKind::RoundedRect, first, sortingOrder);
}

void Renderer::DrawLine(Vec2 a, Vec2 b, float width, Color color, int sortingOrder) {
  if (!Accept(DrawKind::Line)) return;
  uint32_t first = static_cast<uint32_t>(quads_.size());
  float k = UnitScale(), hw = width * 0.5f * k;
  Vec2 pa = ToPixels(a), pb = ToPixels(b), d = pb - pa;
  float len = std::sqrt(d.x * d.x + d.y * d.y);
  // Points that nearly coincide give no direction to normalise, so any will do: the result is a
  // round dot as wide as the line.
  Vec2 dir = len > 1e-4f ? d * (1.f / len) : Vec2{1, 0};
  // Round ends reach half the width past both points: 10 pixels long and 4 wide gives half sizes 7
  // and 2, so 14 pixels overall.
  PushShape((pa + pb) * 0.5f, dir, {len * 0.5f + hw, hw}, hw, color, {}, 0, 0);
  Record(DrawKind::Line, first, sortingOrder);
}

void Renderer::DrawPolyline(std::span<const Vec2> points, float width, Color color, bool closed, int sortingOrder) {
  if (!Accept(DrawKind::Polyline)) return;
  uint32_t first = static_cast<uint32_t>(quads_.size());
  float k = UnitScale(), hw = width * 0.5f * k;
  size_t n = points.size();
  // One point makes one segment to itself, a dot. Four points make 3 segments, or 4 when closed;
  // two points make 1 either way, so the line is not drawn twice.
  size_t segments = n < 2 ? n : (closed && n > 2 ? n : n - 1);
  for (size_t i = 0; i < segments; ++i) {
    Vec2 pa = ToPixels(points[i]), pb = ToPixels(points[(i + 1) % n]), d = pb - pa;
    float len = std::sqrt(d.x * d.x + d.y * d.y);
    Vec2 dir = len > 1e-4f ? d * (1.f / len) : Vec2{1, 0};
    // Every segment has its own round ends, and these overlap at the corners and fill the joints.
    PushShape((pa + pb) * 0.5f, dir, {len * 0.5f + hw, hw}, hw, color, {}, 0, 0);
  }
  Record(DrawKind::Polyline, first, sortingOrder);
}

void Renderer::DrawText(FontId fontId, std::string_view text, Vec2 pos, float pixelSize, Color color, Align align,
                        int sortingOrder) {
  if (!Accept(DrawKind::Text)) return;
  const Font* font = GetFont(fontId);
  if (!font) {
    // The key prefix keeps font warnings apart from the "#" keys of sprite ids in the shared map.
    if (warnedSprites_.emplace("font#" + std::to_string(fontId), true).second)
      log::Warning("Renderer: text drawn with unknown font " + std::to_string(fontId) + " not drawn");
    return;
  }
  uint32_t first = static_cast<uint32_t>(quads_.size());
  float k = UnitScale();
  Vec2 anchor = ToPixels(pos);
  glyphScratch_.clear();
  // Laid out in the layer's units around the origin; the loop below scales by k and adds the
  // anchor.
  font->Layout(text, pixelSize, align, glyphScratch_);
  Quad q;
  Pack(color, q.color);
  q.misc[0] = static_cast<float>(ShadeMode::Text);
  // Edge smoothing depends on the size on the screen, hence pixelSize * k and not the layout size.
  q.misc[1] = font->Smoothing(pixelSize * k);
  q.texture = fonts_[fontId].texture;
  for (const GlyphQuad& g : glyphScratch_) {
    q.center = anchor + Vec2{(g.x0 + g.x1) * 0.5f, (g.y0 + g.y1) * 0.5f} * k;
    q.axisX = {(g.x1 - g.x0) * 0.5f * k, 0};
    // Glyph boxes have y down while axisY points up, hence the minus here and again in `local`.
    q.axisY = {0, -(g.y1 - g.y0) * 0.5f * k};
    q.local = {q.axisX.x, -q.axisY.y};
    q.u0 = g.u0, q.v0 = g.v0, q.u1 = g.u1, q.v1 = g.v1;
    quads_.push_back(q);
  }
  Record(DrawKind::Text, first, sortingOrder);
}

Vec2 Renderer::MeasureText(FontId fontId, std::string_view text, float pixelSize) const {
  const Font* font = GetFont(fontId);
  // An unknown font measures as zero, without a warning.
  return font ? font->Measure(text, pixelSize) : Vec2{0, 0};
}

// --- output ----------------------------------------------------------------

bool Renderer::ReadPixels(Image&) { return false; }

bool Renderer::SaveScreenshot(const std::string& path) {
  Image img;
  // The ReadPixels above returns false, so a screenshot needs a back end that overrides it.
  if (!ReadPixels(img)) {
    log::Error("Screenshot " + path + ": this renderer keeps no pixels");
    return false;
  }
  return SavePng(path, img);
}

}  // namespace fw::render
