/*
 * Copies the latest frame's draws and quads and counts flushes.
 */
#include "engine/render/null_renderer.h"

namespace fw::render {

void NullRenderer::Flush(const std::vector<DrawRecord>& draws, const std::vector<Quad>& quads) {
  lastDraws_ = draws;
  lastQuads_ = quads;
  ++frames_;
}

}  // namespace fw::render
