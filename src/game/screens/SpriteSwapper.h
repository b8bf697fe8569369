// Shows one of two sprites on an image: the "on" and "off" looks of a
// switch.
#pragma once
#include "engine/render/renderer.h"
#include "engine/ui/image.h"

namespace game {

class SpriteSwapper {
 public:
  SpriteSwapper() = default;
  SpriteSwapper(fw::ui::Image* image, fw::render::SpriteId enabledSprite, fw::render::SpriteId disabledSprite)
      : enabledSprite(enabledSprite), disabledSprite(disabledSprite), image(image) {}

  void SetEnabled(bool enabled) {
    isEnabled_ = enabled;
    if (image) image->sprite = enabled ? enabledSprite : disabledSprite;
  }
  bool IsEnabled() const { return isEnabled_; }

  fw::render::SpriteId enabledSprite, disabledSprite;
  fw::ui::Image* image = nullptr;

 private:
  bool isEnabled_ = false;
};

}  // namespace game
