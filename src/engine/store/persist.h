// What the platform does once the settings store's file has changed: the
// desktop's file system keeps it; the browser copies it into IndexedDB.
#pragma once
#include <string>

namespace fw::store {

// Journal mode of the settings file: write-ahead on the desktop; the
// browser's file system has no shared memory, so a rollback journal there.
extern const char* const kJournalMode;

void Persisted(const std::string& file);

// Where the platform keeps the settings file; empty: the usual data folders.
std::string PlatformPrefsFile();

}  // namespace fw::store
