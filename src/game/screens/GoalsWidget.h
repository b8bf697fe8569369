// The level's goals on the top panel: a slot per goal with its picture and
// the amount still to collect (a tick with sparkles once met; a restart
// puts the count back), the picture swelling when its count moves, and the
// pictures that fly from each counted tile to its slot (see GoalFxLayer).
//
//   GoalsWidget goals(panel, flightsLayer, renderer, font, session);
//   goals.Update(dt, canvas);   // every frame, after the session's step
#pragma once
#include <memory>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/particle_view.h"
#include "engine/ui/widget.h"
#include "game/screens/GoalFxLayer.h"
#include "game/screens/HudWidgets.h"

namespace game {

class GameSession;

class GoalsWidget {
 public:
  // The slots go in a row centred between `left` and `right` at height `y`
  // of `panel`; the flying pictures in `flights`, which covers the canvas.
  GoalsWidget(fw::ui::Widget& panel, fw::ui::Widget& flights, const fw::render::Renderer& r, fw::render::FontId font,
              GameSession& session, float left, float right, float y);

  // Launches the pictures of the tiles counted since the last call (from
  // where the board drew them on `canvas`), moves every flight, then shows
  // the counts.
  void Update(float dt, const fw::ui::Canvas& canvas);

  struct GoalView {
    fw::ui::Image* slot = nullptr;
    fw::ui::Image* picture = nullptr;
    fw::ui::Image* tick = nullptr;
    fw::ui::ParticleView* sparkle = nullptr;
    hud::Label count;
    int changesSeen = 0;
    bool tickShown = false;
  };
  const std::vector<GoalView>& Goals() const { return goals_; }
  int PicturesFlying() const { return fx_->Flying(); }
  size_t PicturesMade() const { return fx_->Pooled(); }

 private:
  void Fly(float dt, const fw::ui::Canvas& canvas);
  void Sync();

  GameSession& session_;
  std::vector<GoalView> goals_;
  std::unique_ptr<GoalFxLayer> fx_;
};

}  // namespace game
