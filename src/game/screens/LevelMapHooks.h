// What the level map asks of the economy: the gift of every seventh level,
// the daily reward, the rewarded-video coin button and the coin and lives
// counters on top. A hook left empty is simply not offered.
#pragma once
#include <functional>

namespace fw::ui {
class Widget;
}

namespace game {

struct LevelMapHooks {
  // The waiting gift of an open level was pressed; the map has already
  // stored it as opened. Shows the reward and pays it.
  std::function<void(int level)> openGift;
  // A daily reward is due now.
  std::function<bool()> dailyRewardDue;
  // Shows the daily reward; `onClosed` runs once it is closed.
  std::function<void(std::function<void()> onClosed)> openDailyReward;
  // A rewarded video can be shown now (the coin button shows only then).
  std::function<bool()> rewardedVideoReady;
  // The coin button was pressed.
  std::function<void()> watchAdForCoins;
  // Puts the coin and lives counters into the map's header bar.
  std::function<void(fw::ui::Widget& header)> placeCounters;
  // Puts the home screen's own economy buttons (daily reward, wheel) and
  // the promoted-games panel and fan-page button on its menu.
  std::function<void(fw::ui::Widget& menu)> placeHomeExtras;
};

}  // namespace game
