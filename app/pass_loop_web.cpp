#include <emscripten.h>

#include <utility>

#include "app/pass_loop.h"

namespace app {
namespace {

// The page's one loop; it lives as long as the page.
std::function<bool()>& Pass() {
  static std::function<bool()> pass;
  return pass;
}

void OnAnimationFrame() {
  if (!Pass()()) emscripten_cancel_main_loop();
}

}  // namespace

bool RunPasses(std::function<bool()> pass) {
  Pass() = std::move(pass);
  emscripten_set_main_loop(OnAnimationFrame, 0, 0);
  return true;
}

bool PassesArePaced() { return true; }

}  // namespace app
