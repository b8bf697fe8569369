// A button that pays RewardedAdCoins for a rewarded video watched to the
// end; a video declined or failed pays nothing and the player is told so.
#pragma once
#include "engine/ui/button.h"

namespace game {

class GameApp;

class RewardedAdButton : public fw::ui::Button {
 public:
  RewardedAdButton(GameApp& app, const std::string& name);

  void ShowRewardedAd();
  // The same from anywhere (the map's coin button): a video, then the coins
  // and a word on what happened.
  static void Watch(GameApp& app);
  void RewardedCoins(bool isRewarded);

 private:
  GameApp& app_;
};

}  // namespace game
