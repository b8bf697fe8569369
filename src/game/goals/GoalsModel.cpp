/*
 * Keeps one entry per level goal and moves its remaining amount as board events arrive. Initialize
 * rebuilds the entries; the handlers then match each event against every entry, so one event can
 * count for several goals. Matches on tiles, slots, blockers and collectibles go through Change,
 * which updates the amount, queues flights and plays sounds. Jelly and score events take their own
 * paths, and HasPlayerWon reads the outcome.
 */
#include "game/goals/GoalsModel.h"

#include "engine/base/clock.h"

#include "engine/base/log.h"
#include "game/board/GameContext.h"
#include "game/board/IGameScreen.h"
#include "game/board/LevelCreationSystem.h"
#include "game/model/GameState.h"
#include "game/model/LevelData.h"
#include "game/services/SoundManager.h"

namespace game {

void GoalsModel::Initialize(const LevelData& level, const std::vector<ColorTileType>& shuffledColors) {
  entries.clear();
  // Queued flights refer to entries by index, so they must go together with the old entries.
  flights_.clear();
  hasEntries = true;
  for (const LevelGoalData& g : level.Goals) {
    GoalEntry e{LevelGoal(g)};
    if (g.Type == GoalType::CollectRandomTiles && !shuffledColors.empty()) {
      // The level's value wraps round the shuffled list: with 5 colours, a value of 7 picks index
      // 2.
      int i = static_cast<int>(g.RandomColorTileType) % static_cast<int>(shuffledColors.size());
      e.colorTileType = shuffledColors[static_cast<size_t>(i)];
    }
    entries.push_back(e);
  }
}

void GoalsModel::Change(GoalEntry& e, int diff, fw::Vec3 from) {
  e.goal.UpdateAmount(diff);
  ++e.changes;
  if (diff < 0 && !e.doneLastGoalFx) {
    // The index comes from a pointer difference, so e must be a reference into entries and not a
    // copy.
    flights_.push_back({static_cast<int>(&e - entries.data()), from, fw::Clock().Time()});
    e.doneLastGoalFx = e.goal.IsCompleted();
  }
  SoundManager::Instance().Play("GoalColect");
  // shownComplete lets this run once per entry, even if a slot goal rises above zero again and
  // returns to it.
  if (e.goal.Amount() == 0 && !e.shownComplete) {
    e.shownComplete = true;
    SoundManager::Instance().Play("GoalComplete");
    e.goal.OnComplete();
  }
}

void GoalsModel::OnTileDestroyed(const TileDestroyedEvent& evt) {
  for (GoalEntry& e : entries) {
    const LevelGoalData& d = e.goal.Data();
    if ((d.Type == GoalType::CollectTiles && evt.Type == d.ColorTileType) ||
        (d.Type == GoalType::CollectRandomTiles && evt.Type == e.colorTileType))
      Change(e, -1, evt.pos);
  }
}

void GoalsModel::OnSlotDestroyed(const SlotDestroyedEvent& evt) {
  for (GoalEntry& e : entries)
    if (e.goal.Type() == GoalType::CollectSlots && e.goal.Data().SlotType == evt.Type) Change(e, -1, evt.pos);
}

void GoalsModel::OnSlotInstantiated(SlotType type) {
  for (GoalEntry& e : entries)
    if (e.goal.Type() == GoalType::CollectSlots && e.goal.Data().SlotType == type) Change(e, +1, {});
}

void GoalsModel::OnBlockerDestroyed(const BlockerDestroyedEvent& evt) {
  for (GoalEntry& e : entries)
    if (e.goal.Type() == GoalType::CollectBlockers && e.goal.Data().BlockerType == evt.Type) Change(e, -1, evt.pos);
}

void GoalsModel::OnCollectibleCollected(const CollectibleCollectedEvent& evt) {
  for (GoalEntry& e : entries)
    if (e.goal.Type() == GoalType::CollectCollectibles && e.goal.Data().CollectibleType == evt.Type)
      Change(e, -1, evt.pos);
}

void GoalsModel::OnJellyDestroyed() {
  GameState* st = ctx && ctx->gameState ? ctx->gameState : nullptr;
  if (st && (st->IsPlayerWon || st->IsPlayingEndGameSequence || st->IsKnifeCutting || st->IsBoosting)) return;
  for (GoalEntry& e : entries) {
    if (e.goal.Type() != GoalType::CollectSlots || e.goal.Data().SlotType != SlotType::Jelly) continue;
    if (ctx)
      if (auto* board = ctx->System<LevelCreationSystem>()) board->CheckJelly();
    // The offer is a marker of the attempt: without a game there is none.
    if (!st || st->HasJelly || e.goal.Amount() == 0) continue;
    // The value steps from 0 to 1 with the offer and from -1 to 2 with the lose popup; other
    // values open nothing, so further jelly events do not reopen either.
    if (st->showBuyJelly == 0) {
      fw::log::Info("Show buy jelly");
      st->showBuyJelly = 1;
      if (ctx->screen) ctx->screen->OpenBuyJellyPopup();
    } else if (st->showBuyJelly == -1) {
      fw::log::Info("Show show lose game");
      st->showBuyJelly = 2;
      if (ctx->screen) ctx->screen->OpenLosePopup();
    }
  }
}

void GoalsModel::OnScoreUpdated(int score) {
  for (GoalEntry& e : entries) {
    if (e.goal.Type() != GoalType::CollectScores || score < e.goal.Data().Amount) continue;
    // Every update at or above the target completes it again.
    SoundManager::Instance().Play("GoalComplete");
    e.shownComplete = true;
    e.goal.OnComplete();
  }
}

bool GoalsModel::HasPlayerWon() const {
  // A level initialised without goals also counts as won, because the loop finds none open.
  if (!hasEntries) return true;
  for (const GoalEntry& e : entries)
    if (!e.goal.IsCompleted()) return false;
  return true;
}

}  // namespace game
