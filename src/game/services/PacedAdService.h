// The advert service the game talks to: every call goes to the service
// underneath, except that interstitials are let through only when the
// pacing allows one (and the pacing is told it showed).
#pragma once
#include "game/services/AdService.h"
#include "game/services/InterstitialPacing.h"

namespace game {

class PacedAdService : public AdService {
 public:
  PacedAdService(AdService& inner, InterstitialPacing& pacing) : inner_(inner), pacing_(pacing) {}

  bool IsRewardedVideoReady() override { return inner_.IsRewardedVideoReady(); }
  void ShowRewardedVideo(std::function<void(AdResult)> done) override { inner_.ShowRewardedVideo(std::move(done)); }
  void ShowInterstitial() override;
  void ShowBanner() override { inner_.ShowBanner(); }
  void HideBanner() override { inner_.HideBanner(); }
  bool BannerRequested() const override { return inner_.BannerRequested(); }
  void Update(float dt) override { inner_.Update(dt); }

  int Skipped() const { return skipped_; }

 private:
  AdService& inner_;
  InterstitialPacing& pacing_;
  int skipped_ = 0;
};

}  // namespace game
