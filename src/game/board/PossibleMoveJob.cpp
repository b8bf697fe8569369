/*
 * Scans the board in index order and flood-fills from each fruit that may start a group, stopping
 * at the first group of three or more. That group is stored in the shared game state and a delayed
 * tween shows it as a hint; when no group exists, a reshuffle event is queued instead. Each run
 * first kills the previous hint timer, so a hint for an older board does not appear.
 */
#include "game/board/PossibleMoveJob.h"

#include <algorithm>
#include <deque>

#include "engine/base/log.h"
#include "engine/tween/tween.h"
#include "game/board/GameContext.h"
#include "game/board/MoveHintSystem.h"
#include "game/board/TileUtils.h"
#include "game/model/Components.h"
#include "game/model/Events.h"
#include "game/model/GameState.h"
#include "game/model/GameplayConstants.h"

namespace game {

using fw::ecs::Entity;

namespace {
// After a few idle seconds the player is shown the stored hint.
fw::tween::Handle StartSuggestTimer() {
  GameContext* owner = Ctx();
  return fw::tween::Tweens()
      .Sequence()
      .AppendInterval(GameplayConstants::SuggetionDelay)
      .AppendCallback([owner] {
        // The timer can outlive its level, so it acts only if the current context is still the one
        // that started it.
        GameContext* c = Ctx();
        if (!c || c != owner) return;
        MoveHintSystem* hint = c->System<MoveHintSystem>();
        if (!hint) return;
        c->inputLock.UnlockMove();
        hint->DisplaySuggetion(c->gameState->SuggestIndexes);
      })
      .GetHandle();
}
}  // namespace

void PossibleMoveJob::Execute() {
  if (!State) return;
  fw::log::Info("<color=yellow>Check possible move, swap count: </color>" + std::to_string(State->SwapCount));
  fw::tween::Tweens().Kill(State->SuggestSequence);
  if (!Tiles || !World || Width <= 0 || Height <= 0) return;
  const int cells = std::min(Tiles->Length(), Width * Height);
  std::vector<int> group;
  for (int i = 0; i < cells; ++i) {
    Entity e = (*Tiles)[i];
    if (e.IsNull() || World->Has<HoleSlotData>(e) || World->Has<BlockerData>(e)) continue;
    if (CheckTile(i, group) < 3) continue;
    // A move exists, so no reshuffle is needed, but a tutorial or a won level gets no hint.
    if (State->IsTutorial || State->IsPlayerWon) return;
    // A found move resets the count, so the give-up limit applies to reshuffles in a row.
    State->SwapCount = 0;
    State->SuggestIndexes = group;
    State->SuggestSequence = StartSuggestTimer();
    return;
  }
  if (!State->IsPlayerWon && Ecb) Ecb->CreateFrom(SwapTileEvent{});
  State->IsCheckPossible = false;
}

// Breadth-first search. If the start cell has no TileData the result is 0, though possibleMove
// still holds startIdx.
int PossibleMoveJob::CheckTile(int startIdx, std::vector<int>& possibleMove) {
  possibleMove.clear();
  possibleMove.push_back(startIdx);
  const TileData* start = World->TryGet<TileData>((*Tiles)[startIdx]);
  if (!start) return 0;
  const ColorTileType color = start->Type;
  const int cells = std::min(Tiles->Length(), Width * Height);
  std::vector<char> visited(static_cast<size_t>(cells), 0), queued(static_cast<size_t>(cells), 0);
  std::deque<int> queue{startIdx};
  queued[static_cast<size_t>(startIdx)] = 1;
  while (!queue.empty()) {
    int cell = queue.front();
    queue.pop_front();
    visited[static_cast<size_t>(cell)] = 1;
    for (int n : TileUtils::GetNeighbours(cell, *Tiles, Width, Height, true)) {
      if (n < 0 || n >= cells || visited[static_cast<size_t>(n)]) continue;
      const TileData* t = World->TryGet<TileData>((*Tiles)[n]);
      // The queued mark keeps a cell reached from two sides from being counted twice. In a single
      // row of three equal fruit, starting at 0 queues 1, then 2, and returns 3.
      if (t && t->Type == color && !queued[static_cast<size_t>(n)]) {
        queue.push_back(n);
        queued[static_cast<size_t>(n)] = 1;
        possibleMove.push_back(n);
      }
      visited[static_cast<size_t>(n)] = 1;
    }
  }
  return static_cast<int>(possibleMove.size());
}

}  // namespace game
