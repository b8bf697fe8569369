/*
 * Builds one goal from nested widgets: a slot frame, the picture inside it, and a tick or cross at
 * the slot's lower right corner.
 */
#include "game/level/EndGameGoalItem.h"

namespace game {

void EndGameGoalItem::Initialize(const fw::render::Renderer& r, fw::render::FontId font, const std::string& sprite,
                                 bool done, int score) {
  completed = done;
  auto* slot = AddChild<fw::ui::Image>("Slot");
  slot->SetSprite(r, "goal_slot");
  slot->slice = {30, 30, 30, 30};
  slot->size = {88, 88};
  auto* picture = slot->AddChild<fw::ui::Image>("Picture");
  picture->SetSprite(r, sprite.empty() ? "star_on" : sprite);
  picture->preserveAspect = true;
  picture->size = {64, 64};
  // An empty sprite name means the goal has no picture of its own: a star stands in and the number
  // goes below the slot.
  if (sprite.empty()) {
    auto* t = AddChild<fw::ui::Text>("Score");
    t->font = font;
    t->fontSize = 24;
    t->color = {0.35f, 0.18f, 0.45f, 1};
    t->text = std::to_string(score);
    t->size = {120, 30};
    t->position = {0, 54};
  }
  mark = slot->AddChild<fw::ui::Image>(done ? "Tick" : "Cross");
  mark->SetSprite(r, done ? "tick" : "cross");
  // Falls back to the close picture when the mark's own is missing.
  if (!mark->sprite.Valid()) mark->SetSprite(r, "close");
  mark->size = {40, 40};
  mark->SetAnchor({1, 1});
  mark->position = {-6, -6};
}

}  // namespace game
