/*
 * Blocks the caller until a pass returns false.
 */
#include "app/pass_loop.h"

namespace app {

bool RunPasses(std::function<bool()> pass) {
  while (pass()) {
  }
  // No pass runs later, so the caller may free its state.
  return false;
}

bool PassesArePaced() { return false; }

}  // namespace app
