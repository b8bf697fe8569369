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
constexpr Vec2 kPanelCenter{270, 150};
constexpr Vec2 kPanelSize{524, 196};
constexpr Vec2 kBadgeCenter{92, 146};
constexpr float kGoalsLeft = 168, kGoalsRight = 512, kGoalsY = 108;
constexpr float kGoalSlot = 72, kGoalSpacing = 86;
constexpr Vec2 kBarCenter{368, 208};
constexpr Vec2 kBarSize{240, 26};
constexpr float kStarSize = 40;
constexpr float kBottomHeight = 140;

const Color kWhite{1, 1, 1, 1};
const Color kInk{0.38f, 0.22f, 0.6f, 1};
const Color kGold{1, 0.84f, 0.3f, 1};

// A goal picture swells for a moment when its count moves.
fw::ui::AnimationClip BumpClip() {
  fw::ui::AnimationClip c;
  c.name = "Bump";
  c.scale = {{{0, 1}, {0.09f, 1.22f}, {0.25f, 1}}, true};
  return c;
}

void SetupSparkles(fw::ui::ParticleView& v, const fw::render::Renderer& r, Color color) {
  fw::ui::ParticleSettings& s = v.burst.settings;
  s.count = 14;
  s.speedMin = 70;
  s.speedMax = 190;
  s.lifetimeMin = 0.35f;
  s.lifetimeMax = 0.75f;
  s.gravity = {0, 260};
  s.startColor = color;
  s.startSize = 16;
  s.endSize = 4;
  s.sprite = r.FindSprite("sparkle");
}

std::string GoalSprite(const GameContext& ctx, const GoalEntry& e) {
  if (!ctx.sprites) return "";
  const LevelGoalData& d = e.goal.Data();
  switch (d.Type) {
    case GoalType::CollectTiles:
      return ctx.sprites->GetColorTileSpr(d.ColorTileType);
    case GoalType::CollectRandomTiles:
      return ctx.sprites->GetColorTileSpr(e.colorTileType);
    case GoalType::CollectSlots:
      return ctx.sprites->GetSlotSpr(d.SlotType);
    case GoalType::CollectBlockers:
      return ctx.sprites->GetBlockerSpr(d.BlockerType);
    case GoalType::CollectCollectibles:
      return ctx.sprites->GetCollectibleTileSpr(d.CollectibleType);
    default:
      return "";
  }
}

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
  BuildTop(r);
  BuildOverlay();
  bottom_ = AddEdgeGroup(canvas_.Root(), "Bottom", 1, kBottomHeight);
  bottom_->position = {0, -2};
  powerups_ = std::make_unique<BuyPowerupsWidget>(*bottom_, r, font_, session_.Context().powerups);
  // The notices share the strip that covers nothing: between the board
  // and the powerup bar (beside the board in landscape).
  notice_ = hud::AddLabel(*strip_, font_, "", {270, 25}, {520, 40}, 24, kWhite, 2, fw::render::Align::Center, "Notice");
  notice_.SetActive(false);
  BuildOutcome(r);
  // Flying goal pictures pass over everything of the panel.
  fw::ui::Widget* flights = canvas_.Root().AddChild<fw::ui::Widget>("GoalFlights");
  flights->Stretch();
  std::vector<std::string> sprites;
  for (const GoalEntry& e : session_.Goals().Entries())
    sprites.push_back(e.goal.Type() == GoalType::CollectScores ? "" : GoalSprite(session_.Context(), e));
  goalFx_ = std::make_unique<GoalFxLayer>(*flights, r, std::move(sprites));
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
                         27, kWhite, 2, fw::render::Align::Center, "Title");

  Image* badge = hud::AddImage(*top_, r, "moves_badge", kBadgeCenter, {128, 128}, "MovesBadge");
  badge->AddAnimator().AddState(BumpClip());
  moves_ = hud::AddLabel(*badge, font_, "", {64, 62}, {110, 60}, 46, kWhite, 3, fw::render::Align::Center, "Moves");
  movesCaption_ = hud::AddLabel(*top_, font_, "moves", {kBadgeCenter.x, 222}, {120, 26}, 19, kInk, 0,
                                fw::render::Align::Center, "MovesCaption");
  BuildGoals(r, *top_);
  BuildScore(r, *top_);
}

void GameplayUI::BuildGoals(const fw::render::Renderer& r, Widget& top) {
  const auto& entries = session_.Goals().Entries();
  const int n = static_cast<int>(entries.size());
  const float mid = (kGoalsLeft + kGoalsRight) * 0.5f;
  for (int i = 0; i < n; ++i) {
    const GoalEntry& e = entries[static_cast<size_t>(i)];
    GoalView g;
    const Vec2 c{mid + (i - (n - 1) * 0.5f) * kGoalSpacing, kGoalsY};
    g.slot = hud::AddImage(top, r, "goal_slot", c, {kGoalSlot, kGoalSlot}, "Goal" + std::to_string(i));
    g.slot->slice = {30, 30, 30, 30};
    const Vec2 inner{kGoalSlot * 0.5f, kGoalSlot * 0.5f};
    if (e.goal.Type() == GoalType::CollectScores) {
      // A score goal shows its target under a star.
      g.picture = hud::AddImage(*g.slot, r, "star_on", inner, {50, 50}, "Picture");
    } else {
      g.picture = hud::AddImage(*g.slot, r, GoalSprite(session_.Context(), e), inner, {58, 58}, "Picture");
    }
    g.picture->preserveAspect = true;
    g.picture->AddAnimator().AddState(BumpClip());
    // The count under its picture, in the panel's ink.
    g.count = hud::AddLabel(*g.slot, font_, "", {inner.x, kGoalSlot + 15}, {90, 26}, 22, kInk, 0,
                            fw::render::Align::Center, "Count");
    g.tick = hud::AddImage(*g.slot, r, "tick", {inner.x, kGoalSlot + 14}, {30, 30}, "Tick");
    g.tick->AddAnimator();
    g.tick->active = false;
    g.sparkle = g.slot->AddChild<fw::ui::ParticleView>("Sparkle", 7u + static_cast<uint32_t>(i));
    g.sparkle->position = inner;
    g.sparkle->anchorMin = g.sparkle->anchorMax = {0, 0};
    SetupSparkles(*g.sparkle, r, kGold);
    g.changesSeen = e.changes;
    goals_.push_back(g);
  }
}

void GameplayUI::BuildScore(const fw::render::Renderer& r, Widget& top) {
  barTrack_ = hud::AddImage(top, r, "bar_bg", kBarCenter, kBarSize, "BarTrack");
  barTrack_->slice = {20, 0, 20, 0};
  barFill_ = hud::AddImage(top, r, "bar_fill", kBarCenter, kBarSize - Vec2{4, 4}, "BarFill");
  barFill_->slice = {20, 0, 20, 0};
  barFill_->fillMethod = fw::render::FillMethod::Horizontal;
  // The score reads left of its bar, clear of the star markers.
  const float barLeft = kBarCenter.x - kBarSize.x * 0.5f;
  score_ = hud::AddLabel(top, font_, "0", {barLeft - 42, kBarCenter.y - 1}, {76, 26}, 21, kInk, 0,
                         fw::render::Align::Right, "Score");
  for (int k = 0; k < 3; ++k) {
    Image* s = hud::AddImage(top, r, "star_off", kBarCenter, {kStarSize, kStarSize}, "Star" + std::to_string(k + 1));
    s->AddAnimator();
    stars_[static_cast<size_t>(k)] = s;
    auto* p = top.AddChild<fw::ui::ParticleView>("StarSparkle" + std::to_string(k + 1), 31u + k);
    p->anchorMin = p->anchorMax = {0, 0};
    SetupSparkles(*p, r, kGold);
    starSparkles_[static_cast<size_t>(k)] = p;
  }
}

void GameplayUI::BuildOverlay() {
  // The board view darkens everything in the world behind the pieces; here
  // only the panels over it need the same shade.
  overlay_ = AddEdgeGroup(canvas_.Root(), "PowerupOverlay", 0, kTopHeight);
  dim_ = hud::AddPanel(*overlay_, kPanelCenter, kPanelSize - Vec2{6, 6}, {0.05f, 0.02f, 0.1f, 0}, 38, "Dim");
  dimPlate_ = hud::AddPanel(*overlay_, {270, 52}, {212, 46}, {0.05f, 0.02f, 0.1f, 0}, 23, "DimPlate");
  // The armed powerup's action in the strip, where it hides no goal.
  strip_ = canvas_.Root().AddChild<Widget>("Strip");
  strip_->anchorMin = strip_->anchorMax = {0, 0};
  strip_->size = {540, GameLayout::StripHeight};
  overlayText_ =
      hud::AddLabel(*strip_, font_, "", {270, 25}, {520, 46}, 34, kWhite, 3, fw::render::Align::Center, "Text");
}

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
  outcomeTitle_ = hud::AddLabel(*box, font_, "", {215, 62}, {400, 50}, 38, kInk, 0, fw::render::Align::Center, "Title");
  for (int k = 0; k < 3; ++k) {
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
  outcomeButtonText_ =
      hud::AddLabel(*outcomeButton_, font_, "", {125, 36}, {240, 50}, 30, kWhite, 2, fw::render::Align::Center, "Text");
}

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
  layout_ = GameLayout::For(pixelW, pixelH);
  for (Widget* w : {top_, overlay_, bottom_}) {
    w->anchorMin = w->anchorMax = {0, 0};
    w->pivot = {0, 0};
  }
  top_->position = overlay_->position = layout_.top;
  bottom_->position = layout_.bottom;
  strip_->position = layout_.strip;
  // The board in the room the interface leaves.
  fw::scene::Camera& cam = session_.Camera();
  cam.screenWidth = std::max(1, pixelW);
  cam.screenHeight = std::max(1, pixelH);
  if (const LevelCreationSystem* board = session_.Board(); board && board->Width > 0)
    GameLayout::FitCamera(cam, layout_.boardPixels, GameLayout::BoardBounds(*board));
}

void GameplayUI::ShowNotice(const std::string& text) {
  notice_.Set(text);
  notice_.SetActive(true);
  noticeTime_ = 2.2f;
}

void GameplayUI::Update(float dt) {
  try {
    const int moves = session_.MovesToShow();
    if (moves != shownMoves_) {
      if (shownMoves_ >= 0) moves_.text->Parent()->GetAnimator()->SetTrigger("Bump");
      shownMoves_ = moves;
      moves_.Set(std::to_string(moves));
    }
    movesCaption_.Set(moves == 1 ? "move" : "moves");
    dt_ = dt;
    FlyGoalPictures(dt);
    SyncGoals();
    SyncScore();
    powerups_->Sync();
    SyncOverlay(dt);
    if (noticeTime_ > 0) {
      noticeTime_ -= dt;
      const float a = std::clamp(noticeTime_ / 0.4f, 0.f, 1.f);
      notice_.text->color.a = a;
      notice_.shadow->color.a = 0.55f * a;
      if (noticeTime_ <= 0) notice_.SetActive(false);
    }
    if (outcome_->active && outcomeFade_ < 1) {
      outcomeFade_ = std::min(1.f, outcomeFade_ + dt / 0.35f);
      outcome_->alpha = outcomeFade_;
    }
    canvas_.Update(dt);
    canvas_.Layout();
  } catch (const std::exception& e) {
    fw::log::Error(std::string("GameplayUI.Update: ") + e.what());
  }
}

double GameplayUI::NextDueIn() const {
  // The notice holds still until its last 0.4 s.
  if (noticeTime_ > 0.4f) return noticeTime_ - 0.4f;
  if (noticeTime_ > 0) return 0;
  return std::numeric_limits<double>::infinity();
}

void GameplayUI::FlyGoalPictures(float dt) {
  fw::scene::Camera& cam = session_.Camera();
  const float pixelsPerWorld = static_cast<float>(cam.screenHeight) / (2 * cam.orthographicSize);
  const float unitsPerWorld = pixelsPerWorld / std::max(0.001f, canvas_.Scale());
  const double now = fw::Clock().Time();
  for (const GoalsModel::Flight& f : session_.Goals().TakeFlights())
    goalFx_->Launch(f.goal, canvas_.ScreenToCanvas(cam.WorldToScreen({f.from.x, f.from.y})), unitsPerWorld,
                    static_cast<float>(std::max(0.0, now - f.at)));
  std::vector<fw::Vec2> targets;
  for (const GoalView& g : goals_) {
    const fw::Rect rc = g.picture->CanvasRect();
    targets.push_back({rc.x + rc.w / 2, rc.y + rc.h / 2});
  }
  goalFx_->Update(dt, targets);
}

void GameplayUI::SyncGoals() {
  const auto& entries = session_.Goals().Entries();
  for (size_t i = 0; i < goals_.size() && i < entries.size(); ++i) {
    GoalView& g = goals_[i];
    const GoalEntry& e = entries[i];
    const bool done = e.goal.IsCompleted();
    g.count.Set(std::to_string(e.goal.Amount()));
    g.count.SetActive(!done);
    if (e.changes != g.changesSeen) {
      g.changesSeen = e.changes;
      g.picture->GetAnimator()->SetTrigger("Bump");
    }
    if (done && !g.tickShown) {
      g.tickShown = true;
      g.tick->active = true;
      g.tick->GetAnimator()->SetTrigger("Pop");
      g.sparkle->Play();
    } else if (!done && g.tickShown) {
      g.tickShown = false;  // a restart puts the goal back
      g.tick->active = false;
    }
  }
}

void GameplayUI::SyncScore() {
  const ScoreModel& model = session_.ScoreBar();
  barFill_->SetFillAmount(model.Fill());
  // The score counts up to each new value over 0.4 s.
  if (session_.Score() != scoreTo_) {
    scoreFrom_ = scoreShown_;
    scoreTo_ = session_.Score();
    scoreT_ = 0;
  }
  scoreT_ = std::min(1.f, scoreT_ + dt_ / 0.4f);
  scoreShown_ = scoreFrom_ + (static_cast<float>(scoreTo_) - scoreFrom_) * scoreT_;
  score_.Set(std::to_string(static_cast<int>(scoreShown_ + 0.5f)));
  const float left = kBarCenter.x - kBarSize.x * 0.5f;
  const int earned = model.Stars();
  for (int k = 0; k < 3; ++k) {
    Image* s = stars_[static_cast<size_t>(k)];
    s->position = {left + kBarSize.x * model.StarMarker(k + 1), kBarCenter.y - 1};
    starSparkles_[static_cast<size_t>(k)]->position = s->position;
    const bool lit = earned > k;
    if (lit != starLit_[static_cast<size_t>(k)]) {
      starLit_[static_cast<size_t>(k)] = lit;
      s->sprite = lit ? starOn_ : starOff_;
      if (lit) {
        SoundManager::Instance().Play("StarProgressBar");
        s->GetAnimator()->SetTrigger("Achieved");
        starSparkles_[static_cast<size_t>(k)]->Play();
      }
    }
  }
}

void GameplayUI::SyncOverlay(float) {
  const PowerupController* pc = session_.Context().powerups;
  const bool visible = pc && pc->Overlay().visible;
  dim_->active = dimPlate_->active = visible;
  // A notice in the strip takes the line while it shows.
  overlayText_.SetActive(visible && noticeTime_ <= 0);
  if (!visible) return;
  const PowerupOverlay& o = pc->Overlay();
  dim_->color.a = dimPlate_->color.a = o.imageAlpha;
  overlayText_.Set(o.text);
  overlayText_.text->color.a = o.textAlpha;
  overlayText_.shadow->color.a = 0.55f * o.textAlpha;
}

std::string GameplayUI::MovesText() const { return moves_.text ? moves_.text->text : ""; }
std::string GameplayUI::ScoreText() const { return score_.text ? score_.text->text : ""; }
std::string GameplayUI::TitleText() const { return title_.text ? title_.text->text : ""; }
float GameplayUI::BarFill() const { return barFill_->FillAmount(); }
fw::Rect GameplayUI::BarRect() const { return barTrack_->CanvasRect(); }
float GameplayUI::StarX(int n) const {
  if (n < 1 || n > 3) return 0;
  fw::Rect rc = stars_[static_cast<size_t>(n - 1)]->CanvasRect();
  return rc.x + rc.w * 0.5f;
}
bool GameplayUI::StarLit(int n) const { return n >= 1 && n <= 3 && starLit_[static_cast<size_t>(n - 1)]; }
fw::Rect GameplayUI::NoticeRect() const { return notice_.text->CanvasRect(); }
fw::Rect GameplayUI::OverlayTextRect() const { return overlayText_.text->CanvasRect(); }
float GameplayUI::OverlayAlpha() const { return dim_->active ? dim_->color.a : 0.f; }
std::string GameplayUI::OverlayText() const { return overlayText_.text->active ? overlayText_.text->text : ""; }

}  // namespace game
