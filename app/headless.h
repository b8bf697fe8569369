// The game without a window: a level played from a script or by the demo
// player, printed move by move.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace app {

struct HeadlessOptions {
  int level = 1;
  uint64_t seed = 1;
  std::string script;
  bool demo = false;
  bool app = false;  // the whole game from Home (--app)
  bool levelGiven = false;
  std::string dataDir;      // --data: the player's settings folder (else in memory)
  std::vector<int> colors;  // --colors: the level's colour order (as printed by a window game)
  bool dev = false;         // --dev: the level test screen first, the cheat panel in levels
};

int RunHeadless(const HeadlessOptions& opt);
// The whole game from Home, driven by an app script (see docs/headless.md).
int RunHeadlessApp(const HeadlessOptions& opt);
void PrintLegend();

}  // namespace app
