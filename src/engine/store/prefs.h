// The player's stored settings: one process-wide store, opened on first use
// in the user's data folder.
#pragma once
#include <memory>
#include <string>

#include "engine/store/kv_store.h"

namespace fw {

// Opens the default file on first call. The reference stays valid until the
// next SetPrefs.
KvStore& Prefs();

// Replaces the process-wide store (tests, bots and benchmarks pass
// KvStore::OpenInMemory()). Passing null makes the next Prefs() open the
// default file again.
void SetPrefs(std::unique_ptr<KvStore> store);

// $FRUITWEAVE_DATA_DIR/settings.db, else $XDG_DATA_HOME/fruitweave/settings.db,
// else ~/.local/share/fruitweave/settings.db. Empty when no home folder is
// known.
std::string DefaultPrefsFile();

// Gives this thread its own store (bots play side by side, each with its
// own progress and stock); null returns the thread to the shared one.
void SetThreadPrefs(KvStore* store);
// This thread's own store, or null when it uses the shared one.
KvStore* ThreadPrefs();

}  // namespace fw
