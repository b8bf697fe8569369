// The possible-move search on a settled 9 x 9 board: a move found only in
// the last row (nearly every cell scanned first) and no move at all (every
// cell scanned, each a group of one).
#include <benchmark/benchmark.h>

#include "bench_board.h"
#include "engine/ecs/command_buffer.h"
#include "game/board/LevelCreationSystem.h"
#include "game/board/PossibleMoveJob.h"
#include "game/model/Components.h"
#include "game/model/GameState.h"

namespace {

// Four colours in 2 x 2 blocks: no cell has a neighbour of its own colour.
std::vector<std::string> NoMove() {
  std::vector<std::string> rows;
  for (int y = 0; y < 9; ++y) {
    std::string r;
    for (int x = 0; x < 9; ++x) r += "ROYG"[(x % 2) + 2 * (y % 2)];
    rows.push_back(r);
  }
  return rows;
}

std::vector<std::string> MoveInLastRow() {
  std::vector<std::string> rows = NoMove();
  rows[8].replace(6, 3, "BBB");
  return rows;
}

void Search(benchmark::State& state, const std::vector<std::string>& rows) {
  // Built from a playable board (a board without a move would be
  // reshuffled at once), then recoloured in place.
  bench::Board b(MoveInLastRow());
  game::LevelCreationSystem& board = *b.session->Board();
  fw::ecs::World& w = b.session->World();
  for (int i = 0; i < 81; ++i)
    w.Get<game::TileData>(board.TileEntities[i]).Type = static_cast<game::ColorTileType>(
        std::string("ROYGBP").find(rows[static_cast<size_t>(i / 9)][static_cast<size_t>(i % 9)]));
  // As after a win: the search runs the same scan but posts no hint timer
  // or reshuffle request, so every iteration starts from the same state.
  b.session->State().IsPlayerWon = true;
  fw::ecs::CommandBuffer ecb;
  for (auto _ : state) {
    game::PossibleMoveJob job;
    job.Ecb = &ecb;
    job.Tiles = &board.TileEntities;
    job.Width = board.Width;
    job.Height = board.Height;
    job.World = &b.session->World();
    job.State = &b.session->State();
    job.Execute();
  }
  b.session->State().IsPlayerWon = false;
}

void BM_PossibleMove9x9_MoveInLastRow(benchmark::State& state) { Search(state, MoveInLastRow()); }
void BM_PossibleMove9x9_NoMove(benchmark::State& state) { Search(state, NoMove()); }
BENCHMARK(BM_PossibleMove9x9_MoveInLastRow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PossibleMove9x9_NoMove)->Unit(benchmark::kMicrosecond);

}  // namespace
