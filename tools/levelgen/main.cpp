// levelgen: makes the game's levels. Plans the chapters, builds each level,
// tunes its moves budget and star scores on the bots, writes the level and
// tutorial files and the report. Every level comes from its own generator,
// so the files are the same whatever the thread count.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "chapters.h"
#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "game/model/LevelWriter.h"
#include "report.h"
#include "tuner.h"

namespace {

// Empty levels means the whole run and empty records means the default file under root. Both are
// filled in after parsing, since --root may come after the other options.
struct Options {
  std::vector<int> levels;
  int threads = 1;
  uint64_t seed = 1;
  int calibration = 200;
  int measure = 200;
  int lookahead = 200;
  bool reportOnly = false;
  std::string root = FW_SOURCE_DIR;
  std::string records;
};

// Holds a bare percent sign, so print it through %s or fputs and not as a format string.
const char* kUsage =
    "usage: levelgen [--threads N] [--levels 1-600|A-B,C] [--seed S] [--calibration N] [--measure N]\n"
    "                [--lookahead-seeds N] (the lookahead bot must win 95 % of these at the budget)\n"
    "                [--root DIR] [--records FILE] [--report-only]\n"
    "  writes DIR/assets/levels/N.json, DIR/assets/tutorials/N.json, DIR/docs/levels.md and DIR/docs/difficulty.png\n"
    "  (DIR defaults to the source tree); the tuning records go to --records (default build/levelgen-records.json)\n";

// Turns 1-3,7 into 1, 2, 3, 7, appended to what out already holds, so repeated --levels options
// add up. A part that runs backwards or leaves the plan fails the whole call, though out keeps the
// parts before it.
bool ParseLevels(const std::string& spec, std::vector<int>& out) {
  std::stringstream ss(spec);
  std::string part;
  while (std::getline(ss, part, ',')) {
    int a = 0, b = 0;
    // On a match both ends are already in a and b, so the branch is empty. A lone 7 fills just one
    // number and goes to the next test, which makes it 7 to 7.
    if (std::sscanf(part.c_str(), "%d-%d", &a, &b) == 2) {
    } else if (std::sscanf(part.c_str(), "%d", &a) == 1) {
      b = a;
    } else {
      return false;
    }
    const int last = levelgen::Chapters().back().first + levelgen::Chapters().back().count - 1;
    if (a < 1 || b < a || b > last) return false;
    for (int l = a; l <= b; ++l) out.push_back(l);
  }
  return !out.empty();
}

// Cells 3, 4, 5 become {"IdxList": [3, 4, 5]}, in the order given. Binary mode keeps the newline
// the same on every platform.
bool WriteTutorial(const std::string& path, const std::vector<int>& cells) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f << "{\"IdxList\": [";
  for (size_t i = 0; i < cells.size(); ++i) f << (i ? ", " : "") << cells[i];
  f << "]}\n";
  return static_cast<bool>(f);
}

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Takes the next argument and moves i past it, so the loop does not read it as an option. With
    // none left it ends the program with code 2.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "levelgen: %s needs a value\n%s", a.c_str(), kUsage);
        std::exit(2);
      }
      return argv[++i];
    };
    // atoi gives 0 for text that is no number, so the lower limits here and below catch that too:
    // --threads x runs one thread, --calibration x plays 20 games.
    if (a == "--threads")
      opt.threads = std::max(1, std::atoi(value().c_str()));
    else if (a == "--levels") {
      if (!ParseLevels(value(), opt.levels)) {
        std::fprintf(stderr, "levelgen: bad --levels\n%s", kUsage);
        return 2;
      }
    } else if (a == "--seed")
      opt.seed = std::strtoull(value().c_str(), nullptr, 10);
    else if (a == "--calibration")
      opt.calibration = std::max(20, std::atoi(value().c_str()));
    else if (a == "--measure")
      opt.measure = std::max(10, std::atoi(value().c_str()));
    else if (a == "--lookahead-seeds")
      opt.lookahead = std::max(10, std::atoi(value().c_str()));
    else if (a == "--root")
      opt.root = value();
    else if (a == "--records")
      opt.records = value();
    else if (a == "--report-only")
      opt.reportOnly = true;
    else if (a == "--help" || a == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    } else {
      std::fprintf(stderr, "levelgen: unknown option %s\n%s", a.c_str(), kUsage);
      return 2;
    }
  }
  // The range must fit the plan: if the chapters ended before 600, ParseLevels would reject it and
  // the list would stay empty.
  if (opt.levels.empty()) ParseLevels("1-600", opt.levels);
  // Later levels take longest: started first, they do not hold up the end.
  std::sort(opt.levels.begin(), opt.levels.end(), std::greater<int>());
  // unique drops just neighbouring repeats, so it needs the sort: 1-3,2 becomes 3, 2, 2, 1 and
  // then 3, 2, 1. A repeat left in would be tuned twice.
  opt.levels.erase(std::unique(opt.levels.begin(), opt.levels.end()), opt.levels.end());
  if (opt.records.empty()) opt.records = opt.root + "/build/levelgen-records.json";
  fw::log::SetEcho(false);
  const std::string levelDir = opt.root + "/assets/levels", tutorialDir = opt.root + "/assets/tutorials";
  const std::string docs = opt.root + "/docs";
  std::filesystem::create_directories(levelDir);
  std::filesystem::create_directories(tutorialDir);
  std::filesystem::create_directories(docs);
  std::filesystem::create_directories(std::filesystem::path(opt.records).parent_path());

  levelgen::Records records;
  // Loaded before tuning, so a run over a few levels replaces just their entries and the report
  // can still cover the others.
  levelgen::LoadRecords(opt.records, records);
  std::string command = "build/tools/levelgen/levelgen --threads 6";
  if (opt.seed != 1) command += " --seed " + std::to_string(opt.seed);

  if (!opt.reportOnly) {
    levelgen::TuneOptions tune;
    tune.seed = opt.seed;
    tune.calibrationSeeds = opt.calibration;
    tune.measureSeeds = opt.measure;
    tune.lookaheadSeeds = opt.lookahead;
    std::atomic<size_t> next{0};
    std::atomic<int> done{0}, failed{0};
    std::mutex mu;
    const auto t0 = std::chrono::steady_clock::now();
    std::printf(
        "levelgen: %zu levels on %d thread(s), %d calibration games, %d measured casual and greedy, %d lookahead\n",
        opt.levels.size(), opt.threads, opt.calibration, opt.measure, opt.lookahead);
    std::fflush(stdout);
    // Workers reach the counters, the records and the options by reference, so they must be joined
    // before this block ends. Tuning runs without the lock; the lock is then held until the end of
    // the pass, which keeps file writes, the records map and the console lines in turn.
    auto worker = [&](int index) {
      levelgen::TuneOptions mine = tune;
      // Gives each worker a number of its own: 800000, 800001 and so on. The other tuning options
      // are the same for all.
      mine.assetNumber = 800000 + index;
      // The atomic step hands each index to one worker, and the loop ends once the list is used
      // up.
      for (size_t i; (i = next++) < opt.levels.size();) {
        const int number = opt.levels[i];
        levelgen::TunedLevel t = levelgen::TuneLevel(number, mine);
        std::lock_guard<std::mutex> lock(mu);
        ++done;
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        // A failed level keeps its earlier files and record, but makes the program return 1 before
        // the report is written.
        if (!t.ok) {
          ++failed;
          std::printf("[%3d/%zu] level %d: NO LEVEL (%s)\n", done.load(), opt.levels.size(), number,
                      t.record.rejected.empty() ? "?" : t.record.rejected.back().c_str());
          std::fflush(stdout);
          continue;
        }
        const std::string levelPath = levelDir + "/" + std::to_string(number) + ".json";
        game::WriteLevelFile(t.built.level, levelPath);
        const std::string tutorialPath = tutorialDir + "/" + std::to_string(number) + ".json";
        // A rebuilt level may no longer have a tutorial, and an old file would then name cells of
        // a different board. remove does not fail when the file is absent.
        if (!t.built.tutorial.empty())
          WriteTutorial(tutorialPath, t.built.tutorial);
        else
          std::filesystem::remove(tutorialPath);
        const levelgen::LevelRecord& r = t.record;
        records[number] = r;
        // Average time per finished level times the levels left: 60 of 600 done after 120 s gives
        // 2 * 540 = 1080 s. done was raised above, so it is at least 1 here.
        const double eta = elapsed / done * (static_cast<double>(opt.levels.size()) - done);
        // The string built for the raised budget is a temporary that lives until the call ends, so
        // its c_str must stay inside this statement.
        std::printf(
            "[%3d/%zu] level %3d %-14s %dx%d %-9s %d col, %2d moves: target %3.0f%% casual %5.1f%% greedy %5.1f%% "
            "lookahead %5.1f%%%s%s%s  (%.1f s, variant %d; %.0f s gone, ~%.0f s left)\n",
            done.load(), opt.levels.size(), number, r.chapter.c_str(), r.width, r.height, r.shape.c_str(), r.colours,
            r.moves, r.target * 100, r.casual.Rate() * 100, r.greedy.Rate() * 100, r.lookahead.Rate() * 100,
            r.casual.hangs + r.greedy.hangs + r.lookahead.hangs ? " HANG" : "",
            r.casual.violations + r.greedy.violations + r.lookahead.violations ? " VIOLATION" : "",
            r.raisedFrom ? (" (budget raised from " + std::to_string(r.raisedFrom) + ")").c_str() : "", r.seconds,
            r.variant, elapsed, eta);
        std::fflush(stdout);
        // Saved while the lock is held, as other workers add to the map. A run stopped early then
        // keeps what was tuned up to the last save.
        if (done % 20 == 0) levelgen::SaveRecords(opt.records, records);
      }
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < opt.threads; ++t) threads.emplace_back(worker, t);
    for (auto& t : threads) t.join();
    // The workers have ended, so the map needs no lock. Saving before the failure check keeps the
    // good levels' records even when others failed.
    levelgen::SaveRecords(opt.records, records);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("levelgen: %d level(s) made in %.0f s; %d failed\n", done.load() - failed.load(), wall, failed.load());
    if (failed) return 1;
  }
  // The font comes from the engine's asset root and not from --root, which may point at an output
  // directory without fonts.
  const std::string font = fw::AssetRoot() + "/fonts/Comfortaa-Bold.ttf";
  if (!levelgen::WriteReport(docs + "/levels.md", docs + "/difficulty.png", font, records, command)) {
    std::fprintf(stderr, "levelgen: cannot write the report in %s\n", docs.c_str());
    return 1;
  }
  const levelgen::ReportFigures f = levelgen::Figures(records);
  std::printf(
      "report: %d levels, %d hang(s), %d violation(s), lookahead lowest %.1f%%, casual within 10 points on %d\n",
      f.levels, f.hangs, f.violations, f.lookaheadMin * 100, f.casualInBand);
  return 0;
}
