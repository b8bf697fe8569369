#include "game/level/SessionCopy.h"

#include <exception>
#include <string>

#include "engine/base/log.h"
#include "engine/store/prefs.h"
#include "game/services/SilentSound.h"

namespace game {

SessionCopy::SessionCopy() : prefs_(fw::KvStore::OpenInMemory()) {}

SessionCopy::~SessionCopy() = default;

void SessionCopy::Run(const std::function<void()>& task) {
  // Trial games must not read or change anyone's stored progress (their
  // sessions keep their own level choice and attempt markers).
  fw::KvStore* previousPrefs = fw::ThreadPrefs();
  fw::SetThreadPrefs(prefs_.get());
  try {
    SilentSound silence;
    task();
  } catch (const std::exception& e) {
    fw::log::Error(std::string("SessionCopy: ") + e.what());
  }
  fw::SetThreadPrefs(previousPrefs);
}

}  // namespace game
