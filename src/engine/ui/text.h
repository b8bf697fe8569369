// A line (or lines) of text, aligned horizontally in its rectangle and
// centred vertically.
#pragma once
#include <string>

#include "engine/ui/widget.h"

namespace fw::ui {

class Text : public Widget {
 public:
  explicit Text(std::string name = "Text") : Widget(std::move(name)) {}

  std::string text;
  render::FontId font = render::kNoFont;
  float fontSize = 32;  // canvas units
  Color color;
  render::Align align = render::Align::Center;
  // A line wider than the box is drawn smaller, so it never spills out.
  bool shrinkToFit = false;

  // Canvas size of the text at scale 1.
  Vec2 PreferredSize(const render::Renderer& r) const { return r.MeasureText(font, text, fontSize); }

 protected:
  void DrawSelf(render::Renderer& r, const DrawContext& ctx) override;
};

}  // namespace fw::ui
