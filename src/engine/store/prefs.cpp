#include "engine/store/prefs.h"
#include "engine/store/persist.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>

#include "engine/base/log.h"

namespace fw {
namespace {

std::mutex g_mutex;
std::unique_ptr<KvStore> g_prefs;
// Per thread: the bot tool plays games on several threads, each game with
// its own settings.
thread_local KvStore* t_override = nullptr;

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  // An unset variable reads as empty, so callers test only for empty; a std::string must not be
  // built from null.
  return v ? v : "";
}

std::string HomeDir() {
  std::string home = Env("HOME");
  if (!home.empty()) return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return {};
}

}  // namespace

std::string DefaultPrefsFile() {
  if (std::string file = store::PlatformPrefsFile(); !file.empty()) return file;
  if (std::string dir = Env("FRUITWEAVE_DATA_DIR"); !dir.empty()) return dir + "/settings.db";
  // Relative data homes are to be ignored, so a game started from another
  // folder still finds its progress.
  if (std::string xdg = Env("XDG_DATA_HOME"); !xdg.empty() && xdg[0] == '/') return xdg + "/fruitweave/settings.db";
  std::string home = HomeDir();
  if (home.empty()) return {};
  return home + "/.local/share/fruitweave/settings.db";
}

KvStore& Prefs() {
  // Needs no lock: t_override is thread-local, so no other thread can change it.
  if (t_override) return *t_override;
  // Held through the open, so two threads arriving first cannot both open the file.
  std::lock_guard<std::mutex> lock(g_mutex);
  if (!g_prefs) {
    std::string file = DefaultPrefsFile();
    if (file.empty()) {
      log::Error("store: no home folder and no FRUITWEAVE_DATA_DIR; keeping settings in memory only");
      g_prefs = KvStore::OpenInMemory();
    } else {
      g_prefs = KvStore::Open(file);
    }
  }
  return *g_prefs;
}

void SetPrefs(std::unique_ptr<KvStore> store) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_prefs = std::move(store);
}

}  // namespace fw

namespace fw {
void SetThreadPrefs(KvStore* store) { t_override = store; }
KvStore* ThreadPrefs() { return t_override; }
}  // namespace fw
