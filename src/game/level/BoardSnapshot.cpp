/*
 * Copies a board at rest into plain data and rebuilds it in a fresh session. Take reads cells,
 * goals, score and counters; ToLevel turns the cells into level data, which Restore starts like
 * any level. What level data cannot express is then set directly by ApplyExtras, after the board
 * exists and before Restore steps the session until it is quiet. Diff and Text describe snapshots
 * for comparing the two ends of that trip.
 */
#include "game/level/BoardSnapshot.h"

#include <sstream>

#include "engine/base/log.h"
#include "engine/scene/entity_bridge.h"
#include "engine/store/prefs.h"
#include "game/board/LevelCreationSystem.h"
#include "game/board/TilePools.h"
#include "game/board/TileUtils.h"
#include "game/board/UpdateRemainingMovesUiSystem.h"
#include "game/board/Views.h"
#include "game/goals/UpdateScoreSystem.h"
#include "game/level/FastForward.h"
#include "game/level/GameSession.h"
#include "game/model/Components.h"
#include "game/model/FileUtils.h"
#include "game/model/GameState.h"
#include "game/model/Grid.h"
#include "game/model/PrefKeys.h"
#include "game/model/Requests.h"

namespace game {

using fw::ecs::Entity;
using fw::scene::GameObject;

namespace {
// Frames a restored board may take to come to rest (its first possible-move
// check waits 2.5 s of game time).
constexpr int kRestoreFrames = 2000;

// A cell without a slot view reads as Normal, so "no slot" and "plain slot" compare equal in Take
// and ApplyExtras.
SlotType SlotOf(const GameObject* view) {
  const Slot* slot = view ? view->GetComponent<Slot>() : nullptr;
  return slot ? slot->Type : SlotType::Normal;
}

// Returns the pool's object for a covering, to be handed to Tile::OnVines; null means no covering.
const GameObject* CoveringTemplate(TilePools& pools, VinesCageType v) {
  switch (v) {
    case VinesCageType::Vines:
      return pools.GetVineUI();
    case VinesCageType::Cage:
      return pools.GetCageUI();
    case VinesCageType::Jelly:
      return pools.GetJellyUI();
    default:
      return nullptr;
  }
}

// Unlike BoardPrinter's tokens, this writes blockers, collectibles and slots as raw enum numbers,
// so every type stays distinct: blocker 2 over slot 3 gives "B2/s3".
std::string CellText(const CellSnapshot& c) {
  static const char* kFruit = "ROYGBP";
  static const char* kBooster = "hvlr+*";
  std::string t;
  switch (c.kind) {
    case CellKind::Empty:
      t = ".";
      break;
    case CellKind::Hole:
      t = "#";
      break;
    case CellKind::HoleImage:
      t = "%";
      break;
    case CellKind::Fruit:
      if (c.covering == VinesCageType::Vines) t += 'v';
      if (c.covering == VinesCageType::Cage) t += 'c';
      if (c.covering == VinesCageType::Jelly) t += 'j';
      t += kFruit[static_cast<int>(c.color) % 6];
      if (c.booster != BoosterType::Normal) t += kBooster[static_cast<int>(c.booster) % 6];
      // The mark is shown only on an uncovered fruit; under a covering it is left out of the text.
      if (c.blockMark && c.covering == VinesCageType::None) t += '!';
      break;
    case CellKind::Blocker:
      t = "B" + std::to_string(static_cast<int>(c.blocker));
      break;
    case CellKind::Collectible:
      t = "C" + std::to_string(static_cast<int>(c.collectible));
      break;
  }
  if (c.slot != SlotType::Normal) t += "/s" + std::to_string(static_cast<int>(c.slot));
  return t;
}
}  // namespace

BoardSnapshot BoardSnapshot::Take(GameSession& session) {
  BoardSnapshot b;
  LevelCreationSystem* board = session.Board();
  // Without a created board the snapshot is returned as constructed, and no goals or counters are
  // read.
  if (!board || !board->TileEntities.IsCreated()) return b;
  fw::ecs::World& w = session.World();
  b.width = board->Width;
  b.height = board->Height;
  const int n = b.width * b.height;
  b.cells.resize(static_cast<size_t>(n));
  for (int i = 0; i < n && i < board->TileEntities.Length(); ++i) {
    CellSnapshot& c = b.cells[static_cast<size_t>(i)];
    Entity e = board->TileEntities[i];
    // Null and destroyed handles both become Empty, so a stale handle is not carried into the
    // restored board.
    if (!w.Exists(e)) {
      c.kind = CellKind::Empty;
    } else if (const TileData* td = w.TryGet<TileData>(e)) {
      // Fruit is recognised before blockers because it may also carry BlockerData, which is kept
      // as blockMark rather than changing the cell's kind.
      c.kind = CellKind::Fruit;
      c.color = td->Type;
      c.covering = td->VinesType;
      if (const BoosterData* bd = w.TryGet<BoosterData>(e)) c.booster = bd->Type;
      c.blockMark = w.Has<BlockerData>(e);
    } else if (const BlockerData* bl = w.TryGet<BlockerData>(e)) {
      c.kind = CellKind::Blocker;
      c.blocker = bl->Type;
    } else if (const CollectibleData* cd = w.TryGet<CollectibleData>(e)) {
      c.kind = CellKind::Collectible;
      c.collectible = cd->Type;
    } else if (w.Has<HoleSlotData>(e)) {
      c.kind = w.Has<TilePosition>(e) ? CellKind::HoleImage : CellKind::Hole;
    }
    if (i < static_cast<int>(board->Slots.size())) c.slot = SlotOf(board->Slots[static_cast<size_t>(i)]);
  }
  b.movesLeft = session.MovesLeft();
  b.score = session.Score();
  // Amounts are stored in entry order without the goal type; ApplyExtras pairs them up again by
  // position.
  for (const GoalEntry& g : session.Goals().Entries()) b.goals.push_back({g.goal.Amount(), g.shownComplete});
  b.colorOrder = session.Pools().ShuffledColors();
  b.swapCount = session.State().SwapCount;
  b.hasJelly = session.State().HasJelly;
  b.jellyDestroyed = session.State().IsJellyDestroy;
  b.numMoveSpawnJelly = session.State().NumMoveSpawnJelly;
  b.showBuyJelly = session.State().showBuyJelly;
  b.boosterExploding = session.Context().boosterWave.exploding;
  // Only the number of waiting requests is kept, which is enough because ApplyExtras recreates
  // them as default values.
  b.waitingBoosterRequests = static_cast<int>(w.CountWith<ResolveBoostersData>());
  return b;
}

std::shared_ptr<LevelData> BoardSnapshot::ToLevel(const LevelData& original) const {
  // Starting from a copy keeps whatever the snapshot does not record, such as goals and star
  // scores; only size, moves and tiles are replaced.
  auto level = std::make_shared<LevelData>(original);
  level->Width = width;
  level->Height = height;
  level->Moves = movesLeft;
  level->Tiles.assign(cells.size(), LevelTileData{});
  for (size_t i = 0; i < cells.size(); ++i) {
    const CellSnapshot& c = cells[i];
    LevelTileData& t = level->Tiles[i];
    switch (c.kind) {
      case CellKind::Empty:
        t.TileType = TileType::Empty;
        break;
      case CellKind::Hole:
        t.TileType = TileType::Hole;
        break;
      case CellKind::HoleImage:
        t.TileType = TileType::HoleImage;
        break;
      case CellKind::Fruit:
        t.TileType = TileType::Color;
        t.ColorTileType = c.color;
        t.SlotType = c.slot;  // the covering it implies is corrected afterwards
        break;
      case CellKind::Blocker:
        t.TileType = TileType::Blocker;
        t.BlockerType = c.blocker;
        break;
      case CellKind::Collectible:
        t.TileType = TileType::Collectible;
        t.CollectibleType = c.collectible;
        break;
    }
  }
  return level;
}

bool BoardSnapshot::Restore(GameSession& fresh, const LevelData& original) const {
  // ApplyExtras indexes cells by width times height, so a mismatch has to be refused before
  // anything is started.
  if (width <= 0 || height <= 0 || cells.size() != static_cast<size_t>(width * height)) {
    fw::log::Error("BoardSnapshot.Restore: the snapshot holds no board");
    return false;
  }
  std::shared_ptr<LevelData> level = ToLevel(original);
  // The colour order is read back from the settings, as the start popup's is.
  fw::KvStore& prefs = fw::Prefs();
  // This must happen before Start for the new session to pick the order up. It overwrites the
  // stored settings, and they are not put back afterwards.
  prefs.SetInt(NumAvailableColorsKey, static_cast<int>(colorOrder.size()));
  for (size_t i = 0; i < colorOrder.size(); ++i)
    prefs.SetInt(AvailableColorKey(static_cast<int>(i)), static_cast<int>(colorOrder[i]));
  if (!fresh.Start(level)) return false;
  fresh.Step();  // builds the board
  LevelCreationSystem* board = fresh.Board();
  // ApplyExtras uses the board without a null check and relies on this test for matching
  // dimensions.
  if (!board || board->Width != width || board->Height != height) {
    fw::log::Error("BoardSnapshot.Restore: level " + level->Name + " was not built");
    return false;
  }
  ApplyExtras(fresh);
  // Quiet is tested before each step, so a board already at rest takes none. NextStep chooses the
  // length of each frame.
  for (int i = 0; i < kRestoreFrames && !FastForward::Quiet(fresh); ++i)
    fresh.Step(static_cast<float>(FastForward::NextStep(fresh)));
  // Asked again because the loop may also have ended by running out of frames, in which case the
  // restore counts as failed.
  return FastForward::Quiet(fresh);
}

void BoardSnapshot::ApplyExtras(GameSession& s) const {
  fw::ecs::World& w = s.World();
  LevelCreationSystem* board = s.Board();
  TilePools& pools = s.Pools();
  const int n = width * height;
  for (int i = 0; i < n; ++i) {
    const CellSnapshot& c = cells[static_cast<size_t>(i)];
    Entity e = board->TileEntities[i];
    GameObject* view = board->TileGos[static_cast<size_t>(i)];
    // A cell whose entity did not come out as a fruit is skipped here, though its slot is still
    // corrected below.
    if (c.kind == CellKind::Fruit && w.Exists(e) && w.Has<TileData>(e)) {
      TileData& td = w.Get<TileData>(e);
      Tile* tile = view ? view->GetComponent<Tile>() : nullptr;
      if (td.VinesType != c.covering) {
        // The old covering's view goes before the new one is put on. A cell without a Tile view
        // still gets the right VinesType.
        if (tile && tile->HasCovering()) tile->DestroyVines();
        td.VinesType = c.covering;
        if (tile && c.covering != VinesCageType::None) tile->OnVines(CoveringTemplate(pools, c.covering));
      }
      const bool block = w.Has<BlockerData>(e);
      // The mark is set to match the snapshot in both directions, since building the level may
      // have added one that was absent or left out one that was there.
      if (c.blockMark && !block) w.Add(e, BlockerData{BlockerType::Block});
      if (!c.blockMark && block) w.Remove<BlockerData>(e);
      // Boosters are only added; a booster the fruit already has is left as it is.
      if (c.booster != BoosterType::Normal && !w.Has<BoosterData>(e)) TileUtils::AddBoosterToTile(view, c.booster, w);
    }
    // Slots stay in their cells while tiles move, so one may lie under a
    // blocker or collectible, which a description cannot say.
    GameObject* slotView = board->Slots[static_cast<size_t>(i)];
    // Only slots that differ are replaced. The old view goes back to its pool and the cell is
    // cleared first, so a Normal slot, or a pool that yields none, leaves the cell without a slot
    // view.
    if (SlotOf(slotView) != c.slot) {
      if (slotView) TileUtils::ReturnToPool(slotView);
      board->Slots[static_cast<size_t>(i)] = nullptr;
      if (c.slot != SlotType::Normal)
        if (GameObject* v = pools.GetSlot(c.slot)) {
          v->SetWorldPosition(board->TilePositions[static_cast<size_t>(i)]);
          board->Slots[static_cast<size_t>(i)] = v;
          // A pooled slot can still hold the index of an earlier cell, so its entity is pointed at
          // this one.
          if (BlockSlotData* bs = w.TryGet<BlockSlotData>(TileUtils::EntityOf(v))) bs->tilePosition = i;
        }
    }
  }
  std::vector<GoalEntry>& entries = s.Goals().Entries();
  for (size_t k = 0; k < entries.size() && k < goals.size(); ++k) {
    // UpdateAmount takes a difference: with 10 to go in the fresh level and 4 in the snapshot, it
    // gets -6. Calling it on the goal directly bypasses GoalsModel::Change, so no sound plays and
    // no flight is queued.
    entries[k].goal.UpdateAmount(goals[k].amount - entries[k].goal.Amount());
    entries[k].shownComplete = goals[k].shownComplete;
  }
  // The score is held by the system, the game state and the score bar, and all three must agree,
  // or the next score update would continue from the wrong total.
  if (auto* scoreSystem = s.Systems().Get<UpdateScoreSystem>()) scoreSystem->score = score;
  s.State().Score = score;
  s.ScoreBar().UpdateScore(score);
  if (auto* moves = s.Systems().Get<UpdateRemainingMovesUiSystem>()) moves->Initialize(movesLeft);
  s.State().SwapCount = swapCount;
  s.State().HasJelly = hasJelly;
  s.State().IsJellyDestroy = jellyDestroyed;
  s.State().NumMoveSpawnJelly = numMoveSpawnJelly;
  s.State().showBuyJelly = showBuyJelly;
  s.Context().boosterWave.exploding = boosterExploding;
  for (int k = 0; k < waitingBoosterRequests; ++k) w.CreateFrom(ResolveBoostersData{});
}

std::string BoardSnapshot::Diff(const BoardSnapshot& o) const {
  std::ostringstream out;
  if (width != o.width || height != o.height)
    out << "size " << width << "x" << height << " vs " << o.width << "x" << o.height << "\n";
  // Boards of different size are compared only up to the shorter cell list; the size line above
  // already reports the mismatch. With width 9, index 11 is printed as "2,1".
  for (size_t i = 0; i < cells.size() && i < o.cells.size(); ++i)
    if (!(cells[i] == o.cells[i]))
      out << (width ? static_cast<int>(i) % width : 0) << "," << (width ? static_cast<int>(i) / width : 0) << ": "
          << CellText(cells[i]) << " vs " << CellText(o.cells[i]) << "\n";
  if (movesLeft != o.movesLeft) out << "moves " << movesLeft << " vs " << o.movesLeft << "\n";
  if (score != o.score) out << "score " << score << " vs " << o.score << "\n";
  if (goals != o.goals) out << "goal amounts differ\n";
  if (colorOrder != o.colorOrder) out << "colour order differs\n";
  // These counters share one line that does not say which of them differs.
  if (swapCount != o.swapCount || hasJelly != o.hasJelly || jellyDestroyed != o.jellyDestroyed ||
      numMoveSpawnJelly != o.numMoveSpawnJelly || showBuyJelly != o.showBuyJelly ||
      boosterExploding != o.boosterExploding || waitingBoosterRequests != o.waitingBoosterRequests)
    out << "level counters differ\n";
  // An empty result means that no compared field differs.
  return out.str();
}

// One line per row, with tokens separated by single spaces and not padded, so columns do not line
// up as they do in BoardPrinter::Board.
std::string BoardSnapshot::Text() const {
  std::ostringstream out;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x)
      out << (x ? " " : "") << CellText(cells[static_cast<size_t>(FlatIndex(x, y, width))]);
    out << "\n";
  }
  return out.str();
}

}  // namespace game
