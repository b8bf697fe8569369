/*
 * Builds and fills what the end-of-level popups share: a score line, a row of goal items and the
 * close button. The row is rebuilt from the goals model at each SetGoals call, and the buttons
 * pass the player's choice on to the game screen that owns the popup.
 */
#include "game/level/EndGamePopup.h"

#include "game/board/GameContext.h"
#include "game/board/TilePools.h"
#include "game/goals/GoalsModel.h"
#include "game/level/EndGameGoalItem.h"
#include "game/level/GameScreen.h"
#include "game/screens/GameApp.h"

namespace game {

GameScreen* EndGamePopup::Screen() const { return dynamic_cast<GameScreen*>(ParentScreen()); }

void EndGamePopup::BuildEndGame(fw::Vec2 panelSize, const std::string& title, float goalsY, float scoreY) {
  fw::ui::Widget* p = MakePanel(panelSize, title);
  scoreText = AddText(*p, "0", {0, scoreY}, {360, 56}, 46);
  scoreText->name = "Score";
  goalRow = p->AddChild<fw::ui::Widget>("GoalRow");
  goalRow->size = {420, 120};
  goalRow->position = {0, goalsY};
  AddCloseButton([this] { ClickCloseDialog(); });
}

void EndGamePopup::SetScore(int score) {
  shownScore_ = score;
  if (scoreText) scoreText->text = std::to_string(score);
}

void EndGamePopup::SetGoals(GoalsModel& goals, const GameContext& ctx) {
  while (!goalRow->Children().empty()) goalRow->RemoveChild(goalRow->Children().back().get());
  const auto& entries = goals.Entries();
  const int n = static_cast<int>(entries.size());
  for (int i = 0; i < n; ++i) {
    const GoalEntry& e = entries[i];
    const LevelGoalData& d = e.goal.Data();
    std::string sprite;
    // Without a sprite table, or for a goal type not listed here, the name stays empty and the
    // item shows a star with the goal's amount.
    if (ctx.sprites) switch (d.Type) {
        case GoalType::CollectTiles:
          sprite = ctx.sprites->GetColorTileSpr(d.ColorTileType);
          break;
        case GoalType::CollectRandomTiles:
          sprite = ctx.sprites->GetColorTileSpr(e.colorTileType);
          break;
        case GoalType::CollectSlots:
          sprite = ctx.sprites->GetSlotSpr(d.SlotType);
          break;
        case GoalType::CollectBlockers:
          sprite = ctx.sprites->GetBlockerSpr(d.BlockerType);
          break;
        case GoalType::CollectCollectibles:
          sprite = ctx.sprites->GetCollectibleTileSpr(d.CollectibleType);
          break;
        default:
          break;
      }
    auto* item = goalRow->AddChild<EndGameGoalItem>();
    // Centres the row around x 0 with 104 between items: three goals sit at -104, 0 and 104, two
    // at -52 and 52.
    item->position = {(static_cast<float>(i) - (n - 1) / 2.f) * 104.f, 0};
    item->Initialize(R(), Font(), sprite, e.goal.IsCompleted(), d.Amount);
  }
}

void EndGamePopup::ClickCloseDialog() {
  // A click that arrives once the popup is closed must not leave the level a second time.
  if (!IsOpen()) return;
  if (GameScreen* s = Screen()) s->ExitGame();
  Popup::ClickCloseDialog();
  Click();
}

void EndGamePopup::OnReplayButtonPressed() {
  if (!IsOpen()) return;
  if (GameScreen* s = Screen()) s->RestartGame();
  Click();
}

}  // namespace game
