/*
 * Draws a string centred vertically in its widget's rectangle, taking x from the left edge, middle
 * or right edge to match the alignment.
 */
#include "engine/ui/text.h"

namespace fw::ui {

void Text::DrawSelf(render::Renderer& r, const DrawContext& ctx) {
  if (text.empty() || font == render::kNoFont) return;
  Rect rc = CanvasRect();
  float x = align == render::Align::Left ? rc.x : align == render::Align::Center ? rc.x + rc.w * 0.5f : rc.x + rc.w;
  Color c = color;
  c.a *= ctx.alpha;
  r.DrawText(font, text, {x, rc.y + rc.h * 0.5f}, fontSize * CanvasScale().y, c, align, ctx.sortingOrder);
}

}  // namespace fw::ui
