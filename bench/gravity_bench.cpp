// One gravity settle over a 9 x 9 board whose middle column has been
// cleared under a row of stones: every empty cell needs the side search,
// the costliest path of the settle scan.
#include <benchmark/benchmark.h>

#include "bench_board.h"
#include "engine/ecs/command_buffer.h"
#include "game/board/ApplyGravityJob.h"
#include "game/board/LevelCreationSystem.h"
#include "game/model/Components.h"
#include "game/model/WorldTransform.h"

namespace {

void BM_GravitySettle_ColumnUnderStones(benchmark::State& state) {
  std::vector<std::string> rows = {"RRRSSSRRR"};
  for (int y = 1; y < 9; ++y) rows.push_back(y % 2 ? "OYGBOYGBO" : "GBOYGBOYG");
  bench::Board b(rows);
  game::LevelCreationSystem& board = *b.session->Board();
  fw::ecs::World& w = b.session->World();
  // The cleared column: its entities leave the array only (they stay alive,
  // so the board can be put back between runs).
  for (int y = 1; y < 9; ++y) board.TileEntities[y * 9 + 4] = fw::ecs::Entity::Null();
  const fw::ecs::EntityArray cleared = board.TileEntities;
  std::vector<std::pair<fw::ecs::Entity, std::pair<game::TilePosition, game::Translation>>> saved;
  for (fw::ecs::Entity e : board.TileEntities)
    if (w.Has<game::TilePosition>(e) && w.Has<game::Translation>(e))
      saved.push_back({e, {w.Get<game::TilePosition>(e), w.Get<game::Translation>(e)}});
  int moved = 0;
  for (auto _ : state) {
    fw::ecs::CommandBuffer ecb;
    game::ApplyGravityJob job;
    job.Ecb = &ecb;
    job.Tiles = &board.TileEntities;
    job.World = &w;
    job.Width = board.Width;
    job.Height = board.Height;
    job.Execute();
    state.PauseTiming();
    moved = 0;
    for (int i = 0; i < 81; ++i) moved += board.TileEntities[i] != cleared[i];
    board.TileEntities = cleared;
    for (auto& [e, pos] : saved) {
      w.Set(e, pos.first);
      w.Set(e, pos.second);
    }
    state.ResumeTiming();
  }
  state.counters["cells_changed"] = moved;
}
BENCHMARK(BM_GravitySettle_ColumnUnderStones)->Unit(benchmark::kMicrosecond);

}  // namespace
