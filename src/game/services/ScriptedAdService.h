// Adverts whose answers a test or a script sets: every rewarded video ends
// at once with the result queued for it (or the default), and what was
// asked for is counted.
#pragma once
#include <deque>

#include "game/services/AdService.h"

namespace game {

class ScriptedAdService : public AdService {
 public:
  bool IsRewardedVideoReady() override { return videoReady; }
  void ShowRewardedVideo(std::function<void(AdResult)> done) override;
  void ShowInterstitial() override { ++interstitials; }
  void ShowBanner() override {
    bannerRequested_ = true;
    bannerShown = true;
  }
  void HideBanner() override { bannerShown = false; }
  bool BannerRequested() const override { return bannerRequested_; }

  // How the next rewarded video ends; later ones take the default.
  void QueueResult(AdResult r) { queued_.push_back(r); }

  bool videoReady = true;
  AdResult defaultResult = AdResult::Declined;
  int videosShown = 0;
  int interstitials = 0;
  bool bannerShown = false;

 private:
  std::deque<AdResult> queued_;
  bool bannerRequested_ = false;
};

}  // namespace game
