// One goal in a popup: its picture in a slot and the amount to collect
// (or, for a score goal, the score). EndGameGoalItem shows a tick or a
// cross instead of the amount.
#pragma once
#include <string>

#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"

namespace game {

class GoalItem : public fw::ui::Widget {
 public:
  GoalItem() : fw::ui::Widget("GoalItem") { size = {96, 120}; }
  // `sprite` empty: a score goal.
  void Initialize(const fw::render::Renderer& r, fw::render::FontId font, const std::string& sprite, int amount);
  fw::ui::Image* image = nullptr;
  fw::ui::Text* amountText = nullptr;
};

}  // namespace game
