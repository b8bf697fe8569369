/*
 * Turns stored progress into the state of level buttons and pages. Which levels exist is asked
 * once, in the constructor, while unlocks, stars and gifts are read from the store on each call,
 * so a rebuilt page shows the latest progress. Button() only reads; ViewPage() may first write
 * waiting gifts.
 */
#include "game/screens/LevelMapModel.h"

#include <algorithm>

#include "game/model/FileUtils.h"
#include "game/model/LoaderUtility.h"
#include "game/model/PrefKeys.h"

namespace game {

// The extra entry lets a level number be its own index. Without `levelExists` no level exists and
// every button is locked.
LevelMapModel::LevelMapModel(fw::KvStore& prefs, int levelCount, std::function<bool(int)> levelExists)
    : prefs_(prefs), levelCount_(std::max(levelCount, 0)), exists_(static_cast<size_t>(levelCount_) + 1, false) {
  if (levelExists)
    for (int n = 1; n <= levelCount_; ++n) exists_[static_cast<size_t>(n)] = levelExists(n);
}

std::function<bool(int)> LevelMapModel::ShippedLevels() {
  return [](int level) { return LoaderUtility::ResourceExists(FileUtils::LevelPath(level)); };
}

bool LevelMapModel::Exists(int level) const {
  return level >= 1 && level <= levelCount_ && exists_[static_cast<size_t>(level)];
}

int LevelMapModel::UnlockedUpTo() const { return std::max(prefs_.GetInt(NextLevelKey), 1); }

int LevelMapModel::CurrentLevel() const {
  const int next = UnlockedUpTo();
  return Exists(next) ? next : 0;
}

int LevelMapModel::StartPage() const {
  int level = UnlockedUpTo();
  // Past the levels that exist: the last one that does.
  while (level > 1 && !Exists(level)) --level;
  // If 90 levels exist and the next is 95, the walk stops at 90, which is page 2.
  return std::clamp(PageOf(level), 0, std::max(PageCount() - 1, 0));
}

LevelButtonState LevelMapModel::Button(int level) const {
  LevelButtonState b;
  b.level = level;
  b.exists = Exists(level);
  b.locked = !b.exists || level > UnlockedUpTo();
  b.stars = b.locked ? 0 : std::clamp(prefs_.GetInt(LevelStarsKey(level)), 0, 3);
  const int gift = prefs_.GetInt(LevelGiftKey(level), LevelGiftNeverOffered);
  // An unoffered gift already counts as waiting on levels 7, 14 and so on, so the answer is the
  // same before and after ViewPage() stores it.
  b.gift = gift == 1 || (gift == LevelGiftNeverOffered && level % GiftEvery == 0);
  b.current = level == CurrentLevel();
  return b;
}

std::vector<LevelButtonState> LevelMapModel::ViewPage(int page) {
  std::vector<LevelButtonState> out;
  // With 90 levels, page 2 runs from 81 to 90; a page past the end comes out empty.
  const int first = FirstLevelOf(page), last = std::min(first + LevelsPerPage - 1, levelCount_);
  prefs_.Batch([&] {
    for (int n = first; n <= last; ++n)
      if (n % GiftEvery == 0 && prefs_.GetInt(LevelGiftKey(n), LevelGiftNeverOffered) == LevelGiftNeverOffered)
        prefs_.SetInt(LevelGiftKey(n), 1);
  });
  for (int n = first; n <= last; ++n) out.push_back(Button(n));
  return out;
}

// Stores 0 because a missing key would read as never offered and bring the gift back.
void LevelMapModel::GiftOpened(int level) { prefs_.SetInt(LevelGiftKey(level), 0); }

}  // namespace game
