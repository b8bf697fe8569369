#include <emscripten.h>

#include "app/page_hook.h"

namespace app {

void PublishPageState(const std::string& json) {
  EM_ASM({ Module.fruitWeaveState = UTF8ToString($0); }, json.c_str());
}

void PageStarted() {
  EM_ASM({
    if (Module.fruitWeaveStarted) Module.fruitWeaveStarted();
  });
}

}  // namespace app
