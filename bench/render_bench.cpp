// Cost of turning a frame of sprites into sorted quads and GL-ready batches,
// without a GPU: the CPU half of every drawn frame.
#include <benchmark/benchmark.h>

#include "engine/render/batch.h"
#include "engine/render/renderer.h"

namespace {
using namespace fw;
using namespace fw::render;

// Builds batches like the GL back end and stops there.
class BatchingRenderer : public Renderer {
 public:
  BatchList batches;

 protected:
  void Flush(const std::vector<DrawRecord>&, const std::vector<Quad>& quads) override { BuildBatches(quads, batches); }
};

void AddBoardAtlases(Renderer& r) {
  // Two pages, as tiles and effects would come from, to make batches break.
  for (int page = 0; page < 2; ++page) {
    Atlas a;
    a.width = a.height = 1024;
    for (int i = 0; i < 16; ++i)
      a.sprites.push_back(
          {"s" + std::to_string(page) + "_" + std::to_string(i), (i % 4) * 128, (i / 4) * 128, 120, 120, {0.5f, 0.5f}});
    r.AddAtlas(a, nullptr, "bench");
  }
}

void BM_Batch2000Sprites(benchmark::State& state) {
  BatchingRenderer r;
  AddBoardAtlases(r);
  std::vector<SpriteId> ids;
  for (int page = 0; page < 2; ++page)
    for (int i = 0; i < 16; ++i) ids.push_back(r.FindSprite("s" + std::to_string(page) + "_" + std::to_string(i)));
  r.SetCamera({0, 0}, 20);
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    r.BeginFrame({0, 0, 0, 1}, 1080, 1920);
    for (int i = 0; i < n; ++i) {
      float x = static_cast<float>(i % 50) * 0.5f - 12, y = static_cast<float>(i / 50) * 0.5f - 10;
      // Sorting orders interleave the two pages, the worst case for batching.
      r.DrawSprite(ids[i % ids.size()], {x, y, 0}, {0.9f, 0.9f}, static_cast<float>(i % 7), {1, 1, 1, 1}, i % 5);
    }
    r.EndFrame();
    benchmark::DoNotOptimize(r.batches.vertices.data());
  }
  state.SetItemsProcessed(state.iterations() * n);
  state.counters["batches"] = static_cast<double>(r.batches.batches.size());
}
BENCHMARK(BM_Batch2000Sprites)->Arg(2000);

}  // namespace
