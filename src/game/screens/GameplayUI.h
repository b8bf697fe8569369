// The in-level interface on a 540 x 960 canvas that grows with the screen:
// the top panel (level title, moves badge, the goals, the score and its
// bar, three star markers: GoalsWidget, ScoreWidget, StarWidget), the
// powerup bar at the bottom, the dark overlay that
// names the armed powerup's action, a short notice line, and the banner at
// the end of a level. It reads the session every Update and draws on the
// renderer's screen layer.
//
//   game::GameplayUI hud(session, renderer, font);
//   hud.Resize(w, h);
//   hud.HandlePointer(input);   // before the board: taps on buttons stay here
//   hud.Update(dt);
//   hud.Draw(renderer);         // after the board, inside the frame
#pragma once
#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/pointer.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/particle_view.h"
#include "game/screens/BuyPowerupsWidget.h"
#include "game/screens/GameLayout.h"
#include "game/screens/GoalsWidget.h"
#include "game/screens/HudWidgets.h"
#include "game/screens/ScoreWidget.h"
#include "game/screens/StarWidget.h"

namespace game {

class GameSession;

class GameplayUI {
 public:
  // `r` resolves the sprites; the session must have started its level.
  GameplayUI(GameSession& session, const fw::render::Renderer& r, fw::render::FontId font);
  ~GameplayUI();
  GameplayUI(const GameplayUI&) = delete;
  GameplayUI& operator=(const GameplayUI&) = delete;

  // Lays the interface out for the screen (see GameLayout) and fits the
  // session's camera to the room it leaves the board.
  void Resize(int pixelW, int pixelH);
  // Keeps `units` at the top of the screen free (a banner advert's strip);
  // takes effect at the next Resize.
  void ReserveTop(float units) { reservedTop_ = units; }
  const GameLayout& Layout() const { return layout_; }
  // Marks the events a widget takes, so the board never sees them.
  void HandlePointer(fw::input::PointerInput& input) { canvas_.HandlePointer(input); }
  void Update(float dt);
  void Draw(fw::render::Renderer& r) { canvas_.Draw(r); }
  // Seconds until the interface changes by itself while nothing else moves
  // (a notice starts to fade); infinity when nothing is due. A window at
  // rest sleeps that long.
  double NextDueIn() const;

  // End of the level: a banner with a title, the stars earned and one button.
  void ShowOutcome(const std::string& title, int stars, const std::string& buttonText, std::function<void()> onButton);
  bool OutcomeShown() const;
  // A line of text shown for a moment in the strip above the powerup bar.
  void ShowNotice(const std::string& text);

  fw::ui::Canvas& Canvas() { return canvas_; }
  BuyPowerupsWidget& Powerups() { return *powerups_; }

  GoalsWidget& GoalsPart() { return *goals_; }
  ScoreWidget& ScorePart() { return *score_; }
  StarWidget& Star(int n) { return *stars_[static_cast<size_t>(std::clamp(n, 1, 3) - 1)]; }

  // What the widgets show now.
  using GoalView = GoalsWidget::GoalView;
  const std::vector<GoalView>& Goals() const { return goals_->Goals(); }
  std::string MovesText() const;
  std::string ScoreText() const { return score_->Text(); }
  std::string TitleText() const;
  float BarFill() const { return score_->Fill(); }
  // Canvas rectangle of the bar's track and the centre x of star n (1..3).
  fw::Rect BarRect() const { return score_->BarRect(); }
  float StarX(int n) const;
  bool StarLit(int n) const;
  // Goal pictures in flight to the panel, and how many were ever made.
  int GoalPicturesFlying() const { return goals_->PicturesFlying(); }
  // Pictures fly or the score still counts up.
  bool Animating() const { return goals_->PicturesFlying() > 0 || score_->Counting(); }
  size_t GoalPicturesMade() const { return goals_->PicturesMade(); }
  float OverlayAlpha() const;
  // Canvas rectangles of the notice line and the armed powerup's text.
  fw::Rect NoticeRect() const;
  fw::Rect OverlayTextRect() const;
  std::string OverlayText() const;

 private:
  void BuildTop(const fw::render::Renderer& r);
  void BuildOverlay();
  void BuildOutcome(const fw::render::Renderer& r);
  void SyncStars();
  void SyncOverlay(float dt);

  GameSession& session_;
  fw::render::FontId font_;
  fw::ui::Canvas canvas_;
  fw::render::SpriteId starOn_, starOff_;
  fw::ui::Widget* flights_ = nullptr;

  fw::ui::Widget* top_ = nullptr;
  fw::ui::Widget* bottom_ = nullptr;
  fw::ui::Widget* overlay_ = nullptr;
  fw::ui::Widget* strip_ = nullptr;
  GameLayout layout_;
  float reservedTop_ = 0;
  hud::Label title_, moves_, movesCaption_;
  std::unique_ptr<GoalsWidget> goals_;
  std::unique_ptr<ScoreWidget> score_;
  std::array<std::unique_ptr<StarWidget>, 3> stars_;
  int shownMoves_ = -1;
  std::unique_ptr<BuyPowerupsWidget> powerups_;

  fw::ui::Image* dim_ = nullptr;
  fw::ui::Image* dimPlate_ = nullptr;
  hud::Label overlayText_;
  hud::Label notice_;
  float noticeTime_ = 0;

  fw::ui::CanvasGroup* outcome_ = nullptr;
  hud::Label outcomeTitle_;
  std::array<fw::ui::Image*, 3> outcomeStars_{};
  fw::ui::Button* outcomeButton_ = nullptr;
  hud::Label outcomeButtonText_;
  float outcomeFade_ = 0;
};

}  // namespace game
