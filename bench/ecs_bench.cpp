// Entity world costs at board scale: a few thousand entities.
#include <benchmark/benchmark.h>

#include "engine/ecs/command_buffer.h"
#include "engine/ecs/world.h"

using namespace fw::ecs;

namespace {
struct Pos {
  int x, y;
};
struct Colour {
  int c;
};
// An empty tag: it holds no data, and queries test only whether an entity has it.
struct Fell {};

// Each iteration destroys all it created, so the next one starts with no live entities. The handle
// array is allocated once, outside the timing.
void BM_CreateDestroy(benchmark::State& state) {
  World w;
  std::vector<Entity> made(static_cast<size_t>(state.range(0)));
  for (auto _ : state) {
    for (auto& e : made) e = w.CreateFrom(Pos{1, 2}, Colour{3});
    for (auto e : made) w.Destroy(e);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CreateDestroy)->Arg(1000)->Arg(4000);

// Every third entity is tagged and left out by the query: of 1000, 334 are skipped and 666
// visited, while the item count still says 1000.
void BM_QueryIteration(benchmark::State& state) {
  World w;
  for (int i = 0; i < state.range(0); ++i) {
    Entity e = w.CreateFrom(Pos{i, i}, Colour{i % 6});
    if (i % 3 == 0) w.Add<Fell>(e);
  }
  for (auto _ : state) {
    long sum = 0;
    w.ForEach(With<Pos, Colour>{}, Without<Fell>{}, [&](Entity, Pos& p, Colour& c) { sum += p.x + c.c; });
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_QueryIteration)->Arg(1000)->Arg(4000);

// Each add is undone by a remove in the same playback, so every iteration starts from the same
// components. Two commands per entity explain the factor 2 in the item count.
void BM_CommandBufferPlayback(benchmark::State& state) {
  World w;
  std::vector<Entity> all;
  for (int i = 0; i < state.range(0); ++i) all.push_back(w.CreateFrom(Pos{i, i}));
  CommandBuffer cb;
  for (auto _ : state) {
    for (Entity e : all) cb.Add<Fell>(e);
    for (Entity e : all) cb.Remove<Fell>(e);
    cb.Playback(w);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(BM_CommandBufferPlayback)->Arg(1000)->Arg(4000);
}  // namespace
