// A sprite stretched over the widget's rectangle, tinted, optionally only
// partly shown (fill). Without a sprite it draws a plain, optionally rounded
// panel in its colour.
#pragma once
#include <string_view>

#include "engine/ui/widget.h"

namespace fw::ui {

class Image : public Widget {
 public:
  explicit Image(std::string name = "Image") : Widget(std::move(name)) {}

  render::SpriteId sprite;
  Color color;
  render::FillMethod fillMethod = render::FillMethod::None;
  bool preserveAspect = false;  // fit the sprite inside the rectangle
  // Nine-slice borders (@1x sprite pixels) for panels and buttons; a
  // horizontal or vertical fill then shortens the sliced image instead of
  // cropping it, so a bar keeps its rounded ends.
  render::Insets slice;
  float cornerRadius = 0;  // panels only

  // Clamped to 0..1 (a non-number counts as 0).
  void SetFillAmount(float amount);
  float FillAmount() const { return fillAmount_; }
  // Looks the sprite up by atlas name; an unknown name leaves no sprite.
  void SetSprite(const render::Renderer& r, std::string_view spriteName);
  // The sprite's own size in canvas units (its @1x pixels).
  void SetNativeSize(const render::Renderer& r);

 protected:
  void DrawSelf(render::Renderer& r, const DrawContext& ctx) override;

 private:
  float fillAmount_ = 1;
};

}  // namespace fw::ui
