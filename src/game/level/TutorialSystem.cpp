/*
 * Reads a level's chain from a JSON path file, checks it and works out where a hand tracing it
 * should be. OnUpdate answers a CreateLevelEvent by checking the path against the level file and
 * scheduling Show, which loads it again and checks it against the built board. Show then fixes the
 * cells, their positions and a start time, from which HandPosition and StillFor compute everything
 * without per-frame state. IsTutorial in the game state links the steps: clearing it before Show
 * runs cancels the tutorial.
 */
#include "game/level/TutorialSystem.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/base/assets.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/tween/tween.h"
#include "game/board/ChainHighlightSystem.h"
#include "game/board/LevelCreationSystem.h"
#include "game/board/MoveHintSystem.h"
#include "game/model/Components.h"
#include "game/model/Events.h"
#include "game/model/FileUtils.h"
#include "game/model/GameState.h"
#include "game/model/GameplayConstants.h"
#include "game/model/LevelData.h"

namespace game {

TutorialSystem::TutorialSystem(GameContext* ctx) : BoardSystem(ctx) {
  query = DeclareQuery(fw::ecs::MakeQuery(fw::ecs::With<CreateLevelEvent>{}));
}

bool TutorialSystem::Parse(const std::string& text, const std::string& name, TutorialData& out, std::string& error) {
  // With exceptions switched off, malformed text comes back as a discarded value, which the next
  // test catches.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    error = name + ": not a JSON object";
    return false;
  }
  auto it = j.find("IdxList");
  if (it == j.end() || !it->is_array()) {
    error = name + ": field \"IdxList\" is missing or not a list";
    return false;
  }
  // The list is refilled while its entries are checked, so after a failure it may hold only part
  // of the path; use it only when the result is true.
  out.IdxList.clear();
  for (const auto& v : *it) {
    // The range is tested at 64 bits before narrowing to int, so a huge number can't wrap round
    // into an accepted index.
    if (!v.is_number_integer() || v.get<int64_t>() < 0 || v.get<int64_t>() > 143) {
      error = name + ": field \"IdxList\" holds something that is not a cell index";
      return false;
    }
    out.IdxList.push_back(v.get<int>());
  }
  if (out.IdxList.size() < 3 || out.IdxList.size() > 5) {
    error = name + ": field \"IdxList\" needs 3 to 5 cells";
    return false;
  }
  return true;
}

bool TutorialSystem::FitsLevel(int level, const TutorialData& data, std::string& error) {
  std::shared_ptr<LevelData> l = FileUtils::LoadLevel(level);
  const std::string name = "tutorials/" + std::to_string(level) + ".json";
  if (!l) {
    error = name + ": level " + std::to_string(level) + " cannot be read";
    return false;
  }
  const int width = l->Width;
  for (size_t i = 0; i < data.IdxList.size(); ++i) {
    const int c = data.IdxList[i];
    const bool inside = c >= 0 && c < static_cast<int>(l->Tiles.size());
    const LevelTileData* t = inside ? &l->Tiles[c] : nullptr;
    // The first cell sets the colour for the whole chain. If it lies past the end, tile 0 stands
    // in here and entry 0 then fails below, because t is null.
    const LevelTileData* f =
        &l->Tiles[data.IdxList.front() < static_cast<int>(l->Tiles.size()) ? data.IdxList.front() : 0];
    bool ok =
        t && t->TileType == TileType::Color && t->SlotType == SlotType::Normal && t->ColorTileType == f->ColorTileType;
    if (ok && i > 0) {
      const int p = data.IdxList[i - 1];
      // Touching is judged by column and row, diagonals included. With a width of 9, cells 20 (2,
      // 2) and 30 (3, 3) touch, while 26 (8, 2) and 27 (0, 3) don't, although their numbers are
      // neighbours.
      ok = c != p && std::abs(c % width - p % width) <= 1 && std::abs(c / width - p / width) <= 1;
    }
    if (!ok) {
      error = name + ": field \"IdxList\" entry " + std::to_string(i) + " (cell " + std::to_string(c) +
              ") is not a fixed, uncovered fruit of the chain's colour touching the one before in level " +
              std::to_string(level);
      return false;
    }
  }
  return true;
}

bool TutorialSystem::Load(int level, TutorialData& out, std::string& error) {
  error.clear();
  const std::string file = fw::AssetRoot() + "/tutorials/" + std::to_string(level) + ".json";
  std::string text;
  if (!fw::ReadTextFile(file, text)) return false;
  return Parse(text, file, out, error);
}

void TutorialSystem::OnUpdate() {
  if (!Armed) return;
  GameState& state = *ctx->gameState;
  for (fw::ecs::Entity e : GetWorld().Entities(query)) {
    const int level = GetWorld().Get<CreateLevelEvent>(e).Number;
    TutorialData data;
    std::string error;
    if (!Load(level, data, error)) {
      // An empty error means the level has no path file, which is normal and not logged.
      if (!error.empty()) fw::log::Error("Tutorial: " + error);
      continue;
    }
    if (!FitsLevel(level, data, error)) {
      fw::log::Warning("Tutorial: " + error + "; no tutorial");
      continue;
    }
    // The event stays for the level's creation.
    state.IsTutorial = true;
    // A Show still pending from an earlier level would otherwise run with that level's number.
    fw::tween::Tweens().Kill(state.TutorialSequence);
    state.TutorialSequence = fw::tween::Tweens()
                                 .Sequence()
                                 .SetTarget(this)
                                 .AppendInterval(GameplayConstants::OpenPopupDelay)
                                 .AppendCallback([this, level] { Show(level); });
  }
}

void TutorialSystem::Show(int level) {
  // The tutorial may have been called off during the delay or between retries.
  if (!ctx->gameState->IsTutorial) return;
  TutorialData data;
  std::string error;
  auto* board = ctx->System<LevelCreationSystem>();
  if (!board || !ctx->System<MoveHintSystem>() || !Load(level, data, error)) return;
  // Each retry runs Show from the top, so a cleared IsTutorial also ends the waiting.
  if (ctx->inputLock.Locked()) {
    // A popup (the goals) or a settling board still holds the input: a
    // moment later.
    ctx->gameState->TutorialSequence =
        fw::tween::Tweens().Sequence().SetTarget(this).AppendInterval(0.25f).AppendCallback(
            [this, level] { Show(level); });
    return;
  }
  fw::ecs::World& w = GetWorld();
  // The chain must be drawable on this board: fruit of one colour, touching.
  const int width = board->Width;
  const TileData* first = nullptr;
  for (size_t i = 0; i < data.IdxList.size(); ++i) {
    const int c = data.IdxList[i];
    // A cell may lie outside the board or hold no living entity; both leave t null and fail the
    // check.
    const fw::ecs::Entity e = board->TileEntities.InRange(c) ? board->TileEntities[c] : fw::ecs::Entity::Null();
    const TileData* t = !e.IsNull() && w.Exists(e) ? w.TryGet<TileData>(e) : nullptr;
    bool ok = t && (!first || t->Type == first->Type);
    if (ok && i > 0) {
      const int p = data.IdxList[i - 1];
      ok = std::abs(c % width - p % width) <= 1 && std::abs(c / width - p / width) <= 1 && c != p;
    }
    if (!ok) {
      fw::log::Error("Tutorial: tutorials/" + std::to_string(level) + ".json: field \"IdxList\" entry " +
                     std::to_string(i) + " (cell " + std::to_string(c) +
                     ") is not a touching fruit of the chain's colour on this board");
      // Takes back the flag OnUpdate raised, since no hand will appear.
      ctx->gameState->IsTutorial = false;
      return;
    }
    if (!first) first = t;
  }
  cells_ = data.IdxList;
  points_.clear();
  for (int c : cells_) points_.push_back(board->TilePositions[c]);
  // Must be set after the cells and before Relight, which does nothing while showing_ is false and
  // otherwise reads the first cell.
  showing_ = true;
  shownAt_ = fw::Clock().Time();
  Relight();
}

void TutorialSystem::Relight() {
  if (!showing_) return;
  auto* board = ctx->System<LevelCreationSystem>();
  auto* highlight = ctx->System<ChainHighlightSystem>();
  auto* hint = ctx->System<MoveHintSystem>();
  if (!board || !highlight || !hint) return;
  const fw::ecs::Entity e = board->TileEntities[cells_.front()];
  if (const TileData* t = GetWorld().TryGet<TileData>(e)) highlight->CreatePathHighlight(e, t->Type);
  hint->DisplaySuggetion(cells_);
}

// Derives the hand's place from the time since it appeared. With 3 cells a loop lasts 0.5 * 2 + 2
// = 3 s: at 0.75 s t is 1.5, so i = 1 and f = 0.5, halfway between the second and third cells.
fw::Vec3 TutorialSystem::HandPosition() const {
  if (points_.empty()) return {};
  const double loop = LoopSeconds();
  double t = std::fmod(fw::Clock().Time() - shownAt_, loop) / SecondsPerCell;  // in cells
  // Along the cells, then a rest on the last one before starting over.
  const size_t n = points_.size();
  // Capping at the last index makes the rest: t keeps growing through the pause while the hand
  // stays on the last cell.
  const double along = std::min(t, static_cast<double>(n - 1));
  const size_t i = std::min(static_cast<size_t>(along), n - 1);
  if (i + 1 >= n) return points_.back();
  const float f = static_cast<float>(along - static_cast<double>(i));
  const fw::Vec3 a = points_[i], b = points_[i + 1];
  return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f, 0};
}

// Uses the same loop as HandPosition. With 3 cells the hand moves for 1 s, so at 1.4 s into the
// loop it stays still for another 1.6 s.
double TutorialSystem::StillFor() const {
  if (!showing_ || points_.empty()) return 0;
  const double loop = LoopSeconds();
  const double phase = std::fmod(fw::Clock().Time() - shownAt_, loop);
  const double moving = SecondsPerCell * static_cast<double>(points_.size() - 1);
  return phase >= moving ? loop - phase : 0;
}

// Compares sorted copies, so direction and order don't count: a path 5, 6, 7 is also accepted as
// 7, 6, 5. Sorting copies leaves cells_ in drag order, which Relight needs.
bool TutorialSystem::Accepts(const std::vector<int>& cells) const {
  std::vector<int> a = cells, b = cells_;
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  return a == b;
}

// cells_ is kept, so Cells and Accepts go on answering for the last chain.
void TutorialSystem::Destroy() {
  showing_ = false;
  points_.clear();
}

}  // namespace game
