// One day's card of the daily reward: "Day N", the prize, the claimed
// tick and today's highlight.
#pragma once
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/screens/PowerupBoosterItem.h"

namespace game {

class DailyRewardItem : public fw::ui::Image {
 public:
  DailyRewardItem(const fw::render::Renderer& r, fw::render::FontId font, int day);

  void OnRewarded(bool claimed);
  void OnToDay(bool today);
  bool Claimed() const { return tranCheck->active; }

  fw::ui::Text* txtDay = nullptr;
  PowerupBoosterItem* item = nullptr;
  fw::ui::Image* tranCheck = nullptr;

 private:
  const fw::render::Renderer& r_;
};

}  // namespace game
