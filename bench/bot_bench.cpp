// Whole moves and whole levels in fast-forward, through the input path.
#include <benchmark/benchmark.h>

#include "bench_board.h"
#include "game/level/BotPolicyGreedy.h"
#include "game/level/FastForward.h"

namespace {

// A shipped level played move by move with the greedy bot, restarted with
// the next seed whenever it ends; counts the frames the timed part steps.
struct GreedyMoves {
  GreedyMoves(int level, bool fastForward, int settleFrames)
      : level(level), fastForward(fastForward), settleFrames(settleFrames) {
    fw::SetThreadPrefs(prefs.get());
  }
  ~GreedyMoves() {
    g.reset();
    fw::SetThreadPrefs(nullptr);
  }
  // The session at rest on a running level, its next chain chosen.
  game::Chain Next() {
    if (!g || g->screen.outcome != game::Outcome::Running) {
      g.reset();
      fw::Clock().Reset();
      fw::Random().Seed(seed++);
      game::HeadlessGameOptions ho;
      ho.fastForward = fastForward;
      g = std::make_unique<game::HeadlessGame>(ho);
      g->session.Start(level);
      game::BotPolicyRunner::StepUntilQuiet(g->session, g->screen, settleFrames);
    }
    return greedy.Choose(g->session);
  }
  // Steps until the move has ended, counting its frames from `f0`.
  void Settle(int64_t f0) {
    game::BotPolicyRunner::StepUntilQuiet(g->session, g->screen, 60 * 120);
    frames += g->session.FrameCount() - f0;
  }
  void Report(benchmark::State& state) const {
    state.SetItemsProcessed(state.iterations());
    state.counters["frames_per_move"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
  }
  const int level;
  const bool fastForward;
  const int settleFrames;
  std::unique_ptr<fw::KvStore> prefs = fw::KvStore::OpenInMemory();
  game::BotPolicyGreedy greedy;
  std::unique_ptr<game::HeadlessGame> g;
  uint64_t seed = 1;
  int64_t frames = 0;
};

// One move from the release to the input open again (the drag itself is
// stepped outside the timing), on shipped level 12 (9 x 9, blockers and
// covers).
void BM_MoveFastForward_ReleaseToInput(benchmark::State& state) {
  GreedyMoves m(12, true, 6000);
  for (auto _ : state) {
    state.PauseTiming();
    const game::Chain c = m.Next();
    game::GameSession& s = m.g->session;
    game::BotPolicyRunner::Draw(s, c);
    for (size_t k = 0; k < c.size(); ++k) s.Advance();  // the press and the moves
    const int64_t f0 = s.FrameCount();
    state.ResumeTiming();
    m.Settle(f0);
  }
  m.Report(state);
}
BENCHMARK(BM_MoveFastForward_ReleaseToInput)->Unit(benchmark::kMicrosecond);

// A whole level with the greedy bot: choosing, drawing, settling.
void BM_GreedyLevel(benchmark::State& state) {
  game::BotPolicyGreedy greedy;
  uint64_t seed = 1;
  int64_t moves = 0;
  for (auto _ : state) {
    game::BotGameOptions opt;
    opt.level = static_cast<int>(state.range(0));
    opt.seed = seed++;
    game::BotGameResult r = game::BotPolicyRunner::Play(opt, greedy);
    moves += r.moves;
    benchmark::DoNotOptimize(r.score);
  }
  state.counters["moves_per_level"] = static_cast<double>(moves) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(moves);
}
BENCHMARK(BM_GreedyLevel)->Arg(1)->Arg(7)->Arg(12)->Unit(benchmark::kMillisecond);

// Frames of one move in real time (fixed 1/60 s frames), from the press of
// the drag to the board at rest again, with the greedy bot's chain. The
// frame path a player sees: press, drag, release, falls, refills, end of
// move.
void BM_MoveRealTime_DragToSettled(benchmark::State& state) {
  GreedyMoves m(static_cast<int>(state.range(0)), false, 60 * 60);
  for (auto _ : state) {
    state.PauseTiming();
    const game::Chain c = m.Next();
    const int64_t f0 = m.g->session.FrameCount();
    state.ResumeTiming();
    game::BotPolicyRunner::Draw(m.g->session, c);
    m.Settle(f0);
  }
  m.Report(state);
}
BENCHMARK(BM_MoveRealTime_DragToSettled)
    ->Arg(1)
    ->Arg(2)
    ->Arg(7)
    ->Arg(12)
    ->Iterations(60)
    ->Unit(benchmark::kMillisecond);

}  // namespace
