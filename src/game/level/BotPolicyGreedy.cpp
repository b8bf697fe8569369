/*
 * Judges a chain by what it touches directly, reading the board without changing it. Estimate
 * walks the chain once to tally fruit, slot hits, adjacent blockers and emptied cells, then
 * measures each unfinished goal against those tallies. Choose keeps the best estimate, and the
 * other policies use Estimate for their own ranking. Falls, refills and booster blasts are not
 * played out.
 */
#include "game/level/BotPolicyGreedy.h"

#include <algorithm>

#include "game/board/LevelCreationSystem.h"
#include "game/board/Views.h"
#include "game/goals/GoalsModel.h"
#include "game/level/GameSession.h"
#include "game/model/Components.h"
#include "game/model/GameConfiguration.h"
#include "game/model/SlotGroups.h"

namespace game {

using fw::ecs::Entity;

namespace {
// A bad index, an empty entry and a missing component all read as Normal, which the caller takes
// as nothing to clear.
SlotType SlotAt(LevelCreationSystem& board, int i) {
  if (i < 0 || i >= static_cast<int>(board.Slots.size()) || !board.Slots[static_cast<size_t>(i)])
    return SlotType::Normal;
  const Slot* s = board.Slots[static_cast<size_t>(i)]->GetComponent<Slot>();
  return s ? s->Type : SlotType::Normal;
}

// Callers must rule out None first, as it would fall into the default and count as jelly.
SlotType CoverSlot(VinesCageType v) {
  switch (v) {
    case VinesCageType::Vines:
      return SlotType::Vines;
    case VinesCageType::Cage:
      return SlotType::Cage;
    default:
      return SlotType::Jelly;
  }
}

// The shared helper accepts Normal too, so it is taken out here.
bool IsIce(SlotType t) { return IsNormalOrIceSlot(t) && t != SlotType::Normal; }
int BlockerFamily(BlockerType b) {
  switch (b) {
    case BlockerType::Stone:
    case BlockerType::Stone2:
    case BlockerType::Stone3:
      return 1;
    case BlockerType::Wood:
    case BlockerType::Wood2:
    case BlockerType::Wood3:
      return 2;
    default:
      return 3;
  }
}

// An exact hit counts whole; a hit on a thicker layer of the same kind
// (Ice3 for an Ice goal) counts half: it is progress towards the goal.
double SlotProgress(const std::vector<SlotType>& hits, SlotType goal) {
  // One exact hit and two hits on other layers of the same kind give 1 + 0.5 + 0.5 = 2.
  double v = 0;
  for (SlotType t : hits)
    if (t == goal)
      v += 1;
    else if ((IsIce(t) && IsIce(goal)) || (IsJellySlot(t) && IsJellySlot(goal)))
      v += 0.5;
  return v;
}
}  // namespace

// Equal estimates are not better in either direction, which sorting with this comparison requires.
bool ChainEstimate::BetterThan(const ChainEstimate& o) const {
  if (goals != o.goals) return goals > o.goals;
  if (score != o.score) return score > o.score;
  if (boosters != o.boosters) return boosters > o.boosters;
  return length > o.length;
}

ChainEstimate BotPolicyGreedy::Estimate(GameSession& s, const Chain& chain) {
  ChainEstimate est;
  est.length = static_cast<int>(chain.size());
  LevelCreationSystem* board = s.Board();
  if (!board) return est;
  fw::ecs::World& w = s.World();
  const int width = board->Width, height = board->Height, n = width * height;
  int tilesByColor[6] = {};
  std::vector<SlotType> slotHits;
  // Flags per cell rather than sets: this runs for every candidate.
  std::vector<char> destroyed(static_cast<size_t>(n), 0), blocker(static_cast<size_t>(n), 0);
  std::vector<int> blockers;
  int destroyedCount = 0;
  for (int i : chain) {
    if (i < 0 || i >= n) continue;
    Entity e = board->TileEntities[i];
    const TileData* td = w.TryGet<TileData>(e);
    if (!td) continue;
    // A booster in the chain is only counted: its colour, its slot and the blockers beside it add
    // nothing to the estimate.
    if (w.Has<BoosterData>(e)) {
      ++est.boosters;
      continue;
    }
    // On a covered fruit the covering takes the hit. The fruit gives no colour or score, and its
    // cell does not count as opened for a collectible above.
    if (td->VinesType != VinesCageType::None) {
      slotHits.push_back(CoverSlot(td->VinesType));
    } else {
      // The remainder keeps the index inside the six tallies; the goals below look colours up the
      // same way, so both sides agree.
      ++tilesByColor[static_cast<int>(td->Type) % 6];
      destroyed[static_cast<size_t>(i)] = 1;
      ++destroyedCount;
      if (SlotType slot = SlotAt(*board, i); slot != SlotType::Normal) slotHits.push_back(slot);
    }
    const int x = i % width, y = i / width;
    const int nx[4] = {x, x, x - 1, x + 1}, ny[4] = {y - 1, y + 1, y, y};
    for (int k = 0; k < 4; ++k) {
      if (nx[k] < 0 || ny[k] < 0 || nx[k] >= width || ny[k] >= height) continue;
      const BlockerData* b = w.TryGet<BlockerData>(board->TileEntities[ny[k] * width + nx[k]]);
      const int j = ny[k] * width + nx[k];
      // The flag makes a blocker that touches several chain cells count once. Block is left out
      // because it marks a fruit held in place.
      if (b && b->Type != BlockerType::Block && !blocker[static_cast<size_t>(j)]) {
        blocker[static_cast<size_t>(j)] = 1;
        blockers.push_back(j);
      }
    }
  }
  const int tileScore = s.Config().DefaultTileScore;
  est.score = destroyedCount * tileScore;

  for (const GoalEntry& g : s.Goals().Entries()) {
    const int left = g.goal.Amount();
    if (left <= 0) continue;
    const LevelGoalData& d = g.goal.Data();
    double got = 0;
    switch (d.Type) {
      case GoalType::CollectTiles:
        got = tilesByColor[static_cast<int>(d.ColorTileType) % 6];
        break;
      case GoalType::CollectRandomTiles:
        got = tilesByColor[static_cast<int>(g.colorTileType) % 6];
        break;
      case GoalType::CollectSlots:
        got = SlotProgress(slotHits, d.SlotType);
        break;
      case GoalType::CollectBlockers:
        for (int b : blockers) {
          BlockerType t = w.Get<BlockerData>(board->TileEntities[b]).Type;
          got += t == d.BlockerType ? 1 : BlockerFamily(t) == BlockerFamily(d.BlockerType) ? 0.5 : 0;
        }
        break;
      case GoalType::CollectCollectibles:
        // A collectible comes down by the cells destroyed under it; it is
        // collected when nothing but holes is left below.
        for (int i = 0; i < n; ++i) {
          const CollectibleData* c = w.TryGet<CollectibleData>(board->TileEntities[i]);
          if (!c || c->Type != d.CollectibleType) continue;
          // Cells below that are already empty count as opened, and holes are not counted at all.
          // With 4 cells below and 2 opened the collectible earns 0.5 * 2 / 4 = 0.25; with all
          // opened, or none below, it earns 1.
          int below = 0, opened = 0;
          for (int y = i / width + 1; y < height; ++y) {
            const int j = y * width + i % width;
            if (w.Has<HoleSlotData>(board->TileEntities[j])) continue;
            ++below;
            opened += destroyed[static_cast<size_t>(j)] || board->TileEntities[j].IsNull();
          }
          got += below == 0 || opened >= below ? 1 : 0.5 * opened / below;
        }
        break;
      case GoalType::CollectScores:
        // Measured in fruit so that it compares with the other goals. With a target of 1000, a
        // score of 940 and 10 a fruit, 6 fruit are missing, so destroying 8 counts as 6. The floor
        // of 1 avoids dividing by zero.
        got = std::min(static_cast<double>(destroyedCount),
                       std::max(0.0, static_cast<double>(d.Amount - s.Score()) / std::max(1, tileScore)));
        break;
    }
    // Surplus is worth nothing: 8 fruit towards a goal with 3 left add 3, so a nearly finished
    // goal cannot crowd out the others.
    est.goals += std::min(static_cast<double>(left), got);
  }
  return est;
}

Chain BotPolicyGreedy::Choose(GameSession& session) {
  Chain best;
  ChainEstimate bestEst;
  for (Chain& c : CandidateChains(session)) {
    ChainEstimate e = Estimate(session, c);
    // The first chain is taken whatever its estimate, and ties keep the earlier one. The chain is
    // moved only after it has been estimated.
    if (best.empty() || e.BetterThan(bestEst)) {
      best = std::move(c);
      bestEst = e;
    }
  }
  return best;
}

}  // namespace game
