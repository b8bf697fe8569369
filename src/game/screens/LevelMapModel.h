// What the level map shows, read from the stored progress: levels on pages
// of forty, each with its lock, stars, gift and the marker on the level to
// play next. Levels whose files do not exist yet are shown locked; the map
// opens on the page of the level to play, or of the last level that exists
// when the stored progress points past them.
#pragma once
#include <functional>
#include <vector>

#include "engine/store/kv_store.h"

namespace game {

struct LevelButtonState {
  int level = 0;
  bool exists = false;
  bool locked = true;
  int stars = 0;      // 0..3, none while locked
  bool gift = false;  // a gift waits on this level (shown greyed while locked)
  bool current = false;
};

class LevelMapModel {
 public:
  static constexpr int LevelsPerPage = 40;
  static constexpr int GiftEvery = 7;

  // `levelExists` answers whether a level's description can be loaded; it
  // is asked once per level here.
  LevelMapModel(fw::KvStore& prefs, int levelCount, std::function<bool(int)> levelExists);
  // The shipped levels, from the level folder.
  static std::function<bool(int)> ShippedLevels();

  int LevelCount() const { return levelCount_; }
  int PageCount() const { return (levelCount_ + LevelsPerPage - 1) / LevelsPerPage; }
  static int PageOf(int level) { return level < 1 ? 0 : (level - 1) / LevelsPerPage; }
  static int FirstLevelOf(int page) { return page * LevelsPerPage + 1; }
  bool Exists(int level) const;
  // Highest level that may be played, from "next_level" (0 counts as 1).
  int UnlockedUpTo() const;
  // The level the marker sits on; 0 when it points past the levels that exist.
  int CurrentLevel() const;
  // The page the map opens on.
  int StartPage() const;

  // One button as stored now; changes nothing.
  LevelButtonState Button(int level) const;
  // The page as it is shown: a gift-level seen for the first time gets its
  // gift stored as waiting.
  std::vector<LevelButtonState> ViewPage(int page);
  // The gift of an open level was taken: it does not come back.
  void GiftOpened(int level);

 private:
  fw::KvStore& prefs_;
  int levelCount_;
  std::vector<bool> exists_;  // index = level
};

}  // namespace game
