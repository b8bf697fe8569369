/*
 * Counts a refused interstitial; otherwise restarts the pacing gap and passes it on.
 */
#include "game/services/PacedAdService.h"

namespace game {

void PacedAdService::ShowInterstitial() {
  if (!pacing_.MayShow()) {
    ++skipped_;
    return;
  }
  pacing_.Shown();
  inner_.ShowInterstitial();
}

}  // namespace game
