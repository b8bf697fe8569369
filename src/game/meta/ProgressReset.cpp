#include "game/meta/ProgressReset.h"

#include "game/meta/JoinGameHelper.h"
#include "game/model/PrefKeys.h"

namespace game {

void ProgressReset::Run(fw::KvStore& prefs) {
  prefs.Batch([&] {
    prefs.SetInt(NextLevelKey, 0);
    prefs.SetInt(LastSelectedLevelKey, 0);
    prefs.DeleteKey(UnlockedNextLevelKey);
    // One past the last level too: the cheat panel can play there.
    for (int n = 1; n <= JoinGameHelper::LEVEL_MAX + 1; ++n) {
      prefs.DeleteKey(LevelStarsKey(n));
      prefs.DeleteKey(LevelScoreKey(n));
    }
  });
}

}  // namespace game
