/*
 * Draws the widget's rectangle in one of three ways: a sliced sprite, a plain sprite, or a rounded
 * panel when there is no sprite. Sliced sprites and panels apply the fill by shrinking the
 * rectangle, while a plain sprite passes it on to the renderer.
 */
#include "engine/ui/image.h"

#include <algorithm>

namespace fw::ui {

// The comparison is false for NaN, which therefore ends up as 0.
void Image::SetFillAmount(float amount) { fillAmount_ = amount > 0 ? std::min(amount, 1.f) : 0.f; }

void Image::SetSprite(const render::Renderer& r, std::string_view spriteName) { sprite = r.FindSprite(spriteName); }

void Image::SetNativeSize(const render::Renderer& r) {
  if (!sprite.Valid()) return;
  // Stretched anchors would add the parent's size: collapse them first.
  anchorMax = anchorMin;
  size = r.SpritePixelSize(sprite);
}

void Image::DrawSelf(render::Renderer& r, const DrawContext& ctx) {
  Rect rc = CanvasRect();
  Color c = color;
  c.a *= ctx.alpha;
  // Only zero sizes stop here; negative ones still reach the plain sprite path, while the other
  // two reject them.
  if (c.a <= 0 || rc.w == 0 || rc.h == 0) return;
  if (sprite.Valid() && slice.Any() && fillMethod != render::FillMethod::Radial) {
    if (fillMethod == render::FillMethod::Horizontal) rc.w *= fillAmount_;
    if (fillMethod == render::FillMethod::Vertical) {
      // Moves the top down so the bottom edge stays put: y 20, height 100 and fill 0.25 give y 95,
      // height 25.
      rc.y += rc.h * (1 - fillAmount_);
      rc.h *= fillAmount_;
    }
    if (rc.w <= 0 || rc.h <= 0) return;
    r.DrawSpriteSliced(sprite, {rc.x + rc.w * 0.5f, rc.y + rc.h * 0.5f}, {rc.w, rc.h}, slice, c, ctx.sortingOrder,
                       CanvasScale().y);
    return;
  }
  if (sprite.Valid()) {
    Vec2 sz{rc.w, rc.h};
    if (preserveAspect) {
      Vec2 native = r.SpritePixelSize(sprite);
      if (native.x > 0 && native.y > 0) {
        // The smaller ratio fits both axes: 50 x 50 in 200 x 100 gives 2, so 100 x 100.
        float k = std::min(rc.w / native.x, rc.h / native.y);
        sz = {native.x * k, native.y * k};
      }
    }
    render::SpriteOptions opt;
    opt.fill = fillMethod;
    opt.fillAmount = fillAmount_;
    opt.usePivot = false;
    r.DrawSprite(sprite, {rc.x + rc.w * 0.5f, rc.y + rc.h * 0.5f, 0}, sz, 0, c, ctx.sortingOrder, opt);
    return;
  }
  // A panel fills geometrically; radial fill needs a sprite and shows in full.
  if (fillMethod == render::FillMethod::Horizontal) rc.w *= fillAmount_;
  if (fillMethod == render::FillMethod::Vertical) {
    rc.y += rc.h * (1 - fillAmount_);
    rc.h *= fillAmount_;
  }
  if (rc.w <= 0 || rc.h <= 0) return;
  r.DrawRoundedRect({rc.x + rc.w * 0.5f, rc.y + rc.h * 0.5f}, {rc.w, rc.h}, cornerRadius * CanvasScale().y, c,
                    ctx.sortingOrder);
}

}  // namespace fw::ui
