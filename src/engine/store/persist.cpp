/*
 * Desktop side: write-ahead journal, nothing to do after writes, path left to DefaultPrefsFile.
 */
#include "engine/store/persist.h"

namespace fw::store {

const char* const kJournalMode = "wal";

void Persisted(const std::string&) {}

std::string PlatformPrefsFile() { return {}; }

}  // namespace fw::store
