// The whole game in a window, from "Home": one GameApp drawn on the GL
// renderer, its loop asleep while nothing moves. With a screenshot file it
// plays an app script first (as --headless --app does) and shoots the screen.
#pragma once
#include <cstdint>
#include <string>

namespace app {

struct AppWindowOptions {
  uint64_t seed = 1;
  bool seedGiven = false;
  int width = 540, height = 960;
  std::string dataDir;         // settings folder; empty: the player's own
  std::string script;          // with screenshot: an app script run first
  std::string screenshot;      // PNG written after the script, then exit
  bool dev = false;            // the level test screen first, the cheat panel in levels
  bool sampleAdverts = false;  // the screenshot's script sees the player's sample adverts
  int directLevel = 0;         // > 0 (--app --level N): straight into that level, as the headless app
};

// 3 (kNoDisplay) when no window can be shown.
int RunAppWindow(const AppWindowOptions& options);

}  // namespace app
