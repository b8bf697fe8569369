// fruitweave-bot: plays levels to their end with a policy, one game per
// thread at a time, and prints per level how the games went.
#include <atomic>
#include <chrono>
#include <fstream>
#include <iostream>
#include <mutex>
#include <thread>

#include <time.h>

#include "bot_options.h"
#include "bot_stats.h"
#include "engine/base/log.h"
#include "game/level/BotPolicy.h"
#include "game/level/BotPolicyRunner.h"

namespace {
// CPU seconds of every thread of the process so far.
double ProcessCpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}
}  // namespace

// Exit codes: 0 when the run went well or help was asked for, 1 when games failed, 2 for bad
// arguments or a report that can't be written.
int main(int argc, char** argv) {
  bot::Options opt;
  std::string error;
  if (!bot::ParseOptions(argc, argv, opt, error)) {
    std::cerr << "fruitweave-bot: " << error << "\n" << bot::Usage();
    return 2;
  }
  if (opt.help) {
    std::cout << bot::Usage();
    return 0;
  }
  fw::log::SetEcho(false);

  struct Job {
    int level;
    uint64_t seed;
  };
  std::vector<Job> jobs;
  // Levels share the same run of seeds. With a base of 1 and ten seeds, each level is played with
  // seeds 1 to 10.
  for (int level : opt.levels)
    for (int k = 0; k < opt.seeds; ++k) jobs.push_back({level, opt.seedBase + static_cast<uint64_t>(k)});
  // The list gets its full size before any thread starts. Workers then write to different elements
  // and nothing is moved in memory, so no lock is needed.
  std::vector<game::BotGameResult> results(jobs.size());
  std::atomic<size_t> next{0};
  std::atomic<size_t> finished{0};

  const auto t0 = std::chrono::steady_clock::now();
  const double cpu0 = ProcessCpuSeconds();
  auto worker = [&] {
    // Each worker makes its own policy object and reuses it for its games, so threads don't share
    // one.
    std::unique_ptr<game::BotPolicy> policy = game::MakeBotPolicy(opt.policy);
    // The atomic step hands out an index once only, and a thread that finishes early takes the
    // next job. Each worker leaves on an index past the end. Results stay in job order whichever
    // thread played them.
    for (size_t i; (i = next++) < jobs.size();) {
      game::BotGameOptions g;
      g.level = jobs[i].level;
      g.seed = jobs[i].seed;
      g.check = opt.check;
      g.fastForward = !opt.realTime;
      g.maxMoves = opt.maxMoves;
      results[i] = game::BotPolicyRunner::Play(g, *policy);
      ++finished;
    }
  };
  std::vector<std::thread> threads;
  for (int t = 0; t < opt.threads; ++t) threads.emplace_back(worker);
  // Results may only be read after this join.
  for (auto& t : threads) t.join();
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  // CPU time adds up over the threads, so it can exceed the wall time.
  const double cpu = ProcessCpuSeconds() - cpu0;

  const auto stats = bot::Summarise(results);
  bot::PrintTable(std::cout, opt.policy, stats);
  int moves = 0, violations = 0, hangs = 0;
  for (const auto& r : results) {
    moves += r.moves;
    violations += static_cast<int>(r.violations.size());
    hangs += r.hang;
  }
  std::cout << results.size() << " games, " << moves << " moves in " << wall << " s wall on " << opt.threads
            << " thread(s); " << hangs << " hang(s), " << violations << " violation(s)\n";
  std::cout << "whole run: " << cpu << " s CPU, " << (cpu > 0 ? moves / cpu : 0)
            << " moves per second per core (policy, set-up and tear-down included)\n";
  if (!opt.json.empty()) {
    std::ofstream out(opt.json);
    out << bot::ToJson(opt.policy, stats, wall, cpu, opt.threads, !opt.realTime).dump(2) << "\n";
    // A file that could not be opened also ends up here, because its stream ignores the writes and
    // stays in a failed state.
    if (!out) {
      std::cerr << "fruitweave-bot: cannot write " << opt.json << "\n";
      return 2;
    }
  }
  // Hangs fail the run in any mode, violations only when checking was asked for.
  if (hangs || (opt.check && violations)) {
    std::cerr << "fruitweave-bot: FAILED: " << hangs << " hang(s), " << violations << " violation(s)\n";
    return 1;
  }
  return 0;
}
