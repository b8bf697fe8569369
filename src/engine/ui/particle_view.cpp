#include "engine/ui/particle_view.h"

namespace fw::ui {

// The canvas's y grows downwards, so the direction is mirrored to keep
// 90 degrees pointing up on screen.
void ParticleView::Play() {
  Rect rc = CanvasRect();
  float direction = burst.settings.directionDeg;
  burst.settings.directionDeg = -direction;
  burst.Play({rc.x + rc.w * 0.5f, rc.y + rc.h * 0.5f});
  burst.settings.directionDeg = direction;
}

void ParticleView::Update(float dt) {
  if (!active) return;
  burst.Update(dt);
  Widget::Update(dt);
}

void ParticleView::DrawSelf(render::Renderer& r, const DrawContext& ctx) { burst.Draw(r, ctx.sortingOrder, ctx.alpha); }

}  // namespace fw::ui
