// The booster a chain would leave, shown on its last tile while drawing,
// and the cells a booster would clear (kept safe from the knife).
#include <exception>

#include "engine/base/log.h"
#include "game/board/BoosterLines.h"
#include "game/board/LevelCreationSystem.h"
#include "game/board/PlayerInputSystem.h"
#include "game/board/Views.h"
#include "game/model/Components.h"
#include "game/model/GameConfiguration.h"

namespace game {

using fw::ecs::Entity;

BoosterType PlayerInputSystem::GetBoosterType() {
  try {
    if (!ctx || !ctx->config) return BoosterType::Normal;
    const GameConfiguration& c = *ctx->config;
    // The length is read afresh from the selection on each call, so a chain that grows or shrinks
    // changes its kind as soon as this is asked again.
    return BoosterKindFor(static_cast<int>(selectedTiles.size()), lastMoveDirection, c.NumTilesNeededForRegularBooster,
                          c.NumTilesNeededForCrossBooster, c.NumTilesNeededForStarBooster);
  } catch (const std::exception& ex) {
    fw::log::Error("PlayerInputSystem.GetBoosterType: " + std::string(ex.what()));
    return BoosterType::Normal;
  }
}

void PlayerInputSystem::CreateBoosterDirection() {
  try {
    // With no chain there is no last tile; a preview still standing stays until RemoveBoosterLines
    // is called.
    if (selectedTiles.empty()) return;
    fw::scene::GameObject* last = ViewOf(selectedTiles.back());
    // The old preview goes before the new kind is worked out, so a chain that fell below the
    // regular threshold, or moved on to another tile, leaves no mark behind.
    RemoveBoosterLines();
    BoosterType type = GetBoosterType();
    Tile* tile = last ? last->GetComponent<Tile>() : nullptr;
    if (type == BoosterType::Normal || !tile) return;
    // A tile already carrying a booster shows its own mark, not the preview.
    if (tile->AddBooster(type)) lastBooster = tile;
  } catch (const std::exception& ex) {
    fw::log::Error("PlayerInputSystem.CreateBoosterDirection: " + std::string(ex.what()));
  }
}

void PlayerInputSystem::RemoveBoosterLines() {
  try {
    if (!lastBooster) return;
    // lastBooster is set only when AddBooster accepted the preview, so a mark the tile already
    // carried is not taken off here.
    lastBooster->RemoveBooster();
    lastBooster = nullptr;
  } catch (const std::exception& ex) {
    fw::log::Error("PlayerInputSystem.RemoveBoosterLines: " + std::string(ex.what()));
  }
}

// Gathers the cells line by line from the entity's own position. The entity must carry
// BoosterData, but the lines follow the boosterType passed in, not the stored one. Without that
// data, a position or a level the list is empty; after an exception it holds what was gathered so
// far.
std::vector<int> PlayerInputSystem::GetIndexResolveBooster(Entity entity, BoosterType boosterType) {
  std::vector<int> cells;
  try {
    fw::ecs::World& world = GetWorld();
    const TilePosition* pos = world.TryGet<TilePosition>(entity);
    auto* level = ctx->System<LevelCreationSystem>();
    if (!world.Has<BoosterData>(entity) || !pos || !level) return cells;
    const int w = level->Width, h = level->Height;
    // An index outside the tile array does not count as a hole here and would be kept.
    auto isHole = [&](int idx) {
      return level->TileEntities.InRange(idx) && world.Has<HoleSlotData>(level->TileEntities[idx]);
    };
    for (BoosterType line : BoosterLinesOf(boosterType)) {
      // Of the protected lines only DiagonalRight leaves out hole cells.
      SkipCell skip = line == BoosterType::DiagonalRight ? SkipCell(isHole) : SkipCell();
      // Each line appends to the same list, so the booster's own cell turns up once or more per
      // line: a Cross at (2, 3) lists it from the row and again from the column.
      AppendBoosterLine(line, pos->X, pos->Y, w, h, cells, skip);
    }
  } catch (const std::exception& ex) {
    fw::log::Error("PlayerInputSystem.GetIndexResolveBooster: " + std::string(ex.what()));
  }
  return cells;
}

}  // namespace game
