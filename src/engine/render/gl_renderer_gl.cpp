#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/log.h"
#include "engine/render/batch.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/gl_shader_source.h"

namespace fw::render {
namespace {

// The values are the attribute locations themselves, so their order must match the names array in
// Init.
enum Attrib : GLuint { kPos, kUv, kLocal, kColor, kColor2, kShape, kMisc, kAttribCount };

GLuint Compile(GLenum type, const char* src, const char* prefix) {
  GLuint s = glCreateShader(type);
  const char* parts[2] = {prefix, src};
  glShaderSource(s, 2, parts, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char info[1024] = {};
    glGetShaderInfoLog(s, sizeof info, nullptr, info);
    log::Error(std::string("GL renderer: ") + (type == GL_VERTEX_SHADER ? "vertex" : "fragment") +
               " shader does not compile: " + info);
    glDeleteShader(s);
    return 0;
  }
  return s;
}

class GlRenderer final : public Renderer {
 public:
  ~GlRenderer() override {
    for (auto& [id, tex] : textures_) glDeleteTextures(1, &tex);
    glDeleteTextures(1, &white_);
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
    glDeleteBuffers(1, &clipVbo_);
    DropLayerCache();
    glDeleteBuffers(1, &blitVbo_);
    glDeleteProgram(program_);
    for (GLuint p : programs_)
      if (p != program_) glDeleteProgram(p);
  }

  // Links a program with the shared attribute layout; 0 (logged) on failure.
  static GLuint Link(const char* vertex, const char* fragment) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertex, shader::kVertexHeader);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, shader::kHeader);
    if (!vs || !fs) return 0;
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    const char* names[kAttribCount] = {"a_pos", "a_uv", "a_local", "a_color", "a_color2", "a_shape", "a_misc"};
    for (GLuint i = 0; i < kAttribCount; ++i) glBindAttribLocation(program, i, names[i]);
    glLinkProgram(program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
      char info[1024] = {};
      glGetProgramInfoLog(program, sizeof info, nullptr, info);
      log::Error(std::string("GL renderer: shaders do not link: ") + info);
      glDeleteProgram(program);
      return 0;
    }
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "u_tex"), 0);
    return program;
  }

  bool Init() {
    program_ = Link(shader::kVertex, shader::kFragment);
    if (!program_) return false;
    uViewport_ = glGetUniformLocation(program_, "u_viewport");
    // The first program draws every kind; it stays for radial fills.
    programs_[static_cast<int>(QuadKind::RadialSprite)] = program_;
    programs_[static_cast<int>(QuadKind::Sprite)] = Link(shader::kSpriteVertex, shader::kSpriteFragment);
    programs_[static_cast<int>(QuadKind::Text)] = Link(shader::kTextVertex, shader::kTextFragment);
    programs_[static_cast<int>(QuadKind::Shape)] = Link(shader::kShapeVertex, shader::kShapeFragment);
    for (int k = 0; k < static_cast<int>(QuadKind::Count); ++k) {
      if (!programs_[k]) return false;
      viewports_[k] = glGetUniformLocation(programs_[k], "u_viewport");
    }
    // All programs are linked: a software driver otherwise keeps its
    // compiler's built-in functions (~6 MB) for the life of the context.
    glReleaseShaderCompiler();

    std::vector<uint16_t> indices(kMaxQuadsPerBatch * 6);
    for (uint32_t q = 0; q < kMaxQuadsPerBatch; ++q) {
      uint16_t b = static_cast<uint16_t>(q * 4);
      uint16_t* i = &indices[q * 6];
      i[0] = b, i[1] = b + 1, i[2] = b + 2, i[3] = b, i[4] = b + 2, i[5] = b + 3;
    }
    glGenBuffers(1, &ibo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint16_t), indices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &clipVbo_);
    glGenBuffers(1, &blitVbo_);
    GLint stencilBits = 0;
    glGetIntegerv(GL_STENCIL_BITS, &stencilBits);
    hasStencil_ = stencilBits > 0;
    if (!hasStencil_) log::Info("GL renderer: no stencil buffer; clipped draws are drawn whole");

    const uint8_t whitePixel[4] = {255, 255, 255, 255};
    white_ = MakeTexture(1, 1, whitePixel);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize_);
    GLenum err = glGetError();
    if (err != GL_NO_ERROR) {
      log::Error("GL renderer: set-up failed with GL error " + std::to_string(err));
      return false;
    }
    return true;
  }

  // Reads the framebuffer as it stands, so call it after the frame is drawn and before the buffers
  // are swapped, when its content may become undefined.
  bool ReadPixels(Image& out) override {
    out.width = PixelWidth();
    out.height = PixelHeight();
    out.rgba.assign(static_cast<size_t>(out.width) * out.height * 4, 0);
    if (out.Empty()) return false;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, out.width, out.height, GL_RGBA, GL_UNSIGNED_BYTE, out.rgba.data());
    if (GLenum err = glGetError(); err != GL_NO_ERROR) {
      log::Error("GL renderer: reading pixels failed with GL error " + std::to_string(err));
      return false;
    }
    FlipRows(out);  // GL rows run bottom up
    // Blending leaves arbitrary alpha in the framebuffer; forcing 255 keeps the saved picture from
    // showing see-through areas.
    for (size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
    return true;
  }

 protected:
  bool WantsPages() const override { return true; }

  void CreateTexture(int texture, const Image& page) override {
    if (page.width > maxTextureSize_ || page.height > maxTextureSize_) {
      log::Error("GL renderer: page of " + std::to_string(page.width) + "x" + std::to_string(page.height) +
                 " exceeds the GPU's texture limit " + std::to_string(maxTextureSize_));
      return;
    }
    cacheQuads_.clear();  // a page the cache drew may be replaced
    textures_[texture] = MakeTexture(page.width, page.height, page.rgba.data());
    bool opaque = !page.rgba.empty();
    for (size_t i = 3; i < page.rgba.size() && opaque; i += 4) opaque = page.rgba[i] == 255;
    if (opaque) opaque_.insert(texture);
  }

  void CreateAlphaTexture(int texture, int w, int h, const uint8_t* alpha) override {
    if (w > maxTextureSize_ || h > maxTextureSize_) {
      log::Error("GL renderer: glyph page of " + std::to_string(w) + "x" + std::to_string(h) +
                 " exceeds the GPU's texture limit " + std::to_string(maxTextureSize_));
      return;
    }
    cacheQuads_.clear();
    textures_[texture] = MakeTexture(w, h, alpha, GL_ALPHA);
  }

  void DestroyTexture(int texture) override {
    auto it = textures_.find(texture);
    if (it == textures_.end()) return;
    cacheQuads_.clear();
    glDeleteTextures(1, &it->second);
    textures_.erase(it);
  }

  void OnBeginFrame(Color clear, int w, int h) override {
    layerClear_ = clear;
    glViewport(0, 0, w, h);
    glClearColor(clear.r * clear.a, clear.g * clear.a, clear.b * clear.a, clear.a);
    if (hasStencil_) glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | (hasStencil_ ? GL_STENCIL_BUFFER_BIT : 0));
  }

  // A plain sprite batch on an opaque page, drawn fully opaque: nothing to blend.
  bool Opaque(const Batch& b, const std::vector<Quad>& quads) const {
    if (b.kind != QuadKind::Sprite || !opaque_.count(b.texture)) return false;
    for (uint32_t i = b.firstQuad; i < b.firstQuad + b.quadCount; ++i)
      if (quads[i].color[3] != 255) return false;
    return true;
  }

  void Flush(const std::vector<DrawRecord>& draws, const std::vector<Quad>& quads) override {
    if (quads.empty() || PixelWidth() <= 0 || PixelHeight() <= 0) {
      stats_.batches = 0;
      return;
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    for (GLuint i = 0; i < kAttribCount; ++i) glEnableVertexAttribArray(i);

    // Which quads are clipped; nothing is when there is no stencil or polygon.
    clippedQuad_.assign(quads.size(), 0);
    bool anyClipped = false;
    if (hasStencil_ && clipPixels_.size() >= 3)
      for (const DrawRecord& d : draws)
        if (d.clipped) {
          anyClipped = true;
          std::fill_n(clippedQuad_.begin() + d.firstQuad, d.quadCount, 1);
        }

    // The frame's unchanging start (backdrop, board frame, cells) comes from
    // the layer cache when it can: one opaque copy instead of layers blended.
    const size_t cached = UseLayerCache(quads);
    stats_.cachedQuads = static_cast<int>(cached);
    if (anyClipped) WriteClipStencil();
    if (cached == quads.size() && liftedQuads_.empty()) {
      stats_.batches = 1;
      return;
    }
    restQuads_.clear();
    restClipped_.clear();
    for (size_t i = cached; i < quads.size(); ++i)
      if (!liftedQuad_[i]) {
        restQuads_.push_back(quads[i]);
        restClipped_.push_back(clippedQuad_[i]);
      }
    stats_.cachedQuads += static_cast<int>(quads.size() - cached - restQuads_.size());
    DrawQuads(restQuads_, restClipped_, anyClipped);
    stats_.batches = static_cast<int>(batches_.batches.size()) + (cached ? 1 : 0);
    if (GLenum err = glGetError(); err != GL_NO_ERROR && !reportedError_) {
      reportedError_ = true;
      log::Error("GL renderer: drawing failed with GL error " + std::to_string(err));
    }
  }

 private:
  // Draws quads over what the bound framebuffer holds; clipped[i] marks
  // quads drawn only where the stencil is set.
  void DrawQuads(const std::vector<Quad>& quads, const std::vector<uint8_t>& clipped, bool anyClipped) {
    BuildBatches(quads, batches_);
    if (batches_.vertices.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // A new store each frame: the driver hands the old one back once drawn
    // (refilling one store in place made a software driver keep copies).
    glBufferData(GL_ARRAY_BUFFER, batches_.vertices.size() * sizeof(Vertex), batches_.vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    bool stencilOn = false;
    GLuint current = 0;
    int blending = 1;
    for (const Batch& b : batches_.batches) {
      const int k = static_cast<int>(b.kind);
      if (programs_[k] != current) {
        current = programs_[k];
        glUseProgram(current);
        glUniform2f(viewports_[k], static_cast<float>(PixelWidth()), static_cast<float>(PixelHeight()));
      }
      const int blend = Opaque(b, quads) ? 0 : 1;
      if (blend != blending) {
        blending = blend;
        if (blend)
          glEnable(GL_BLEND);
        else
          glDisable(GL_BLEND);
      }
      auto it = textures_.find(b.texture);
      glBindTexture(GL_TEXTURE_2D, it == textures_.end() ? white_ : it->second);
      // 16-bit indices restart at each batch, so the attributes move instead.
      PointAttributes(static_cast<size_t>(b.firstQuad) * 4 * sizeof(Vertex));
      // Runs of clipped and unclipped quads within the batch.
      uint32_t start = 0;
      while (start < b.quadCount) {
        const uint8_t clip = clipped[b.firstQuad + start];
        uint32_t end = start + 1;
        while (end < b.quadCount && clipped[b.firstQuad + end] == clip) ++end;
        if (anyClipped && (clip != 0) != stencilOn) {
          stencilOn = clip != 0;
          if (stencilOn)
            glEnable(GL_STENCIL_TEST);
          else
            glDisable(GL_STENCIL_TEST);
        }
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>((end - start) * 6), GL_UNSIGNED_SHORT,
                       reinterpret_cast<const void*>(static_cast<size_t>(start) * 6 * sizeof(uint16_t)));
        start = end;
      }
    }
    if (stencilOn) glDisable(GL_STENCIL_TEST);
    if (!blending) glEnable(GL_BLEND);
  }

  // Layer cache: the longest start of the frame's quads that stayed the
  // same over the last frames is drawn once into a texture of the
  // drawable's size; while the frame starts with those quads, that texture
  // is copied in (no blending, nearest texels: the same pixels) and only
  // the rest is drawn. Returns how many leading quads it stood for.
  size_t UseLayerCache(const std::vector<Quad>& quads) {
    const int w = PixelWidth(), h = PixelHeight();
    const size_t samePrev = CommonStart(quads, prevQuads_);
    prevQuads_ = quads;
    CountAges(quads);
    liftedQuad_.assign(quads.size(), 0);
    if (!layerCacheOn_) return 0;
    size_t keep = 0;
    const bool fits = !cacheQuads_.empty() && cacheW_ == w && cacheH_ == h && SameColor(cacheClear_, layerClear_);
    if (fits) keep = CommonStart(quads, cacheQuads_);
    if (fits && keep == cacheQuads_.size() && MatchLifted(quads, keep)) {
      // A hit. Grow the cache when more has stayed put for a while.
      const size_t grown = Cacheable(quads, samePrev);
      growFrames_ = grown > keep && Cover(quads, keep, grown) >= kGrowCover ? growFrames_ + 1 : 0;
      if (growFrames_ < kGrowFrames) {
        Blit();
        return keep;
      }
      keep = grown;
    } else {
      // Missed: cache what stayed the same both since the last frame and in
      // the cache, so what moves now is left out.
      keep = Cacheable(quads, fits ? std::min(samePrev, keep) : samePrev);
    }
    growFrames_ = 0;
    std::fill(liftedQuad_.begin(), liftedQuad_.end(), 0);
    if (keep == 0 || Cover(quads, 0, keep) < kMinCover || !BakeLayerCache(quads, keep)) {
      cacheQuads_.clear();
      liftedQuads_.clear();
      std::fill(liftedQuad_.begin(), liftedQuad_.end(), 0);
      return 0;
    }
    Blit();
    return keep;
  }

  // Still quads after the cached start (the level's interface over a board
  // that moves) go into the cache too when nothing left out of it and drawn
  // before them overlaps them: drawn earlier, they look the same.
  struct Box {
    float x0, y0, x1, y1;
  };
  static Box BoxOf(const Quad& q) {
    const float ex = std::abs(q.axisX.x) + std::abs(q.axisY.x) + 1, ey = std::abs(q.axisX.y) + std::abs(q.axisY.y) + 1;
    return {q.center.x - ex, q.center.y - ey, q.center.x + ex, q.center.y + ey};
  }
  static bool Overlap(const Box& a, const Box& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }
  bool OverlapsRest(const Quad& q) const {
    const Box b = BoxOf(q);
    for (const Box& r : restBoxes_)
      if (Overlap(b, r)) return true;
    return false;
  }
  static uint64_t HashOf(const Quad& q) {
    static_assert(sizeof(Quad) % 4 == 0);
    uint32_t w[sizeof(Quad) / 4];
    std::memcpy(w, &q, sizeof w);
    uint64_t h = 1469598103934665603ull;
    for (uint32_t x : w) h = (h ^ x) * 1099511628211ull;
    return h ^ (h >> 29);
  }
  // How many frames running each quad (by content) has been drawn.
  void CountAges(const std::vector<Quad>& quads) {
    std::swap(ages_, lastAges_);
    ages_.clear();
    for (const Quad& q : quads) {
      const uint64_t h = HashOf(q);
      auto it = lastAges_.find(h);
      ages_[h] = it == lastAges_.end() ? 1 : it->second + 1;
    }
  }
  // Marks the cache's lifted quads in this frame: all present in order,
  // byte-equal, unclipped, none under a quad drawn before it from outside.
  bool MatchLifted(const std::vector<Quad>& quads, size_t from) {
    restBoxes_.clear();
    size_t j = 0;
    for (size_t i = from; i < quads.size(); ++i) {
      if (j < liftedQuads_.size() && !clippedQuad_[i] && std::memcmp(&quads[i], &liftedQuads_[j], sizeof(Quad)) == 0) {
        if (OverlapsRest(quads[i])) return false;
        liftedQuad_[i] = 1;
        ++j;
      } else if (j < liftedQuads_.size()) {
        restBoxes_.push_back(BoxOf(quads[i]));
      }
    }
    return j == liftedQuads_.size();
  }
  // Chooses the quads after the first `from` to lift: those also in the
  // last frames (by content) that no quad left out before them overlaps.
  void ChooseLifted(const std::vector<Quad>& quads, size_t from) {
    liftedQuads_.clear();
    std::fill(liftedQuad_.begin(), liftedQuad_.end(), 0);
    restBoxes_.clear();
    for (size_t i = from; i < quads.size(); ++i) {
      auto age = ages_.find(HashOf(quads[i]));
      if (!clippedQuad_[i] && age != ages_.end() && age->second > kGrowFrames && !OverlapsRest(quads[i])) {
        liftedQuad_[i] = 1;
        liftedQuads_.push_back(quads[i]);
      } else {
        restBoxes_.push_back(BoxOf(quads[i]));
      }
    }
  }

  static bool SameColor(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
  static size_t CommonStart(const std::vector<Quad>& a, const std::vector<Quad>& b) {
    const size_t n = std::min(a.size(), b.size());
    size_t i = 0;
    while (i < n && std::memcmp(&a[i], &b[i], sizeof(Quad)) == 0) ++i;
    return i;
  }
  // The leading quads up to `limit` that the cache can hold (clipped ones
  // need the stencil of the frame).
  size_t Cacheable(const std::vector<Quad>& quads, size_t limit) const {
    size_t n = 0;
    while (n < limit && n < quads.size() && !clippedQuad_[n]) ++n;
    return n;
  }
  // Screens covered by quads [first, last).
  float Cover(const std::vector<Quad>& quads, size_t first, size_t last) const {
    const float screen = static_cast<float>(PixelWidth()) * static_cast<float>(PixelHeight());
    float a = 0;
    for (size_t i = first; i < last; ++i)
      a += 4 * std::abs(quads[i].axisX.x * quads[i].axisY.y - quads[i].axisX.y * quads[i].axisY.x);
    return a / screen;
  }

  bool BakeLayerCache(const std::vector<Quad>& quads, size_t count) {
    const int w = PixelWidth(), h = PixelHeight();
    if (!cacheTex_ || cacheW_ != w || cacheH_ != h) {
      DropLayerCache();
      glGenTextures(1, &cacheTex_);
      glBindTexture(GL_TEXTURE_2D, cacheTex_);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
      glGenFramebuffers(1, &cacheFbo_);
      glBindFramebuffer(GL_FRAMEBUFFER, cacheFbo_);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, cacheTex_, 0);
      const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      if (!complete) {
        log::Info("GL renderer: no frame buffer to draw into; frames are drawn whole");
        DropLayerCache();
        layerCacheOn_ = false;
        return false;
      }
      cacheW_ = w;
      cacheH_ = h;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, cacheFbo_);
    glViewport(0, 0, w, h);
    glClearColor(layerClear_.r * layerClear_.a, layerClear_.g * layerClear_.a, layerClear_.b * layerClear_.a,
                 layerClear_.a);
    glClear(GL_COLOR_BUFFER_BIT);
    cacheQuads_.assign(quads.begin(), quads.begin() + static_cast<std::ptrdiff_t>(count));
    cacheClear_ = layerClear_;
    ChooseLifted(quads, count);
    bakeQuads_ = cacheQuads_;
    bakeQuads_.insert(bakeQuads_.end(), liftedQuads_.begin(), liftedQuads_.end());
    noClip_.assign(bakeQuads_.size(), 0);
    DrawQuads(bakeQuads_, noClip_, false);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, w, h);
    ++stats_.cacheBakes;
    return true;
  }

  // The cache over the whole drawable, texel for pixel.
  void Blit() {
    const float w = static_cast<float>(PixelWidth()), h = static_cast<float>(PixelHeight());
    Vertex v[4] = {};
    const float corners[4][4] = {{0, 0, 0, 1}, {w, 0, 1, 1}, {w, h, 1, 0}, {0, h, 0, 0}};
    for (int i = 0; i < 4; ++i) {
      v[i].x = corners[i][0];
      v[i].y = corners[i][1];
      v[i].u = corners[i][2];
      v[i].v = corners[i][3];
      for (uint8_t& c : v[i].color) c = 255;
    }
    glBindBuffer(GL_ARRAY_BUFFER, blitVbo_);
    glBufferData(GL_ARRAY_BUFFER, sizeof v, v, GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    PointAttributes(0);
    const int k = static_cast<int>(QuadKind::Sprite);
    glUseProgram(programs_[k]);
    glUniform2f(viewports_[k], w, h);
    glBindTexture(GL_TEXTURE_2D, cacheTex_);
    glDisable(GL_BLEND);
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr);
    glEnable(GL_BLEND);
  }

  void TrimCaches() override {
    DropLayerCache();
    // A window at rest holds no record of what its frames drew.
    std::unordered_map<uint64_t, int>().swap(ages_);
    std::unordered_map<uint64_t, int>().swap(lastAges_);
  }

  void DropLayerCache() {
    if (cacheFbo_) glDeleteFramebuffers(1, &cacheFbo_);
    if (cacheTex_) glDeleteTextures(1, &cacheTex_);
    cacheFbo_ = cacheTex_ = 0;
    cacheW_ = cacheH_ = 0;
    cacheQuads_.clear();
    liftedQuads_.clear();
  }

  void PointAttributes(size_t base) {
    auto at = [base](size_t field) { return reinterpret_cast<const void*>(base + field); };
    constexpr GLsizei stride = sizeof(Vertex);
    glVertexAttribPointer(kPos, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, x)));
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, u)));
    glVertexAttribPointer(kLocal, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, lx)));
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(Vertex, color)));
    glVertexAttribPointer(kColor2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(Vertex, color2)));
    glVertexAttribPointer(kShape, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, shape)));
    glVertexAttribPointer(kMisc, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, misc)));
  }

  // The clip polygon into the stencil's low bit: a fan from its first
  // point, each fragment inverted once per triangle over it, leaves 1
  // exactly inside any simple outline (even-odd), with no triangulation.
  // Clipped draws then pass where the bit is set.
  void WriteClipStencil() {
    clipVerts_.assign(clipPixels_.size(), Vertex{});
    for (size_t i = 0; i < clipPixels_.size(); ++i) {
      Vertex& v = clipVerts_[i];
      v.x = clipPixels_[i].x;
      v.y = clipPixels_[i].y;
      v.u = v.v = 0.5f;
      for (uint8_t& c : v.color) c = 255;
    }
    glBindBuffer(GL_ARRAY_BUFFER, clipVbo_);
    glBufferData(GL_ARRAY_BUFFER, clipVerts_.size() * sizeof(Vertex), clipVerts_.data(), GL_STREAM_DRAW);
    PointAttributes(0);
    glBindTexture(GL_TEXTURE_2D, white_);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glEnable(GL_STENCIL_TEST);
    glStencilMask(1);
    glStencilFunc(GL_ALWAYS, 0, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INVERT);
    glDrawArrays(GL_TRIANGLE_FAN, 0, static_cast<GLsizei>(clipVerts_.size()));
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilFunc(GL_EQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glDisable(GL_STENCIL_TEST);
  }

  static GLuint MakeTexture(int w, int h, const uint8_t* pixels, GLenum format = GL_RGBA) {
    GLuint tex = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, format, w, h, 0, format, GL_UNSIGNED_BYTE, pixels);
    // No mipmaps and clamped edges: all GLES 2 allows for pages that are
    // not a power of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return tex;
  }

  GLuint program_ = 0, vbo_ = 0, ibo_ = 0, white_ = 0, clipVbo_ = 0, blitVbo_ = 0;
  // A cache covering less than this many screens is not worth its copy.
  static constexpr float kMinCover = 1.2f;
  static constexpr float kGrowCover = 0.25f;
  static constexpr int kGrowFrames = 8;
  bool layerCacheOn_ = true;
  GLuint cacheTex_ = 0, cacheFbo_ = 0;
  int cacheW_ = 0, cacheH_ = 0, growFrames_ = 0;
  std::vector<Quad> cacheQuads_, prevQuads_, restQuads_;
  std::vector<Quad> liftedQuads_, bakeQuads_;
  std::vector<uint8_t> liftedQuad_;  // this frame's quads the cache holds after its start
  std::vector<Box> restBoxes_;
  std::unordered_map<uint64_t, int> ages_, lastAges_;
  std::vector<uint8_t> restClipped_, noClip_;
  Color layerClear_, cacheClear_;
  bool hasStencil_ = false;
  std::vector<uint8_t> clippedQuad_;
  std::vector<Vertex> clipVerts_;
  GLint uViewport_ = -1;
  GLuint programs_[static_cast<int>(QuadKind::Count)] = {};
  GLint viewports_[static_cast<int>(QuadKind::Count)] = {};
  std::unordered_set<int> opaque_;  // textures without a transparent texel
  GLint maxTextureSize_ = 2048;
  bool reportedError_ = false;
  std::unordered_map<int, GLuint> textures_;
  BatchList batches_;
};

}  // namespace

std::unique_ptr<Renderer> CreateGlRenderer() {
  // glGetString returns null when no context is current, so this is tested before any other GL
  // call.
  const GLubyte* version = glGetString(GL_VERSION);
  if (!version) {
    log::Error("GL renderer: no current GL context (open a fw::Window first)");
    return nullptr;
  }
  const GLubyte* renderer = glGetString(GL_RENDERER);
  log::Info(std::string("GL renderer on ") + reinterpret_cast<const char*>(version) + " / " +
            (renderer ? reinterpret_cast<const char*>(renderer) : "?"));
  auto r = std::make_unique<GlRenderer>();
  if (!r->Init()) return nullptr;
  return r;
}

}  // namespace fw::render
