/*
 * Clears every tile of the tapped fruit's colour in one delayed sweep. The base class calls
 * ResolvePowerup each frame while armed; a valid tap starts the use and fixes the list of cells,
 * and a tween callback destroys them after SweepDelay and closes the use.
 */
#include "game/powerups/ColorBombPowerupResolutionSystem.h"

#include <exception>

#include "engine/base/log.h"
#include "engine/tween/tween.h"
#include "game/board/LevelCreationSystem.h"
#include "game/board/TileUtils.h"
#include "game/board/Views.h"
#include "game/model/Components.h"
#include "game/model/Events.h"
#include "game/services/SoundManager.h"

namespace game {

using fw::scene::GameObject;

ColorBombPowerupResolutionSystem::ColorBombPowerupResolutionSystem(GameContext* ctx)
    : PowerupResolutionSystem(ctx, fw::ecs::MakeQuery(fw::ecs::With<ResolveColorBombPowerupEvent>{})) {}

// Returns board indices, not entities; entries without TileData, such as collectibles, are passed
// over.
std::vector<int> ColorBombPowerupResolutionSystem::CellsOfColor(ColorTileType color) const {
  std::vector<int> cells;
  fw::ecs::World& w = *ctx->world;
  const fw::ecs::EntityArray& tiles = levelCreationSystem->TileEntities;
  for (int i = 0; i < tiles.Length(); ++i)
    if (const TileData* t = w.TryGet<TileData>(tiles[i]); t && t->Type == color) cells.push_back(i);
  return cells;
}

void ColorBombPowerupResolutionSystem::ResolvePowerup() {
  if (!ctx->pointer.pressedThisFrame || !IsSelected() || isResolving || !levelCreationSystem) return;
  GameObject* hit = HitAtPointer(tileLayer);
  if (!hit || !hit->GetComponent<Tile>()) return;
  const TileData* tapped = ctx->world->TryGet<TileData>(TileUtils::EntityOf(hit));
  if (!tapped) return;  // a collectible: it has no colour
  SoundManager::Instance().Play("BombColorUse");
  // Set before the delay starts, so taps in the frames between are ignored until the callback
  // clears it.
  isResolving = true;
  BeginUse();
  std::vector<int> cells = CellsOfColor(tapped->Type);
  ColorBombPowerupResolutionSystem* self = this;
  fw::tween::Tweens().Sequence().AppendInterval(SweepDelay).AppendCallback([self, cells] {
    // The level may have ended during the delay, so nothing of `self` is read before this check.
    if (!StillRunning(self)) return;
    try {
      LevelCreationSystem& b = *self->levelCreationSystem;
      TileUtils::DestroyTiles(cells, b.TileEntities, b.TileGos, b.Slots, self->ctx->particlePools, b.Width, b.Height,
                              false);
    } catch (const std::exception& ex) {
      fw::log::Error(self->Name() + ".Sweep: " + ex.what());
    }
    // Runs after a failed sweep too, so the powerup is always closed.
    self->isResolving = false;
    self->OnResolvedPowerup();
  });
}

}  // namespace game
