// Adverts as the game sees them: a rewarded video that ends earned,
// declined or failed, an interstitial, and a top banner. Which network
// serves them is the implementation's business; the game only asks.
#pragma once
#include <functional>

namespace game {

enum class AdResult { Earned, Declined, Failed };
const char* AdResultName(AdResult r);

class AdService {
 public:
  // The top strip a banner takes, in units of a 540 x 960 canvas grown
  // along the screen's longer side; a screen that shows one leaves it free.
  static constexpr float BannerHeight = 56;

  virtual ~AdService() = default;
  virtual bool IsRewardedVideoReady() = 0;
  // `done` is called once with how the video ended (possibly later, from
  // the frame loop; never from another thread).
  virtual void ShowRewardedVideo(std::function<void(AdResult)> done) = 0;
  virtual void ShowInterstitial() = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual bool BannerRequested() const = 0;
  // Per frame, for services whose answers come later.
  virtual void Update(float dt) { (void)dt; }
};

}  // namespace game
