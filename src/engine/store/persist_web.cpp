#include <emscripten.h>

#include "engine/store/persist.h"

namespace fw::store {

const char* const kJournalMode = "delete";

void Persisted(const std::string&) {
  // The page copies the mounted folder to IndexedDB, one copy at a time.
  // clang-format off
  EM_ASM({
    if (typeof FruitWeaveStore !== 'undefined') FruitWeaveStore.sync();
  });
  // clang-format on
}

std::string PlatformPrefsFile() { return "/data/settings.db"; }

}  // namespace fw::store
