#include "game/level/SessionCopy.h"

#include <exception>
#include <string>

#include "engine/base/log.h"
#include "engine/store/prefs.h"
#include "game/meta/JoinGameHelper.h"
#include "game/services/SilentSound.h"

namespace game {

SessionCopy::SessionCopy() : prefs_(fw::KvStore::OpenInMemory()) {}

SessionCopy::~SessionCopy() = default;

void SessionCopy::Run(const std::function<void()>& task) {
  // Trial games must not read or change anyone's stored progress, and the
  // game being played keeps its level markers.
  fw::KvStore* previousPrefs = fw::ThreadPrefs();
  const JoinGameHelper::Fields markers = JoinGameHelper::Save();
  fw::SetThreadPrefs(prefs_.get());
  try {
    SilentSound silence;
    task();
  } catch (const std::exception& e) {
    fw::log::Error(std::string("SessionCopy: ") + e.what());
  }
  JoinGameHelper::Restore(markers);
  fw::SetThreadPrefs(previousPrefs);
}

}  // namespace game
