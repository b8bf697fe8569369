/*
 * Runs one advert at a time as a small state machine: a Show call sets showing_ and left_,
 * Update() counts down, and End() resets both.
 */
#include "game/services/SampleAdService.h"

#include "engine/base/log.h"

namespace game {

void SampleAdService::ShowRewardedVideo(std::function<void(AdResult)> done) {
  if (showing_ != Showing::None) {
    if (done) done(AdResult::Failed);  // one advert at a time
    return;
  }
  showing_ = Showing::Video;
  left_ = VideoSeconds;
  done_ = std::move(done);
  fw::log::Info("sample advert: rewarded video");
}

void SampleAdService::ShowInterstitial() {
  if (showing_ != Showing::None) return;
  showing_ = Showing::Interstitial;
  left_ = InterstitialSeconds;
  fw::log::Info("sample advert: interstitial");
}

void SampleAdService::Update(float dt) {
  if (showing_ == Showing::None) return;
  left_ = left_ > dt ? left_ - dt : 0;
  // A video does not end here at 0: it waits for Close(), which then reports Earned.
  if (showing_ == Showing::Interstitial && left_ <= 0) End(AdResult::Earned);
}

void SampleAdService::Close() {
  if (showing_ == Showing::None) return;
  End(showing_ == Showing::Video && left_ > 0 ? AdResult::Declined : AdResult::Earned);
}

void SampleAdService::End(AdResult r) {
  const Showing was = showing_;
  showing_ = Showing::None;
  left_ = 0;
  // done_ is emptied and the state reset before the call, so the callback can start another video.
  auto done = std::move(done_);
  done_ = nullptr;
  if (was == Showing::Video && done) done(r);
}

}  // namespace game
