// One goal in an end-of-level popup: its picture with a tick when met or a
// cross when not (a score goal shows its score).
#pragma once
#include <string>

#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"

namespace game {

class EndGameGoalItem : public fw::ui::Widget {
 public:
  EndGameGoalItem() : fw::ui::Widget("EndGameGoalItem") { size = {96, 110}; }
  void Initialize(const fw::render::Renderer& r, fw::render::FontId font, const std::string& sprite, bool completed,
                  int score);
  bool completed = false;
  fw::ui::Image* mark = nullptr;
};

}  // namespace game
