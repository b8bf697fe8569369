/*
 * Walks the quads in the order given, classifies them with KindOf, writes four corners through
 * Emit and extends the current batch while kind, texture and index range allow. Quads are never
 * reordered, so the caller's sorting decides how well they merge.
 */
#include "engine/render/batch.h"

#include <cstring>

namespace fw::render {
namespace {
void Emit(const Quad& q, float cx, float cy, Vertex& v) {
  v.x = q.center.x + q.axisX.x * cx + q.axisY.x * cy;
  v.y = q.center.y + q.axisX.y * cx + q.axisY.y * cy;
  v.u = cx < 0 ? q.u0 : q.u1;
  v.v = cy > 0 ? q.v0 : q.v1;
  v.lx = q.local.x * cx;
  v.ly = q.local.y * cy;
  std::memcpy(v.color, q.color, 4);
  std::memcpy(v.color2, q.color2, 4);
  std::memcpy(v.shape, q.shape, sizeof v.shape);
  std::memcpy(v.misc, q.misc, sizeof v.misc);
}
}  // namespace

QuadKind KindOf(const Quad& q) {
  // The kind is a small number stored as a float, hence the halfway limits. A radial sprite whose
  // misc[1] reaches 0.9999 counts as a plain Sprite.
  if (q.misc[0] < 0.5f) return q.misc[2] > 0.5f && q.misc[1] < 0.9999f ? QuadKind::RadialSprite : QuadKind::Sprite;
  return q.misc[0] < 1.5f ? QuadKind::Text : QuadKind::Shape;
}

void BuildBatches(const std::vector<Quad>& quads, BatchList& out) {
  out.Clear();
  out.vertices.resize(quads.size() * 4);
  Vertex* v = out.vertices.data();
  Batch* cur = nullptr;
  for (uint32_t i = 0; i < quads.size(); ++i) {
    const Quad& q = quads[i];
    const QuadKind kind = KindOf(q);
    bool fits = cur && cur->quadCount < kMaxQuadsPerBatch && cur->kind == kind;
    bool sameTexture = cur && (q.texture == kAnyTexture || cur->texture == kAnyTexture || q.texture == cur->texture ||
                               kind == QuadKind::Shape);
    if (!fits || !sameTexture) {
      out.batches.push_back({q.texture, i, 0, kind});
      cur = &out.batches.back();
    }
    // A batch opened by a quad without a texture takes the first real one that joins it.
    if (cur->texture == kAnyTexture) cur->texture = q.texture;
    ++cur->quadCount;
    Emit(q, -1, 1, v[0]);
    Emit(q, 1, 1, v[1]);
    Emit(q, 1, -1, v[2]);
    Emit(q, -1, -1, v[3]);
    v += 4;
  }
}

}  // namespace fw::render
