// A renderer that draws nothing: headless runs, tests and bots draw through
// it and read back what the frame would have shown. Atlases and fonts load
// without decoding pages, so sprite sizes and text metrics still work.
#pragma once
#include <vector>

#include "engine/render/renderer.h"

namespace fw::render {

class NullRenderer : public Renderer {
 public:
  // The last finished frame: draws in the order they would be drawn, and
  // their quads.
  const std::vector<DrawRecord>& LastDraws() const { return lastDraws_; }
  const std::vector<Quad>& LastQuads() const { return lastQuads_; }
  int FramesFlushed() const { return frames_; }

 protected:
  void Flush(const std::vector<DrawRecord>& draws, const std::vector<Quad>& quads) override;

 private:
  std::vector<DrawRecord> lastDraws_;
  std::vector<Quad> lastQuads_;
  int frames_ = 0;
};

}  // namespace fw::render
