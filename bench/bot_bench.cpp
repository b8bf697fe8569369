// Whole moves and whole levels in fast-forward, through the input path.
#include <benchmark/benchmark.h>

#include "bench_board.h"
#include "game/level/BotPolicyGreedy.h"
#include "game/level/FastForward.h"

namespace {

// One move from the release to the input open again (the drag itself is
// stepped outside the timing), on shipped level 12 (9 x 9, blockers and
// covers), restarted with the next seed whenever a level ends.
void BM_MoveFastForward_ReleaseToInput(benchmark::State& state) {
  uint64_t seed = 1;
  std::unique_ptr<fw::KvStore> prefs = fw::KvStore::OpenInMemory();
  fw::SetThreadPrefs(prefs.get());
  game::BotPolicyGreedy greedy;
  std::unique_ptr<game::HeadlessGame> g;
  game::GameSession* s = nullptr;
  int64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (!g || g->screen.outcome != game::Outcome::Running) {
      g.reset();
      fw::Clock().Reset();
      fw::Random().Seed(seed++);
      g = std::make_unique<game::HeadlessGame>();
      s = &g->session;
      s->Start(12);
      game::BotPolicyRunner::StepUntilQuiet(*s, g->screen, 6000);
    }
    game::Chain c = greedy.Choose(*s);
    game::BotPolicyRunner::Draw(*s, c);
    for (size_t k = 0; k < c.size(); ++k) s->Advance();  // the press and the moves
    const int64_t f0 = s->FrameCount();
    state.ResumeTiming();
    game::BotPolicyRunner::StepUntilQuiet(*s, g->screen, 60 * 120);
    frames += s->FrameCount() - f0;
  }
  g.reset();
  fw::SetThreadPrefs(nullptr);
  state.SetItemsProcessed(state.iterations());
  state.counters["frames_per_move"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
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

}  // namespace

namespace {

// Frames of one move in real time (fixed 1/60 s frames), from the press of
// the drag to the board at rest again, with the greedy bot's chain, on a
// shipped level restarted with the next seed whenever it ends. The frame
// path a player sees: press, drag, release, falls, refills, end of move.
void BM_MoveRealTime_DragToSettled(benchmark::State& state) {
  uint64_t seed = 1;
  std::unique_ptr<fw::KvStore> prefs = fw::KvStore::OpenInMemory();
  fw::SetThreadPrefs(prefs.get());
  game::BotPolicyGreedy greedy;
  std::unique_ptr<game::HeadlessGame> g;
  game::GameSession* s = nullptr;
  int64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (!g || g->screen.outcome != game::Outcome::Running) {
      g.reset();
      fw::Clock().Reset();
      fw::Random().Seed(seed++);
      game::HeadlessGameOptions ho;
      ho.fastForward = false;
      g = std::make_unique<game::HeadlessGame>(ho);
      s = &g->session;
      s->Start(static_cast<int>(state.range(0)));
      game::BotPolicyRunner::StepUntilQuiet(*s, g->screen, 60 * 60);
    }
    game::Chain c = greedy.Choose(*s);
    const int64_t f0 = s->FrameCount();
    state.ResumeTiming();
    game::BotPolicyRunner::Draw(*s, c);
    game::BotPolicyRunner::StepUntilQuiet(*s, g->screen, 60 * 120);
    frames += s->FrameCount() - f0;
  }
  g.reset();
  fw::SetThreadPrefs(nullptr);
  state.SetItemsProcessed(state.iterations());
  state.counters["frames_per_move"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MoveRealTime_DragToSettled)
    ->Arg(1)
    ->Arg(2)
    ->Arg(7)
    ->Arg(12)
    ->Iterations(60)
    ->Unit(benchmark::kMillisecond);

}  // namespace
