/*
 * Draws the wheel and its prizes at the angle a WheelTurn gives, and runs the stored callback when
 * Update sees that turn end.
 */
#include "game/screens/WheelCircle.h"

#include <cmath>

#include "game/screens/PowerupBoosterItem.h"

namespace game {

WheelCircle::WheelCircle(const fw::render::Renderer& r, fw::render::FontId font) : Widget("Wheel"), r_(r), font_(font) {
  size = {400, 400};
}

void WheelCircle::OnSpin(int index, int dir, int turns, std::function<void()> callBack) {
  callBack_ = std::move(callBack);
  turn_.Start(index, dir, turns);
}

void WheelCircle::OnFinishSpin() {
  // Moved out before the call, so the callback may start a new turn and store a callback of its
  // own.
  if (auto cb = std::move(callBack_)) cb();
}

void WheelCircle::Update(float dt) {
  Widget::Update(dt);
  if (turn_.Update(dt)) OnFinishSpin();
}

void WheelCircle::DrawSelf(fw::render::Renderer& r, const fw::ui::DrawContext& ctx) {
  const fw::Rect rc = CanvasRect();
  const fw::Vec2 c{rc.x + rc.w * 0.5f, rc.y + rc.h * 0.5f};
  const float radius = rc.w * 0.5f;
  const fw::Color tint{1, 1, 1, ctx.alpha};
  // The turn's angle and the renderer's rotation both run counter-clockwise
  // on screen.
  const float angle = turn_.Angle();
  r.DrawSprite("wheel", {c.x, c.y, 0}, {rc.w, rc.h}, angle, tint, ctx.sortingOrder);
  const float k = 3.14159265f / 180.f;
  for (size_t i = 0; i < items_.size() && i < static_cast<size_t>(totalItem); ++i) {
    // Segment i sits i eighths clockwise from the top at rest.
    const float a = (static_cast<float>(i) * 360.f / totalItem - angle) * k;
    // Canvas y grows downwards, so an angle of 0 points up. With 8 segments, segment 2 at rest has
    // a = 90 degrees and points right; a turn of 90 degrees brings it to the top.
    const fw::Vec2 dir{std::sin(a), -std::cos(a)};
    const fw::Vec2 p{c.x + dir.x * radius * 0.6f, c.y + dir.y * radius * 0.6f};
    const std::string spr = PowerupBoosterItem::SpriteFor(r_, items_[i]);
    // The icon leans with its segment and stands upright when that segment is at the top; the
    // number below is drawn with no rotation.
    r.DrawSprite(spr, {p.x, p.y - radius * 0.04f, 0}, {radius * 0.26f, radius * 0.26f}, angle - i * 360.f / totalItem,
                 tint, ctx.sortingOrder);
    const fw::Vec2 tp{c.x + dir.x * radius * 0.36f, c.y + dir.y * radius * 0.36f};
    r.DrawText(font_, std::to_string(items_[i].value), {tp.x, tp.y}, radius * 0.1f, {1, 1, 1, ctx.alpha},
               fw::render::Align::Center, ctx.sortingOrder);
  }
}

}  // namespace game
