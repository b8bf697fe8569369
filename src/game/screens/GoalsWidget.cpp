/*
 * Builds one slot per goal, then each frame turns newly counted tiles into flying pictures and
 * copies the goals' amounts and completion into the slots. Views, flight sprites and the session's
 * goal entries are matched by index alone, so the entries must keep their order while the widget
 * lives. Within a frame the flights go first; the counts come straight from the entries and do not
 * wait for a picture to land.
 */
#include "game/screens/GoalsWidget.h"

#include <algorithm>
#include <string>

#include "engine/base/clock.h"
#include "game/board/GameContext.h"
#include "game/board/TilePools.h"
#include "game/goals/GoalsModel.h"
#include "game/level/GameSession.h"
#include "game/model/LevelData.h"

namespace game {

namespace {
constexpr float kSlot = 72, kSpacing = 86;

// A CollectRandomTiles goal takes its tile type from the entry, the other kinds read theirs from
// the level data. Without a sprite source, or for a kind not handled here, the name is empty.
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
}  // namespace

GoalsWidget::GoalsWidget(fw::ui::Widget& panel, fw::ui::Widget& flights, const fw::render::Renderer& r,
                         fw::render::FontId font, GameSession& session, float left, float right, float y)
    : session_(session) {
  const auto& entries = session_.Goals().Entries();
  const int n = static_cast<int>(entries.size());
  const float mid = (left + right) * 0.5f;
  std::vector<std::string> sprites;
  for (int i = 0; i < n; ++i) {
    const GoalEntry& e = entries[static_cast<size_t>(i)];
    const bool score = e.goal.Type() == GoalType::CollectScores;
    // A score goal still adds an empty name, so that index i stays goal i; skipping it would shift
    // the pictures of the goals after it.
    sprites.push_back(score ? "" : GoalSprite(session_.Context(), e));
    GoalView g;
    // The row is centred on `mid`: three goals sit at -86, 0 and 86 from it, two at -43 and 43.
    const fw::Vec2 c{mid + (i - (n - 1) * 0.5f) * kSpacing, y};
    g.slot = hud::AddImage(panel, r, "goal_slot", c, {kSlot, kSlot}, "Goal" + std::to_string(i));
    g.slot->slice = {30, 30, 30, 30};
    const fw::Vec2 inner{kSlot * 0.5f, kSlot * 0.5f};
    // A score goal shows its target under a star.
    g.picture = score ? hud::AddImage(*g.slot, r, "star_on", inner, {50, 50}, "Picture")
                      : hud::AddImage(*g.slot, r, sprites.back(), inner, {58, 58}, "Picture");
    g.picture->preserveAspect = true;
    g.picture->AddAnimator().AddState(hud::BumpClip());
    // The count under its picture, in the panel's ink.
    g.count = hud::AddLabel(*g.slot, font, "", {inner.x, kSlot + 15}, {90, 26}, 22, hud::kInk, 0,
                            fw::render::Align::Center, "Count");
    g.tick = hud::AddImage(*g.slot, r, "tick", {inner.x, kSlot + 14}, {30, 30}, "Tick");
    g.tick->AddAnimator();
    g.tick->active = false;
    g.sparkle = g.slot->AddChild<fw::ui::ParticleView>("Sparkle", 7u + static_cast<uint32_t>(i));
    g.sparkle->position = inner;
    g.sparkle->anchorMin = g.sparkle->anchorMax = {0, 0};
    hud::SetupSparkles(*g.sparkle, r, hud::kGold);
    // Starting from the entry's present counter keeps the first Sync from bumping for changes made
    // earlier.
    g.changesSeen = e.changes;
    goals_.push_back(g);
  }
  fx_ = std::make_unique<GoalFxLayer>(flights, r, std::move(sprites));
}

void GoalsWidget::Update(float dt, const fw::ui::Canvas& canvas) {
  Fly(dt, canvas);
  Sync();
}

void GoalsWidget::Fly(float dt, const fw::ui::Canvas& canvas) {
  fw::scene::Camera& cam = session_.Camera();
  const float pixelsPerWorld = static_cast<float>(cam.screenHeight) / (2 * cam.orthographicSize);
  // For example, 1280 pixels and an orthographic size of 8 give 80 pixels per world unit, or 40
  // canvas units at scale 2. The floor avoids dividing by a zero scale.
  const float unitsPerWorld = pixelsPerWorld / std::max(0.001f, canvas.Scale());
  const double now = fw::Clock().Time();
  for (const GoalsModel::Flight& f : session_.Goals().TakeFlights())
    fx_->Launch(f.goal, canvas.ScreenToCanvas(cam.WorldToScreen({f.from.x, f.from.y})), unitsPerWorld,
                static_cast<float>(std::max(0.0, now - f.at)));
  std::vector<fw::Vec2> targets;
  for (const GoalView& g : goals_) {
    const fw::Rect rc = g.picture->CanvasRect();
    targets.push_back({rc.x + rc.w / 2, rc.y + rc.h / 2});
  }
  fx_->Update(dt, targets);
}

void GoalsWidget::Sync() {
  const auto& entries = session_.Goals().Entries();
  for (size_t i = 0; i < goals_.size() && i < entries.size(); ++i) {
    GoalView& g = goals_[i];
    const GoalEntry& e = entries[i];
    const bool done = e.goal.IsCompleted();
    g.count.Set(std::to_string(e.goal.Amount()));
    // The tick sits in almost the same place as the count, so only one of them is shown.
    g.count.SetActive(!done);
    if (e.changes != g.changesSeen) {
      g.changesSeen = e.changes;
      g.picture->GetAnimator()->SetTrigger("Bump");
    }
    // `tickShown` makes the pop and the sparkles fire once on completion instead of on every
    // frame.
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

}  // namespace game
