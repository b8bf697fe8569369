// The narrow drawing interface the game draws through. It holds no graphics
// API: draw calls become quads here, EndFrame sorts them by layer, then
// sorting order, then submission, and hands them to the back end
// (CreateGlRenderer in gl_renderer.h for a window, NullRenderer headless).
//
// A frame:
//   r.BeginFrame(clear, window.PixelWidth(), window.PixelHeight());
//   r.SetLayer(Layer::World);  r.SetCamera({0, 0}, 20);  r.DrawSprite("tile_red", ...);
//   r.SetLayer(Layer::Screen); canvas.Draw(r);
//   r.EndFrame();              // draws; read pixels before SwapBuffers
//
// Units follow the current layer: world units on the world layer, screen
// units (pixels, or canvas units after SetScreenTransform) on the screen
// layer. Rotations are degrees, counter-clockwise as seen on screen.
#pragma once
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/draw_types.h"
#include "engine/render/font.h"
#include "engine/render/image.h"
#include "engine/render/page_decode.h"
#include "engine/render/quad.h"

namespace fw::render {

// One accepted draw call, after sorting.
struct DrawRecord {
  DrawKind kind;
  Layer layer;
  int sortingOrder;
  uint32_t seq;        // submission index within the frame
  SpriteId sprite;     // sprites only
  uint32_t firstQuad;  // into the sorted quads handed to Flush
  uint32_t quadCount;
  bool clipped = false;  // shown only inside the frame's clip polygon
};

struct FrameStats {
  int draws[static_cast<int>(DrawKind::Count)] = {};
  int quads = 0;
  int batches = 0;      // filled by back ends that batch
  int cachedQuads = 0;  // leading quads copied from a back end's layer cache
  int cacheBakes = 0;   // times that cache was drawn again this frame
  // Pixels the quads cover, in screens (1 = the drawable once), by the
  // program that shades them (QuadKind order: sprite, radial, text, shape)
  // : what the rasteriser shades per frame.
  float cover[4] = {};
  int Draws(DrawKind k) const { return draws[static_cast<int>(k)]; }
  int TotalDraws() const;
};

class Renderer {
 public:
  Renderer();
  virtual ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // --- frame -------------------------------------------------------------
  // Starts a frame on a drawable of pixelW x pixelH; resets the layer to
  // World. Draws outside a frame are dropped with a warning.
  void BeginFrame(Color clear, int pixelW, int pixelH);
  // Sorts and draws the frame; false when it was not drawn because it is
  // the same as the last one drawn (only with SetSkipUnchangedFrames).
  bool EndFrame();
  // A window at rest keeps what it shows: a frame identical to the last one
  // drawn is not drawn again and the loop need not swap. Off by default, so
  // screenshots and timings always draw.
  void SetSkipUnchangedFrames(bool on) { skipUnchanged_ = on; }
  // The next frame is drawn even when unchanged (the window lost its picture).
  void InvalidateFrame() { lastSignature_ = 0; }
  int PixelWidth() const { return camera_.pixelWidth; }
  int PixelHeight() const { return camera_.pixelHeight; }
  // Frees what only speeds up drawing (a back end's layer cache); a window
  // that goes to rest calls it, since it will not draw for a while.
  virtual void TrimCaches() {}
  // Counts of the last finished frame.
  const FrameStats& Stats() const { return stats_; }

  // --- camera and layers -------------------------------------------------
  // orthoSize is half the visible height in world units; non-positive or
  // non-finite values are refused with an error.
  void SetCamera(Vec2 center, float orthoSize);
  const Camera& GetCamera() const { return camera_; }
  Vec2 ScreenToWorld(Vec2 pixel) const { return camera_.ScreenToWorld(pixel); }
  Vec2 WorldToScreen(Vec2 world) const { return camera_.WorldToScreen(world); }
  void SetLayer(Layer layer) { layer_ = layer; }
  Layer CurrentLayer() const { return layer_; }
  // Screen layer mapping: pixel = offset + point * scale (identity by default).
  void SetScreenTransform(Vec2 offsetPixels, float scale);
  Vec2 ScreenOffset() const { return screenOffset_; }
  float ScreenScale() const { return screenScale_; }

  // --- clipping ------------------------------------------------------------
  // One clip polygon per frame, a simple outline (convex or not) in world
  // units of the current camera. Draws recorded while clipping is on show
  // only inside it; back ends without a stencil buffer draw them whole.
  // BeginFrame clears both.
  void SetClipPolygon(const std::vector<Vec2>& worldOutline);
  void SetClipping(bool on) { clipping_ = on; }
  bool Clipping() const { return clipping_; }
  const std::vector<Vec2>& ClipPolygonPixels() const { return clipPixels_; }

  // --- assets --------------------------------------------------------------
  // True for back ends that draw pixels: pages handed to them are uploaded,
  // and a caller may free its copy afterwards.
  bool DrawsPixels() const { return WantsPages(); }
  // Loads atlas JSON and its page (same path, ".png"), and the sprites of
  // the atlas it names "onDemand" (atlas.h). A sprite name loaded again
  // replaces the earlier one with a warning.
  bool LoadAtlas(const std::string& jsonPath);
  // Picks atlas@2x in `dir` on high-density screens, else atlas@1x.
  bool LoadAtlasForDensity(const std::string& dir, float pixelDensity);
  // Adds an atlas built in memory; `page` may be null for back ends that
  // need no pixels. `name` labels errors.
  bool AddAtlas(const Atlas& atlas, const Image* page, const std::string& name);
  // A picture kept outside the atlas (full-screen backgrounds) becomes a
  // sprite of its own page; `scale` is its density as in atlas JSON.
  bool LoadSpriteImage(const std::string& name, const std::string& pngPath, float scale = 1);
  // A page decoded elsewhere (page_decode.h), uploaded and then freed. A
  // `releasable` page may be let go by ReleaseIdlePages and is decoded again
  // from its file when next drawn (pictures a scene may not show).
  bool AddDecoded(DecodedPage&& decoded, bool releasable = false);
  // Frees the releasable pages the last frame did not draw from; a window
  // going to rest calls it (a level does not show the menu's backdrop).
  void ReleaseIdlePages();
  // Forgets a sprite added with AddAtlas or LoadSpriteImage and frees its
  // page when no other sprite is on it (pictures made while playing, such as
  // each board's baked frame, would otherwise pile up for the whole run).
  void UnloadSprite(std::string_view name);
  SpriteId FindSprite(std::string_view name) const;
  // World size of a sprite: page pixels / (pixels per unit * atlas scale).
  // Unknown names give {0, 0} and a warning.
  Vec2 SpriteSize(std::string_view name) const;
  Vec2 SpriteSize(SpriteId id) const;
  // Size in @1x pixels, the interface's native size.
  Vec2 SpritePixelSize(SpriteId id) const;
  void SetPixelsPerUnit(float ppu);
  float PixelsPerUnit() const { return pixelsPerUnit_; }
  // A font baked by tools/fontbake, or a ".ttf" file baked here at
  // `bakePixelSize` (slow: the game ships baked fonts). The page's CPU copy
  // is freed once uploaded. Returns kNoFont and logs when the file cannot be used.
  FontId LoadFont(const std::string& path, float bakePixelSize = 48);
  const Font* GetFont(FontId id) const;

  // --- drawing -------------------------------------------------------------
  // A zero size draws the sprite at its native size; a negative axis mirrors.
  void DrawSprite(SpriteId sprite, Vec3 pos, Vec2 size, float rotationDeg, Color tint, int sortingOrder,
                  const SpriteOptions& options = {});
  void DrawSprite(std::string_view name, Vec3 pos, Vec2 size, float rotationDeg, Color tint, int sortingOrder,
                  const SpriteOptions& options = {});
  // Nine-slice: the sprite stretched over `size` around `center`, its
  // `insets` (@1x sprite pixels, times `insetScale`) kept unstretched and
  // shrunk only when the size is smaller than the two borders together.
  void DrawSpriteSliced(SpriteId sprite, Vec2 center, Vec2 size, const Insets& insets, Color tint, int sortingOrder,
                        float insetScale = 1);
  // `softness` widens the edge fade, for glows and particles.
  void DrawCircle(Vec2 center, float radius, Color color, int sortingOrder, float softness = 0);
  // `radius` is the outer radius.
  void DrawRing(Vec2 center, float radius, float thickness, Color color, int sortingOrder);
  void DrawRoundedRect(Vec2 center, Vec2 size, float cornerRadius, Color fill, int sortingOrder,
                       const Border& border = {}, float rotationDeg = 0);
  // A capsule: round caps reaching width / 2 past both ends.
  void DrawLine(Vec2 a, Vec2 b, float width, Color color, int sortingOrder);
  // Round-joined segments. Joins overlap, so translucent colours darken
  // there; draw opaque and fade the whole layer if needed.
  void DrawPolyline(std::span<const Vec2> points, float width, Color color, bool closed, int sortingOrder);
  // `pixelSize` is the text height in layer units; `pos` is the anchor: its
  // x is the left edge, centre or right edge by `align`, its y the vertical
  // centre of the text.
  void DrawText(FontId font, std::string_view text, Vec2 pos, float pixelSize, Color color, Align align,
                int sortingOrder);
  Vec2 MeasureText(FontId font, std::string_view text, float pixelSize) const;

  // --- output --------------------------------------------------------------
  // The finished frame, rows top first. Back ends without pixels return false.
  virtual bool ReadPixels(Image& out);
  // Writes the frame as PNG; logs and returns false on failure.
  bool SaveScreenshot(const std::string& path);

 protected:
  // Back ends that draw return true so atlas and font pages are decoded.
  virtual bool WantsPages() const { return false; }
  virtual void CreateTexture(int texture, const Image& premultipliedPage) { (void)texture, (void)premultipliedPage; }
  virtual void DestroyTexture(int texture) { (void)texture; }
  // One byte a texel, read as alpha (glyph pages). The default widens it to
  // a white RGBA page for back ends without alpha textures.
  virtual void CreateAlphaTexture(int texture, int w, int h, const uint8_t* alpha);
  // Called by EndFrame right before Flush, only for frames that are drawn.
  virtual void OnBeginFrame(Color clear, int pixelW, int pixelH) { (void)clear, (void)pixelW, (void)pixelH; }
  // Called by EndFrame with the draws sorted and their quads in draw order.
  virtual void Flush(const std::vector<DrawRecord>& draws, const std::vector<Quad>& quads) = 0;
  FrameStats stats_;
  std::vector<Vec2> clipPixels_;  // the clip polygon in pixels (y down); empty: none

 private:
  struct SpriteEntry {
    int texture;
    float u0, v0, u1, v1;
    float pixelW, pixelH;  // page pixels
    float atlasScale;
    Vec2 pivot;  // from the top-left, normalised
  };
  struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  // `later`: a page that drawing back ends load when first drawn (Touch).
  bool AddPage(const Atlas& atlas, const Image* premultipliedPage, const std::string& name, bool later = false);
  // The sprites of an atlas whose page loads when first drawn ("onDemand").
  bool AddOnDemand(const std::string& jsonPath);
  // Marks a releasable page drawn this frame, loading it again if let go.
  void Touch(int texture);
  bool Accept(DrawKind kind);
  // The sprite `id` names, or null (warned once per id) when it names none.
  const SpriteEntry* Drawable(SpriteId id) const;
  void Record(DrawKind kind, uint32_t firstQuad, int sortingOrder, SpriteId sprite = {});
  float UnitScale() const;  // pixels per layer unit
  Vec2 ToPixels(Vec2 p) const;
  void PushShape(Vec2 centerPx, Vec2 dirX, Vec2 halfPx, float radiusPx, Color fill, const Border& border,
                 float hollowPx, float softPx);

  Camera camera_;
  Layer layer_ = Layer::World;
  bool clipping_ = false;
  Vec2 screenOffset_;
  float screenScale_ = 1;
  float pixelsPerUnit_ = 100;
  bool inFrame_ = false;
  bool skipUnchanged_ = false;
  uint64_t lastSignature_ = 0;
  Color clear_;
  bool warnedOutsideFrame_ = false;
  uint32_t seq_ = 0;
  int nextTexture_ = 0;
  uint64_t frameNumber_ = 0;  // frames begun
  struct ReleasablePage {
    std::string path;  // the file it was decoded from
    int width = 0, height = 0;
    bool loaded = true;
    bool broken = false;  // could not be loaded again: not tried each frame
    uint64_t lastFrame = 0;
  };
  std::unordered_map<int, ReleasablePage> releasable_;  // by texture
  std::vector<SpriteEntry> sprites_;
  std::unordered_map<std::string, int, StringHash, std::equal_to<>> spriteIndex_;
  mutable std::unordered_map<std::string, bool, StringHash, std::equal_to<>> warnedSprites_;
  struct FontEntry {
    std::unique_ptr<Font> font;
    int texture;
  };
  std::vector<FontEntry> fonts_;
  std::vector<Quad> quads_;
  std::vector<DrawRecord> draws_;
  std::vector<Quad> sortedQuads_;
  std::vector<GlyphQuad> glyphScratch_;
};

}  // namespace fw::render
