/*
 * Builds the score bar, sets its fill directly on each Update while the number beside it counts
 * linearly towards the score, and places markers from the same centre and size the bar was built
 * with.
 */
#include "game/screens/ScoreWidget.h"

#include <algorithm>

namespace game {

ScoreWidget::ScoreWidget(fw::ui::Widget& parent, const fw::render::Renderer& r, fw::render::FontId font,
                         fw::Vec2 barCenter, fw::Vec2 barSize)
    : center_(barCenter), size_(barSize) {
  track_ = hud::AddImage(parent, r, "bar_bg", barCenter, barSize, "BarTrack");
  track_->slice = {20, 0, 20, 0};
  fill_ = hud::AddImage(parent, r, "bar_fill", barCenter, barSize - fw::Vec2{4, 4}, "BarFill");
  fill_->slice = {20, 0, 20, 0};
  fill_->fillMethod = fw::render::FillMethod::Horizontal;
  // The score reads left of its bar, clear of the star markers.
  const float barLeft = barCenter.x - barSize.x * 0.5f;
  score_ = hud::AddLabel(parent, font, "0", {barLeft - 42, barCenter.y - 1}, {76, 26}, 21, hud::kInk, 0,
                         fw::render::Align::Right, "Score");
}

void ScoreWidget::Update(float dt, int score, float fill) {
  fill_->SetFillAmount(fill);
  if (score != to_) {
    // A new target restarts the count from the value on screen: a count from 0 to 100 cut off at
    // 25 by a score of 200 goes on from 25.
    from_ = shown_;
    to_ = score;
    t_ = 0;
  }
  t_ = std::min(1.f, t_ + dt / CountSeconds);
  shown_ = from_ + (static_cast<float>(to_) - from_) * t_;
  // Half is added so that the cast rounds to nearest: 24.6 shows as 25.
  score_.Set(std::to_string(static_cast<int>(shown_ + 0.5f)));
}

fw::Vec2 ScoreWidget::MarkerAt(float fraction) const {
  return {center_.x - size_.x * 0.5f + size_.x * fraction, center_.y - 1};
}

}  // namespace game
