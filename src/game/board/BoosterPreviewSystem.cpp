/*
 * Shows on a chain's last tile the booster it would leave. The chain itself belongs to
 * ChainInputSystem, which is asked for its tiles and last direction on each call; the only state
 * kept here is the tile that carries the preview. Whoever changes the chain has to call
 * CreateBoosterDirection again, since this system does nothing in its own update.
 */
#include "game/board/BoosterPreviewSystem.h"

#include <exception>

#include "engine/base/log.h"
#include "game/board/BoosterLines.h"
#include "game/board/ChainInputSystem.h"
#include "game/board/Views.h"
#include "game/model/GameConfiguration.h"

namespace game {

BoosterType BoosterPreviewSystem::GetBoosterType() {
  try {
    auto* chain = ctx ? ctx->System<ChainInputSystem>() : nullptr;
    if (!chain || !ctx->config) return BoosterType::Normal;
    const GameConfiguration& c = *ctx->config;
    return BoosterKindFor(static_cast<int>(chain->selectedTiles.size()), chain->lastMoveDirection,
                          c.NumTilesNeededForRegularBooster, c.NumTilesNeededForCrossBooster,
                          c.NumTilesNeededForStarBooster);
  } catch (const std::exception& ex) {
    fw::log::Error("BoosterPreviewSystem.GetBoosterType: " + std::string(ex.what()));
    return BoosterType::Normal;
  }
}

void BoosterPreviewSystem::CreateBoosterDirection() {
  try {
    auto* chain = ctx->System<ChainInputSystem>();
    if (!chain || chain->selectedTiles.empty()) return;
    // The chain's last cell is turned into a view at each call and not stored, as views are pooled
    // and move between cells.
    fw::scene::GameObject* last = chain->ViewOf(chain->selectedTiles.back());
    // Cleared before the early return below, so a chain now too short for a booster loses its old
    // preview as well.
    RemoveBoosterLines();
    BoosterType type = GetBoosterType();
    Tile* tile = last ? last->GetComponent<Tile>() : nullptr;
    if (type == BoosterType::Normal || !tile) return;
    // A tile already carrying a booster shows its own mark, not the preview.
    if (tile->AddBooster(type)) lastBooster = tile;
  } catch (const std::exception& ex) {
    fw::log::Error("BoosterPreviewSystem.CreateBoosterDirection: " + std::string(ex.what()));
  }
}

void BoosterPreviewSystem::RemoveBoosterLines() {
  try {
    if (!lastBooster) return;
    // Only a tile whose AddBooster succeeded is held here, so a booster mark that was there before
    // the preview is left alone.
    lastBooster->RemoveBooster();
    lastBooster = nullptr;
  } catch (const std::exception& ex) {
    fw::log::Error("BoosterPreviewSystem.RemoveBoosterLines: " + std::string(ex.what()));
  }
}

}  // namespace game
