// When an interstitial advert may show: never in a new player's first five
// minutes of play (counted across runs), then at most once every three
// minutes of play, and never right at a launch.
#pragma once
#include "engine/store/kv_store.h"

namespace game {

class InterstitialPacing {
 public:
  static constexpr double NewPlayerSeconds = 300;
  static constexpr double MinGapSeconds = 180;

  explicit InterstitialPacing(fw::KvStore& store);

  // Time the player spent in the game (menus and levels, not in an advert).
  void AddPlayTime(double seconds);
  bool MayShow() const;
  // Call when one was shown; the next waits MinGapSeconds of play.
  void Shown() { sinceLast_ = 0; }
  double PlaySeconds() const { return playSeconds_; }
  // Writes the play time now (the app calls this when it is closed).
  void Save();

 private:
  fw::KvStore& store_;
  double playSeconds_ = 0;
  double sinceLast_ = 0;
  double sinceSave_ = 0;
};

}  // namespace game
