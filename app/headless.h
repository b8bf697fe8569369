// The game without a window: a level played from a script or by the demo
// player, printed move by move.
#pragma once
#include <cstdint>
#include <string>

namespace app {

struct HeadlessOptions {
  int level = 1;
  uint64_t seed = 1;
  std::string script;
  bool demo = false;
};

int RunHeadless(const HeadlessOptions& opt);
void PrintLegend();

}  // namespace app
