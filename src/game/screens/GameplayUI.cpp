/*
 * Builds the whole in-level interface once, as widgets on one canvas, and afterwards only moves,
 * fills, shows or hides them. The constructor makes the groups in an order that later steps rely
 * on, then calls Resize and Update so that the first frame is already complete. Resize takes
 * positions from GameLayout and fits the session's camera to the room left for the board. Update
 * copies the session's moves, score, stars and powerup state into the widgets, runs the notice and
 * banner fades, and lays the canvas out last.
 */
#include "game/screens/GameplayUI.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "game/board/GameContext.h"
#include "game/board/LevelCreationSystem.h"
#include "game/board/TilePools.h"
#include "game/goals/GoalsModel.h"
#include "game/goals/ScoreModel.h"
#include "game/level/GameSession.h"
#include "game/model/LevelData.h"
#include "game/powerups/PowerupController.h"
#include "game/services/SoundManager.h"

namespace game {

using fw::Color;
using fw::Vec2;
using fw::ui::Image;
using fw::ui::Widget;

namespace {
// Layout of the top panel, in its own units (540 wide, origin top-left).
constexpr float kTopHeight = 262;
// The panel spans x 8 to 532 and y 52 to 248, which keeps it inside the 540 x 262 group.
constexpr Vec2 kPanelCenter{270, 150};
constexpr Vec2 kPanelSize{524, 196};
constexpr Vec2 kBadgeCenter{92, 146};
// The badge is 128 wide around x 92 and so ends at 156; the goals start to the right of it.
constexpr float kGoalsLeft = 168, kGoalsRight = 512, kGoalsY = 108;
constexpr Vec2 kBarCenter{368, 208};
constexpr Vec2 kBarSize{240, 26};
// This and kTopHeight repeat GameLayout::BottomHeight and TopHeight. Change them together, since
// GameLayout works out the board's room from its own values.
constexpr float kBottomHeight = 140;

// Hangs a group on the top (anchorY 0) or bottom (1) edge, centred across. Resize later replaces
// these anchors and the pivot.
Widget* AddEdgeGroup(Widget& root, const std::string& name, float anchorY, float height) {
  Widget* w = root.AddChild<Widget>(name);
  w->anchorMin = w->anchorMax = {0.5f, anchorY};
  w->pivot = {0.5f, anchorY};
  w->size = {540, height};
  return w;
}
}  // namespace

GameplayUI::GameplayUI(GameSession& session, const fw::render::Renderer& r, fw::render::FontId font)
    : session_(session), font_(font), canvas_({540, 960}, fw::ui::FitMode::Expand) {
  starOn_ = r.FindSprite("star_on");
  starOff_ = r.FindSprite("star_off");
  // Made first because BuildTop hands it to the goals widget; it is raised above the other groups
  // at the end of the constructor.
  flights_ = canvas_.Root().AddChild<fw::ui::Widget>("GoalFlights");
  flights_->Stretch();
  BuildTop(r);
  BuildOverlay();
  bottom_ = AddEdgeGroup(canvas_.Root(), "Bottom", 1, kBottomHeight);
  bottom_->position = {0, -2};
  powerups_ = std::make_unique<BuyPowerupsWidget>(*bottom_, r, font_, session_.Context().powerups);
  // The notices share the strip that covers nothing: between the board
  // and the powerup bar (beside the board in landscape).
  notice_ =
      hud::AddLabel(*strip_, font_, "", {270, 25}, {520, 40}, 24, hud::kWhite, 2, fw::render::Align::Center, "Notice");
  notice_.SetActive(false);
  BuildOutcome(r);
  // Flying goal pictures pass over everything of the panel.
  flights_->SetAsLastSibling();
  // Needs the groups from all the build steps, so it must stay after them.
  Resize(session_.Camera().screenWidth, session_.Camera().screenHeight);
  Update(0);
}

GameplayUI::~GameplayUI() = default;

void GameplayUI::BuildTop(const fw::render::Renderer& r) {
  top_ = AddEdgeGroup(canvas_.Root(), "Top", 0, kTopHeight);
  Image* panel = hud::AddImage(*top_, r, "panel", kPanelCenter, kPanelSize, "Panel");
  panel->slice = {44, 44, 44, 44};
  Image* plate = hud::AddImage(*top_, r, "button_blue", {270, 52}, {216, 52}, "TitlePlate");
  plate->slice = {40, 40, 40, 40};
  const LevelData* level = session_.Level();
  title_ = hud::AddLabel(*top_, font_, level ? "Level " + std::to_string(level->Number()) : "", {270, 49}, {200, 40},
                         27, hud::kWhite, 2, fw::render::Align::Center, "Title");

  Image* badge = hud::AddImage(*top_, r, "moves_badge", kBadgeCenter, {128, 128}, "MovesBadge");
  // Update finds this animator through the parent of the moves text, so that label must stay a
  // direct child of the badge.
  badge->AddAnimator().AddState(hud::BumpClip());
  moves_ =
      hud::AddLabel(*badge, font_, "", {64, 62}, {110, 60}, 46, hud::kWhite, 3, fw::render::Align::Center, "Moves");
  movesCaption_ = hud::AddLabel(*top_, font_, "moves", {kBadgeCenter.x, 222}, {120, 26}, 19, hud::kInk, 0,
                                fw::render::Align::Center, "MovesCaption");
  goals_ = std::make_unique<GoalsWidget>(*top_, *flights_, r, font_, session_, kGoalsLeft, kGoalsRight, kGoalsY);
  score_ = std::make_unique<ScoreWidget>(*top_, r, font_, kBarCenter, kBarSize);
  for (int k = 0; k < 3; ++k) stars_[static_cast<size_t>(k)] = std::make_unique<StarWidget>(*top_, r, k + 1);
}

void GameplayUI::BuildOverlay() {
  // The board view darkens everything in the world behind the pieces; here
  // only the panels over it need the same shade.
  overlay_ = AddEdgeGroup(canvas_.Root(), "PowerupOverlay", 0, kTopHeight);
  // Starts at alpha 0, as does the plate's shade; SyncOverlay sets the alpha of both. The shade is
  // 518 x 190, three units inside the panel's edge on each side.
  dim_ = hud::AddPanel(*overlay_, kPanelCenter, kPanelSize - Vec2{6, 6}, {0.05f, 0.02f, 0.1f, 0}, 38, "Dim");
  dimPlate_ = hud::AddPanel(*overlay_, {270, 52}, {212, 46}, {0.05f, 0.02f, 0.1f, 0}, 23, "DimPlate");
  // The armed powerup's action in the strip, where it hides no goal.
  strip_ = canvas_.Root().AddChild<Widget>("Strip");
  // Resize places the strip by its centre, unlike the other groups, which it places by their
  // top-left corner.
  strip_->anchorMin = strip_->anchorMax = {0, 0};
  strip_->size = {540, GameLayout::StripHeight};
  overlayText_ =
      hud::AddLabel(*strip_, font_, "", {270, 25}, {520, 46}, 34, hud::kWhite, 3, fw::render::Align::Center, "Text");
}

// Builds the end banner hidden and without texts; ShowOutcome fills it in.
void GameplayUI::BuildOutcome(const fw::render::Renderer& r) {
  outcome_ = canvas_.Root().AddChild<fw::ui::CanvasGroup>("Outcome");
  outcome_->active = false;
  Image* shade = outcome_->AddChild<Image>("Shade");
  shade->Stretch();
  shade->color = {0.06f, 0.02f, 0.12f, 0.55f};
  shade->raycastTarget = true;  // the board waits behind the banner
  Widget* box = outcome_->AddChild<Widget>("Box");
  box->size = {430, 330};
  Image* panel = hud::AddImage(*box, r, "panel", {215, 165}, {430, 330}, "Panel");
  panel->slice = {44, 44, 44, 44};
  outcomeTitle_ =
      hud::AddLabel(*box, font_, "", {215, 62}, {400, 50}, 38, hud::kInk, 0, fw::render::Align::Center, "Title");
  for (int k = 0; k < 3; ++k) {
    // The stars stand at x 123, 215 and 307, the middle one larger and 10 units higher.
    const float x = 215 + (k - 1) * 92.f, y = k == 1 ? 140.f : 150.f;
    outcomeStars_[static_cast<size_t>(k)] =
        hud::AddImage(*box, r, "star_off", {x, y}, {k == 1 ? 84.f : 70.f, k == 1 ? 84.f : 70.f}, "Star");
    outcomeStars_[static_cast<size_t>(k)]->AddAnimator();
  }
  outcomeButton_ = box->AddChild<fw::ui::Button>("Button");
  outcomeButton_->anchorMin = outcomeButton_->anchorMax = {0, 0};
  outcomeButton_->position = {215, 260};
  outcomeButton_->size = {250, 80};
  outcomeButton_->sprite = r.FindSprite("button_green");
  outcomeButton_->slice = {40, 40, 40, 40};
  outcomeButtonText_ = hud::AddLabel(*outcomeButton_, font_, "", {125, 36}, {240, 50}, 30, hud::kWhite, 2,
                                     fw::render::Align::Center, "Text");
}

// May be called again: the fade restarts from 0 and the texts, stars and button action are
// replaced. With 2 stars, k 0 and 1 are lit and k 2 is not.
void GameplayUI::ShowOutcome(const std::string& title, int stars, const std::string& buttonText,
                             std::function<void()> onButton) {
  outcome_->active = true;
  outcome_->alpha = 0;
  outcomeFade_ = 0;
  outcomeTitle_.Set(title);
  for (int k = 0; k < 3; ++k) {
    Image* s = outcomeStars_[static_cast<size_t>(k)];
    const bool lit = k < stars;
    s->sprite = lit ? starOn_ : starOff_;
    if (lit) s->GetAnimator()->SetTrigger("Pop");
  }
  outcomeButtonText_.Set(buttonText);
  outcomeButton_->onClick = std::move(onButton);
}

bool GameplayUI::OutcomeShown() const { return outcome_->active; }

void GameplayUI::Resize(int pixelW, int pixelH) {
  canvas_.Resize(pixelW, pixelH);
  // For 1080 x 1920 without a banner the scale is 2 and the canvas 540 x 960. The bottom group
  // then starts at y 818, the strip's centre is at 793, and the board gets y 262 to 768.
  layout_ = GameLayout::For(pixelW, pixelH, reservedTop_);
  for (Widget* w : {top_, overlay_, bottom_}) {
    // GameLayout gives positions from the canvas's top-left corner, so the edge anchors from
    // AddEdgeGroup must go or the offsets would be counted from the wrong point.
    w->anchorMin = w->anchorMax = {0, 0};
    w->pivot = {0, 0};
  }
  top_->position = overlay_->position = layout_.top;
  bottom_->position = layout_.bottom;
  strip_->position = layout_.strip;
  // The board in the room the interface leaves.
  fw::scene::Camera& cam = session_.Camera();
  // Both sizes are set before FitCamera, which reads them and does nothing if the height is not
  // positive.
  cam.screenWidth = std::max(1, pixelW);
  cam.screenHeight = std::max(1, pixelH);
  if (const LevelCreationSystem* board = session_.Board(); board && board->Width > 0)
    GameLayout::FitCamera(cam, layout_.boardPixels, GameLayout::BoardBounds(*board));
}

void GameplayUI::ShowNotice(const std::string& text) {
  notice_.Set(text);
  notice_.SetActive(true);
  // Full strength for 1.8 s, then a fade over the last 0.4 s. A new notice replaces the current
  // one and restarts the time.
  noticeTime_ = 2.2f;
}

void GameplayUI::Update(float dt) {
  // A throw from one part skips the rest of this Update, the canvas layout included, and is
  // logged.
  try {
    const int moves = session_.MovesToShow();
    if (moves != shownMoves_) {
      // shownMoves_ starts at -1, so the first number appears without a bump.
      if (shownMoves_ >= 0) moves_.text->Parent()->GetAnimator()->SetTrigger("Bump");
      shownMoves_ = moves;
      moves_.Set(std::to_string(moves));
    }
    movesCaption_.Set(moves == 1 ? "move" : "moves");
    goals_->Update(dt, canvas_);
    score_->Update(dt, session_.Score(), session_.ScoreBar().Fill());
    SyncStars();
    powerups_->Sync();
    SyncOverlay(dt);
    if (noticeTime_ > 0) {
      noticeTime_ -= dt;
      // Above 0.4 s left this clamps to 1; with 0.2 s left the text has alpha 0.5 and its shadow
      // 0.275.
      const float a = std::clamp(noticeTime_ / 0.4f, 0.f, 1.f);
      notice_.text->color.a = a;
      notice_.shadow->color.a = 0.55f * a;
      if (noticeTime_ <= 0) notice_.SetActive(false);
    }
    if (outcome_->active && outcomeFade_ < 1) {
      // Reaches full alpha 0.35 s after ShowOutcome; the min keeps a long frame from overshooting.
      outcomeFade_ = std::min(1.f, outcomeFade_ + dt / 0.35f);
      outcome_->alpha = outcomeFade_;
    }
    // Comes after the changes above, so that the layout takes in this frame's texts and positions.
    canvas_.Update(dt);
    canvas_.Layout();
  } catch (const std::exception& e) {
    fw::log::Error(std::string("GameplayUI.Update: ") + e.what());
  }
}

double GameplayUI::NextDueIn() const {
  // The notice holds still until its last 0.4 s.
  if (noticeTime_ > 0.4f) return noticeTime_ - 0.4f;
  // Already fading, so the next frame is due at once.
  if (noticeTime_ > 0) return 0;
  return std::numeric_limits<double>::infinity();
}

void GameplayUI::SyncStars() {
  const ScoreModel& model = session_.ScoreBar();
  const int earned = model.Stars();
  for (int k = 0; k < 3; ++k)
    stars_[static_cast<size_t>(k)]->Sync(score_->MarkerAt(model.StarMarker(k + 1)), earned > k);
}

void GameplayUI::SyncOverlay(float) {
  const PowerupController* pc = session_.Context().powerups;
  const bool visible = pc && pc->Overlay().visible;
  dim_->active = dimPlate_->active = visible;
  // A notice in the strip takes the line while it shows.
  overlayText_.SetActive(visible && noticeTime_ <= 0);
  // Past this point pc is not null, because visible is true only with a controller.
  if (!visible) return;
  const PowerupOverlay& o = pc->Overlay();
  dim_->color.a = dimPlate_->color.a = o.imageAlpha;
  overlayText_.Set(o.text);
  overlayText_.text->color.a = o.textAlpha;
  overlayText_.shadow->color.a = 0.55f * o.textAlpha;
}

std::string GameplayUI::MovesText() const { return moves_.text ? moves_.text->text : ""; }
std::string GameplayUI::TitleText() const { return title_.text ? title_.text->text : ""; }
// The result comes from the marker's canvas rectangle; an n outside 1..3 gives 0.
float GameplayUI::StarX(int n) const {
  if (n < 1 || n > 3) return 0;
  fw::Rect rc = stars_[static_cast<size_t>(n - 1)]->Marker().CanvasRect();
  return rc.x + rc.w * 0.5f;
}
bool GameplayUI::StarLit(int n) const { return n >= 1 && n <= 3 && stars_[static_cast<size_t>(n - 1)]->Lit(); }
fw::Rect GameplayUI::NoticeRect() const { return notice_.text->CanvasRect(); }
fw::Rect GameplayUI::OverlayTextRect() const { return overlayText_.text->CanvasRect(); }
// The shade keeps its last alpha when SyncOverlay hides it, so the active flag has to be checked
// first.
float GameplayUI::OverlayAlpha() const { return dim_->active ? dim_->color.a : 0.f; }
std::string GameplayUI::OverlayText() const { return overlayText_.text->active ? overlayText_.text->text : ""; }

}  // namespace game
