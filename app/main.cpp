// Fruit Weave: the game, its headless driver and its level checker.
#include <cstdio>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "app/app_window.h"
#include "app/headless.h"
#include "app/window_app.h"
#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "game/level/LevelValidator.h"

namespace {

void Usage() {
  std::puts(
      "usage: fruitweave [options]\n"
      "  --level N             level to play (default 1)\n"
      "  --seed S              seed of the random generator (default 1; a window game picks one)\n"
      "  --headless            no window: print the board after each move\n"
      "  --script FILE         replay drags, powerups and waits from FILE (headless or before --screenshot)\n"
      "  --screenshot FILE     render --frames frames (after --script) and write them as a PNG\n"
      "  --frames N            frames to render before the screenshot (default 1)\n"
      "  --bench-frames N      time N frames of a bot playing the level; print simulation and drawing\n"
      "  --size WxH            window size (default 540x960)\n"
      "  --demo                with --headless: let a simple player finish the level\n"
      "  --app                 with --headless: the whole game from Home; --script is an app script\n"
      "  --data DIR            folder of the player's settings (headless --app: else kept in memory)\n"
      "  --dev                 development builds: open the level test screen; levels get the cheat panel\n"
      "  --sample-adverts      with --screenshot: the sample adverts a player sees instead of scripted answers\n"
      "  --colors A,B,...      the level's colour order (0-5, as a window game prints it for its replay)\n"
      "  --print-board         in a window: print each level's first board in the headless notation\n"
      "  --loop-stats          in a window: print the time from each release to the moves counter changing,\n"
      "                        each release taken and each fall to rest\n"
      "  --autoplay            in a window: a simple player plays level after level\n"
      "  --quit-after S        in a window: quit after S seconds\n"
      "  --legend              print the board legend of the headless output\n"
      "  --check-levels [DIR]  check every level and tutorial file and each start board; non-zero exit on a problem\n");
}

// Prints one line for each problem and returns 1 if there was one, else 0; main passes this on as
// the exit code. The tutorials path follows the given folder: data/levels is checked with
// data/levels/../tutorials.
int CheckLevels(const std::string& dir) {
  // The tutorials sit beside the levels: assets/levels, assets/tutorials.
  const std::string tutorials = dir + "/../tutorials";
  std::vector<std::string> problems = game::ValidateLevelFolder(dir, tutorials);
  for (const auto& p : problems) std::printf("%s\n", p.c_str());
  if (problems.empty()) {
    std::printf("all level files in %s are good\n", dir.c_str());
    return 0;
  }
  std::printf("%zu problem(s) found\n", problems.size());
  return 1;
}

}  // namespace

// Reads the options from left to right, then starts one mode, tried in this order: level check,
// headless app, headless level, whole game in a window, level in a window. --help and --legend act
// as soon as they are met, so nothing after them is read. A malformed or unknown option ends the
// run with 2.
int main(int argc, char** argv) {
#ifdef __GLIBC__
  // Big buffers (decoded pages, sound) mapped on their own, so freeing one
  // gives its memory back instead of leaving it in a thread's heap.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
  // opt serves the headless runs and win the level window. Level, seed and script are read into
  // opt and copied to win after the loop, because the mode is known only once the whole line is
  // read and a failed window falls back to opt.
  app::HeadlessOptions opt;
  app::WindowRunOptions win;
  bool headless = false, checkLevels = false, sampleAdverts = false;
  std::string levelDir = fw::AssetRoot() + "/levels";
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the following argument as this option's value and moves i past it, so the loop does
    // not read it as an option too. The value may start with a dash, which lets --seed -5 through.
    // Exits with 2 when the line ends first.
    auto next = [&](const char* what) -> std::string {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "%s needs %s\n", a.c_str(), what);
        std::exit(2);
      }
      return argv[++i];
    };
    // Accepts a whole number and nothing after it: stol must have used the entire text, so 12
    // passes while 12x and 1.5 stop early and are refused. Text without digits or out of range
    // throws, and the empty catch leads to the same message.
    auto number = [&](const char* what) {
      std::string v = next(what);
      try {
        size_t used = 0;
        long n = std::stol(v, &used);
        if (used == v.size()) return n;
      } catch (const std::exception&) {
      }
      std::fprintf(stderr, "%s: not a number: %s\n", a.c_str(), v.c_str());
      std::exit(2);
    };
    if (a == "--help" || a == "-h") {
      Usage();
      return 0;
    } else if (a == "--level") {
      opt.level = static_cast<int>(number("a level number"));
      // Kept beside the value because 1 is also the default: this flag is what tells --level 1
      // from no --level when the mode is chosen.
      opt.levelGiven = true;
    } else if (a == "--seed") {
      opt.seed = static_cast<uint64_t>(number("a seed"));
      // With this set, RunAppWindow uses the given seed instead of taking one from the system
      // clock.
      win.seedGiven = true;
    } else if (a == "--screenshot") {
      win.screenshot = next("a file");
    } else if (a == "--frames") {
      win.frames = static_cast<int>(number("a frame count"));
    } else if (a == "--bench-frames") {
      win.benchFrames = static_cast<int>(number("a frame count"));
    } else if (a == "--size") {
      std::string v = next("a size such as 540x960");
      int w = 0, h = 0;
      // Both numbers must be found and lie between 64 and 8192 inclusive; 540 alone yields one
      // number and is refused. win keeps its old size until the check has passed.
      if (std::sscanf(v.c_str(), "%dx%d", &w, &h) != 2 || w < 64 || h < 64 || w > 8192 || h > 8192) {
        std::fprintf(stderr, "--size: not a size such as 540x960: %s\n", v.c_str());
        return 2;
      }
      win.width = w;
      win.height = h;
    } else if (a == "--headless") {
      headless = true;
    } else if (a == "--script") {
      opt.script = next("a file");
    } else if (a == "--app") {
      opt.app = true;
    } else if (a == "--dev") {
#ifndef FW_DEV_SCREENS
      // A build without FW_DEV_SCREENS stops here, so opt.dev can be true only where the macro is
      // defined.
      std::fprintf(stderr, "--dev: the level test screen is only in development builds (-DFW_DEV_SCREENS=ON)\n");
      return 2;
#endif
      opt.dev = true;
    } else if (a == "--data") {
      opt.dataDir = next("a folder");
    } else if (a == "--sample-adverts") {
      sampleAdverts = true;
    } else if (a == "--colors") {
      std::string v = next("colour numbers such as 2,0,1");
      std::vector<int> colors;
      size_t at = 0;
      // The bound includes v.size() so that a trailing comma yields one more, empty item, which is
      // refused: in 2,0, the position reaches 4, the length of the text. An empty value is refused
      // the same way.
      while (at <= v.size()) {
        size_t comma = v.find(',', at);
        std::string item = v.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        if (item.size() != 1 || item[0] < '0' || item[0] > '5') {
          std::fprintf(stderr, "--colors: not colour numbers 0-5 such as 2,0,1: %s\n", v.c_str());
          return 2;
        }
        colors.push_back(item[0] - '0');
        if (comma == std::string::npos) break;
        at = comma + 1;
      }
      opt.colors = win.colors = colors;
    } else if (a == "--print-board") {
      win.printBoard = true;
    } else if (a == "--loop-stats") {
      win.loopStats = true;
    } else if (a == "--autoplay") {
      win.autoplay = true;
    } else if (a == "--quit-after") {
      // Goes through number(), so whole seconds only: 2.5 is refused.
      win.quitAfter = static_cast<double>(number("a number of seconds"));
    } else if (a == "--demo") {
      opt.demo = true;
    } else if (a == "--legend") {
      app::PrintLegend();
      return 0;
    } else if (a == "--check-levels") {
      checkLevels = true;
      // The folder is optional: the next argument is taken only if it does not start with a dash,
      // so --check-levels --dev keeps the default folder.
      if (i + 1 < argc && argv[i + 1][0] != '-') levelDir = argv[++i];
    } else {
      std::fprintf(stderr, "unknown option %s\n", a.c_str());
      Usage();
      return 2;
    }
  }
  if (checkLevels) return CheckLevels(levelDir);
  if (headless && opt.app) return app::RunHeadlessApp(opt);
  if (headless) return app::RunHeadless(opt);
  // A warning only: the run still goes on to a window.
  if (!opt.script.empty() && win.screenshot.empty() && !opt.app)
    std::fprintf(stderr, "--script is replayed only with --headless or before --screenshot\n");
  win.level = opt.level;
  win.seed = opt.seed;
  win.script = opt.script;
  // Without a level to play test, the window opens the whole game on Home.
  const bool wholeGame = win.benchFrames <= 0 && (opt.app || opt.dev || (!opt.levelGiven && win.screenshot.empty()));
  int rc = 0;
  // No options at all give the whole game, --level 5 alone goes to RunWindow, and --app --level 5
  // gives the whole game again. --screenshot needs --app or --dev to reach the whole game, and a
  // positive --bench-frames rules it out.
  if (wholeGame) {
    app::AppWindowOptions ao;
    ao.seed = opt.seed;
    ao.seedGiven = win.seedGiven;
    ao.width = win.width;
    ao.height = win.height;
    ao.dataDir = opt.dataDir;
    ao.script = opt.script;
    ao.screenshot = win.screenshot;
    ao.dev = opt.dev;
    ao.sampleAdverts = sampleAdverts;
    // Only --app together with --level goes straight to a level. --dev --level 5 leaves 0 here,
    // and Play then starts on the Editor scene.
    ao.directLevel = opt.app && opt.levelGiven ? opt.level : 0;
    rc = app::RunAppWindow(ao);
  } else {
    rc = app::RunWindow(win);
  }
  // Every other result, success or failure, is final and becomes the exit code.
  if (rc != app::kNoDisplay) return rc;
  // Nothing can show a window here: the headless demo shows the game instead.
  std::printf("no display: playing the headless demo instead\n");
  // A script is replayed if there is one; otherwise the demo player is switched on so that moves
  // are made. opt still holds the level, seed and colours from the command line.
  opt.demo = opt.script.empty();
  return app::RunHeadless(opt);
}
