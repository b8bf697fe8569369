// The game in a window: one level at a time, its simulation in fixed steps
// of 1/60 s, drawn at the display rate while something moves; at rest
// nothing is drawn and the loop sleeps until input or the next timer. Also
// takes screenshots and times frames for the benchmark.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/model/Enums.h"

namespace app {

struct WindowRunOptions {
  int level = 1;
  uint64_t seed = 1;
  bool seedGiven = false;  // false: play mode picks a fresh seed and logs it
  int width = 540, height = 960;
  std::string script;      // replayed before a screenshot
  std::string screenshot;  // PNG to write after `frames` frames, then exit
  int frames = 1;
  int benchFrames = 0;      // > 0: time this many frames and print the figures
  std::vector<int> colors;  // the first level's colour order (replays)
  bool printBoard = false;  // play mode: print each level's first board as the headless driver does
  bool loopStats = false;   // play mode: print the time from each release to the moves counter changing
  bool autoplay = false;    // play mode: a simple player makes the moves
  double quitAfter = 0;     // play mode: > 0 quits after this many seconds
};

// Opens the window and runs the chosen mode. Play mode returns 3 when no
// display can show a window (the caller then runs the headless demo).
int RunWindow(const WindowRunOptions& options);
// Colour numbers (0 = Color1 ...) as the level's colour order.
std::vector<game::ColorTileType> ToColors(const std::vector<int>& numbers);
constexpr int kNoDisplay = 3;

}  // namespace app
