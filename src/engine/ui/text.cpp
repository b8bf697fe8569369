/*
 * Draws a string at mid height from the left edge, centre or right edge of its laid-out rectangle.
 */
#include "engine/ui/text.h"

namespace fw::ui {

void Text::DrawSelf(render::Renderer& r, const DrawContext& ctx) {
  if (text.empty() || font == render::kNoFont) return;
  Rect rc = CanvasRect();
  float x = align == render::Align::Left ? rc.x : align == render::Align::Center ? rc.x + rc.w * 0.5f : rc.x + rc.w;
  Color c = color;
  c.a *= ctx.alpha;
  float px = fontSize * CanvasScale().y;
  if (shrinkToFit && rc.w > 0) {
    const float wide = r.MeasureText(font, text, fontSize).x * CanvasScale().x;
    // Text 400 units wide in a 300-unit box is drawn at 0.75 of its size.
    if (wide > rc.w) px *= rc.w / wide;
  }
  r.DrawText(font, text, {x, rc.y + rc.h * 0.5f}, px, c, align, ctx.sortingOrder);
}

}  // namespace fw::ui
