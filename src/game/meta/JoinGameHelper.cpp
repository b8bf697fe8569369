#include "game/meta/JoinGameHelper.h"

#include <algorithm>
#include <string>

#include "engine/base/log.h"
#include "engine/store/prefs.h"
#include "game/model/PrefKeys.h"

namespace game {

void JoinGameHelper::StartLevel(int lv) { level = std::max(lv, 1); }

void JoinGameHelper::NextLevel() {
  if (level < LEVEL_MAX) StartLevel(level + 1);
  fw::KvStore& prefs = fw::Prefs();
  prefs.Batch([&] {
    bool raised = level > prefs.GetInt(NextLevelKey);
    if (raised) prefs.SetInt(NextLevelKey, level);
    prefs.SetInt(UnlockedNextLevelKey, raised ? 1 : 0);
  });
}

bool JoinGameHelper::IsMaxLevel() const { return level > LEVEL_MAX; }

int JoinGameHelper::GetLevel() {
  if (level == 0) {
    int stored = fw::Prefs().GetInt(NextLevelKey);
    // One past the last level is what a completed game stores; anything
    // else outside the range is damage.
    if (stored < 0 || stored > LEVEL_MAX + 1)
      fw::log::Error(std::string("stored \"") + NextLevelKey + "\" is " + std::to_string(stored) + ", outside 0.." +
                     std::to_string(LEVEL_MAX + 1));
    // There is no level past the last one to play.
    level = std::clamp(stored, 1, LEVEL_MAX);
  }
  return level;
}

int JoinGameHelper::GetCurrentLevel() const { return fw::Prefs().GetInt(NextLevelKey); }

int JoinGameHelper::GetNextLevel() const {
  int next = std::max(fw::Prefs().GetInt(NextLevelKey), 1);
  if (level == 0) return next;
  return std::min(std::max(GetLastLevel() + 1, 1), next);
}

int JoinGameHelper::GetLastLevel() const { return fw::Prefs().GetInt(LastSelectedLevelKey); }

bool JoinGameHelper::IsUnlockNextLevel() const { return fw::Prefs().GetInt(UnlockedNextLevelKey) == 1; }

bool JoinGameHelper::IsEndMap() const { return (level - 1) % 100 == 0; }

void JoinGameHelper::Add5Moves() {
  if (levelAddMoves == level) return;
  levelAddMoves = level;
  onAddMoves = false;
}

bool JoinGameHelper::AddMoves() {
  // Both numbers start at 0: no bonus exists until Add5Moves armed one for a level.
  if (levelAddMoves <= 0 || level != levelAddMoves || onAddMoves) return false;
  onAddMoves = true;
  return true;
}

bool JoinGameHelper::SubMoves() const { return levelAddMoves > 0 && level == levelAddMoves && onAddMoves; }

int JoinGameHelper::AttemptMoves(int authoredMoves) {
  // Already handed out for this level: nothing to take back, because the
  // bonus only ever went into that one attempt's budget.
  if (SubMoves()) return authoredMoves;
  return AddMoves() ? authoredMoves + BonusMoves : authoredMoves;
}

void JoinGameHelper::StartMap(int _map) {
  map = _map;
  fw::KvStore& prefs = fw::Prefs();
  prefs.Batch([&] {
    if (!prefs.HasKey(IndexMapKey)) {
      prefs.SetInt(IndexMapKey, map);
    } else if (prefs.GetInt(IndexMapKey) < map) {
      prefs.SetInt(IndexMapKey, map);
      prefs.SetInt(UnlockedNextMapKey, 1);
    }
  });
}

void JoinGameHelper::SetMapUnlocked(int indexMap) { fw::Prefs().SetInt(IndexMapKey, indexMap); }

int JoinGameHelper::GetMapUnlocked() const { return fw::Prefs().GetInt(IndexMapKey); }

void JoinGameHelper::SetUnlockedNewMap(bool unlocked) { fw::Prefs().SetInt(UnlockedNextMapKey, unlocked ? 1 : 0); }

bool JoinGameHelper::IsUnlockedNewMap() const { return fw::Prefs().GetInt(UnlockedNextMapKey) == 1; }

int JoinGameHelper::GetMapSelected() const { return map; }

}  // namespace game
