// The adverts a player sees in this build: a local stand-in, plainly a
// sample, that never touches the network. A rewarded video is a full-screen
// card with a countdown; closing it before the countdown ends declines it,
// after it earns the reward. An interstitial is the same card that may be
// closed at once and closes itself after a few seconds. The banner is a
// strip at the top. SampleAdLayer draws them and takes the presses.
#pragma once
#include <functional>

#include "game/services/AdService.h"

namespace game {

class SampleAdService : public AdService {
 public:
  static constexpr float VideoSeconds = 5;
  static constexpr float InterstitialSeconds = 5;

  enum class Showing { None, Video, Interstitial };

  bool IsRewardedVideoReady() override { return showing_ == Showing::None; }
  void ShowRewardedVideo(std::function<void(AdResult)> done) override;
  void ShowInterstitial() override;
  void ShowBanner() override { bannerRequested_ = bannerShown_ = true; }
  void HideBanner() override { bannerShown_ = false; }
  bool BannerRequested() const override { return bannerRequested_; }
  void Update(float dt) override;

  Showing Current() const { return showing_; }
  bool BannerShown() const { return bannerShown_; }
  // Seconds until a video's reward is earned (0 once it is) or an
  // interstitial closes itself.
  float SecondsLeft() const { return left_; }
  // The card's close button: ends the card; a video closed early is declined.
  void Close();

 private:
  void End(AdResult r);
  Showing showing_ = Showing::None;
  float left_ = 0;
  std::function<void(AdResult)> done_;
  bool bannerShown_ = false;
  bool bannerRequested_ = false;
};

}  // namespace game
