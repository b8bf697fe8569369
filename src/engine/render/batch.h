// Turns a frame's sorted quads into one vertex array and a list of draw
// batches, a new batch whenever the kind of quad or the texture changes or
// the 16-bit index range is used up. Free of GL so its cost can be measured headless.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/quad.h"

namespace fw::render {

struct Vertex {
  float x, y;  // pixels
  float u, v;
  float lx, ly;  // local pixels
  uint8_t color[4];
  uint8_t color2[4];
  float shape[4];
  float misc[4];
};
static_assert(sizeof(Vertex) == 64, "vertex layout is shared with the shaders");

// Which program draws a quad: each reads only what its kind needs, since a
// software rasteriser interpolates every varying at every pixel.
enum class QuadKind : uint8_t { Sprite = 0, RadialSprite = 1, Text = 2, Shape = 3, Count = 4 };
QuadKind KindOf(const Quad& q);

struct Batch {
  int texture = kAnyTexture;  // kAnyTexture: shapes only
  uint32_t firstQuad = 0;
  uint32_t quadCount = 0;
  QuadKind kind = QuadKind::Sprite;
};

// 16-bit indices (all GLES 2 and WebGL 1 guarantee) address 65536 vertices.
constexpr uint32_t kMaxQuadsPerBatch = 65536 / 4;

struct BatchList {
  std::vector<Vertex> vertices;  // 4 per quad: top-left, top-right, bottom-right, bottom-left
  std::vector<Batch> batches;
  void Clear() {
    vertices.clear();
    batches.clear();
  }
};

void BuildBatches(const std::vector<Quad>& quads, BatchList& out);

}  // namespace fw::render
