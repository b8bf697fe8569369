// One reward slot: the prize's picture and its amount ("x3").
#pragma once
#include <string>

#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/model/PowerupItemConfig.h"

namespace game {

class PowerupBoosterItem : public fw::ui::Widget {
 public:
  PowerupBoosterItem(const fw::render::Renderer& r, fw::render::FontId font, fw::Vec2 size);

  // Picture `sprite` and the text `prefix` followed by `value`.
  void ParseItem(std::string_view sprite, int value, const std::string& prefix);
  void ParseItem(const PowerupItemConfig& item, const std::string& prefix);
  // The atlas picture of a prize: its own sprite when the atlas has it, else
  // the coin pile or the powerup's picture.
  static std::string SpriteFor(const fw::render::Renderer& r, const PowerupItemConfig& item);

  fw::ui::Image* imgItem = nullptr;
  fw::ui::Text* txtValue = nullptr;

 private:
  const fw::render::Renderer& r_;
};

}  // namespace game
