/*
 * Builds a day card whose two looks are set separately: OnRewarded handles the tick and the
 * prize's fading, OnToDay the background. Neither touches the other, so a card can be both today's
 * and claimed.
 */
#include "game/screens/DailyRewardItem.h"

namespace game {

DailyRewardItem::DailyRewardItem(const fw::render::Renderer& r, fw::render::FontId font, int day)
    : Image("Day " + std::to_string(day)), r_(r) {
  size = {104, 122};
  SetSprite(r, "day_card");
  txtDay = AddChild<fw::ui::Text>("DayText");
  txtDay->font = font;
  txtDay->fontSize = 20;
  txtDay->color = {0.4f, 0.2f, 0.55f, 1};
  txtDay->size = {100, 28};
  txtDay->position = {0, -36};
  item = AddChild<PowerupBoosterItem>(r, font, fw::Vec2{70, 76});
  item->position = {0, 12};
  tranCheck = AddChild<fw::ui::Image>("Claimed");
  tranCheck->SetSprite(r, "tick");
  tranCheck->size = {44, 44};
  tranCheck->SetAnchor({1, 0});
  tranCheck->position = {-10, 10};
  tranCheck->active = false;
  txtDay->text = "Day " + std::to_string(day);
}

void DailyRewardItem::OnRewarded(bool claimed) {
  tranCheck->active = claimed;
  // Both cases set the colour, so a card can also go back to unclaimed.
  item->imgItem->color = claimed ? fw::Color{1, 1, 1, 0.45f} : fw::Color{1, 1, 1, 1};
}

// Uses the renderer reference kept from construction, so the renderer must outlive the card.
void DailyRewardItem::OnToDay(bool today) { SetSprite(r_, today ? "day_card_today" : "day_card"); }

}  // namespace game
