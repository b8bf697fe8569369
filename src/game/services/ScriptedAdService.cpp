/*
 * Ends a rewarded video inside the very call that shows it, using up queued results in order
 * before falling back to defaultResult.
 */
#include "game/services/ScriptedAdService.h"

namespace game {

const char* AdResultName(AdResult r) {
  switch (r) {
    case AdResult::Earned:
      return "earned";
    case AdResult::Declined:
      return "declined";
    default:
      return "failed";
  }
}

void ScriptedAdService::ShowRewardedVideo(std::function<void(AdResult)> done) {
  ++videosShown;
  AdResult r = defaultResult;
  if (!queued_.empty()) {
    r = queued_.front();
    queued_.pop_front();
  }
  if (done) done(r);
}

}  // namespace game
