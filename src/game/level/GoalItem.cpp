/*
 * Builds the widgets of one goal when told its picture and amount. The picture hangs under the
 * slot and moves with it, while the amount is a child of the item itself.
 */
#include "game/level/GoalItem.h"

namespace game {

void GoalItem::Initialize(const fw::render::Renderer& r, fw::render::FontId font, const std::string& sprite,
                          int amount) {
  auto* slot = AddChild<fw::ui::Image>("Slot");
  slot->SetSprite(r, "goal_slot");
  slot->slice = {30, 30, 30, 30};
  slot->size = {92, 92};
  slot->position = {0, -14};
  if (!sprite.empty()) {
    image = slot->AddChild<fw::ui::Image>("Picture");
    image->SetSprite(r, sprite);
    image->preserveAspect = true;
    image->size = {70, 70};
  } else {
    // A score goal has no tile to show, so it gets a star, slightly smaller than a tile picture.
    image = slot->AddChild<fw::ui::Image>("Picture");
    image->SetSprite(r, "star_on");
    image->preserveAspect = true;
    image->size = {60, 60};
  }
  amountText = AddChild<fw::ui::Text>("Amount");
  amountText->font = font;
  amountText->fontSize = 28;
  amountText->color = {0.35f, 0.18f, 0.45f, 1};
  amountText->text = std::to_string(amount);
  amountText->size = {120, 34};
  amountText->position = {0, 50};
}

}  // namespace game
