#include "game/services/InterstitialPacing.h"

#include <algorithm>

#include "game/model/PrefKeys.h"

namespace game {

InterstitialPacing::InterstitialPacing(fw::KvStore& store) : store_(store) {
  playSeconds_ = std::max(0, store_.GetInt(PlaySecondsKey));
}

void InterstitialPacing::AddPlayTime(double seconds) {
  if (seconds <= 0) return;
  bool wasNew = playSeconds_ < NewPlayerSeconds;
  playSeconds_ += seconds;
  sinceLast_ += seconds;
  sinceSave_ += seconds;
  // Often enough that a new player's five minutes survive a crash, rarely
  // enough to cost nothing.
  if (sinceSave_ >= 15 || (wasNew && playSeconds_ >= NewPlayerSeconds)) Save();
}

bool InterstitialPacing::MayShow() const { return playSeconds_ >= NewPlayerSeconds && sinceLast_ >= MinGapSeconds; }

void InterstitialPacing::Save() {
  sinceSave_ = 0;
  store_.SetInt(PlaySecondsKey, static_cast<int>(std::min(playSeconds_, 2.0e9)));
}

}  // namespace game
