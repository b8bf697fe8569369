// The score on the top panel: the bar's track and fill and the score beside
// it, which counts up to each new score over 0.4 s (from the value shown,
// so a chain scored mid-count never makes it jump back).
//
//   ScoreWidget score(panel, renderer, font);
//   score.Update(dt, session.Score(), session.ScoreBar().Fill());
//   star.Sync(score.MarkerAt(model.StarMarker(1)), ...);
#pragma once
#include <string>

#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "game/screens/HudWidgets.h"

namespace game {

class ScoreWidget {
 public:
  static constexpr float CountSeconds = 0.4f;

  // Adds the bar, centred at `barCenter` of `parent`, and the score left of it.
  ScoreWidget(fw::ui::Widget& parent, const fw::render::Renderer& r, fw::render::FontId font, fw::Vec2 barCenter,
              fw::Vec2 barSize);

  void Update(float dt, int score, float fill);
  // Where a marker at `fraction` of the bar sits, in the parent's units.
  fw::Vec2 MarkerAt(float fraction) const;

  std::string Text() const { return score_.text ? score_.text->text : ""; }
  float Fill() const { return fill_->FillAmount(); }
  fw::Rect BarRect() const { return track_->CanvasRect(); }
  bool Counting() const { return t_ < 1; }

 private:
  fw::Vec2 center_, size_;
  fw::ui::Image* track_ = nullptr;
  fw::ui::Image* fill_ = nullptr;
  hud::Label score_;
  float shown_ = 0, from_ = 0, t_ = 1;
  int to_ = 0;
};

}  // namespace game
