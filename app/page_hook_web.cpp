#include <emscripten.h>

#include "app/page_hook.h"

namespace app {

void PublishPageState(const std::string& json) {
  // clang-format off
  EM_ASM({ Module.fruitWeaveState = UTF8ToString($0); }, json.c_str());
  // clang-format on
}

void PageStarted() {
  // clang-format off
  EM_ASM({
    if (Module.fruitWeaveStarted) Module.fruitWeaveStarted();
  });
  // clang-format on
}

}  // namespace app
