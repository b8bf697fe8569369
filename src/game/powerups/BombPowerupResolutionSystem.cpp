#include "game/powerups/BombPowerupResolutionSystem.h"

#include <exception>

#include "engine/base/log.h"
#include "engine/tween/tween.h"
#include "game/board/BoardHitTest.h"
#include "game/board/LevelCreationSystem.h"
#include "game/board/TilePools.h"
#include "game/board/TileUtils.h"
#include "game/board/Views.h"
#include "game/model/Components.h"
#include "game/model/Events.h"
#include "game/model/GameplayConstants.h"
#include "game/model/Grid.h"
#include "game/model/Requests.h"
#include "game/services/SoundManager.h"

namespace game {

using fw::ecs::Entity;
using fw::scene::GameObject;

BombPowerupResolutionSystem::BombPowerupResolutionSystem(GameContext* ctx)
    : PowerupResolutionSystem(ctx, fw::ecs::MakeQuery(fw::ecs::With<ResolveBombPowerupEvent>{})) {}

const GameObject* BombPowerupResolutionSystem::EffectTemplate() const {
  return ctx->particlePools ? ctx->particlePools->Bomb() : nullptr;
}

std::vector<int> BombPowerupResolutionSystem::Area(int x, int y, int width, int height) {
  static constexpr int offsets[9][2] = {{0, 0}, {-1, 0}, {1, 0}, {-1, -1}, {0, -1}, {1, -1}, {-1, 1}, {0, 1}, {1, 1}};
  std::vector<int> cells;
  for (auto [dx, dy] : offsets) {
    int cx = x + dx, cy = y + dy;
    if (InBoard(cx, cy, width, height)) cells.push_back(FlatIndex(cx, cy, width));
  }
  return cells;
}

void BombPowerupResolutionSystem::ResolvePowerup() {
  if (!ctx->pointer.pressedThisFrame || !IsSelected() || isResolving || !levelCreationSystem) return;
  // Any board cell can take the bomb: a jam jar, a stone or a cake too,
  // not only a fruit. The square around it is cleared by the usual rules,
  // and the blocker tapped is hit as the neighbour of what goes.
  LevelCreationSystem& board = *levelCreationSystem;
  const int idx = mainCamera ? BoardHitTest::CellAt(board, mainCamera->ScreenToWorld(ctx->pointer.screenPos)) : -1;
  if (idx < 0 || !board.TileEntities.InRange(idx)) return;
  const Entity target = board.TileEntities[idx];
  if (!ctx->world->Exists(target) || ctx->world->Has<HoleSlotData>(target)) return;
  const TilePosition* cell = ctx->world->TryGet<TilePosition>(target);
  if (!cell) {
    fw::log::Warning(Name() + ": the tapped cell's entity has no place on the board");
    return;
  }
  SoundManager::Instance().Play("BombUse");
  isResolving = true;
  BeginUse();
  std::vector<int> area = Area(cell->X, cell->Y, levelCreationSystem->Width, levelCreationSystem->Height);
  ShowEffect(board.TilePositions[static_cast<size_t>(idx)]);
  BombPowerupResolutionSystem* self = this;
  fw::tween::Tweens().Sequence().AppendInterval(GameplayConstants::UseItemBombDelay).AppendCallback([self, area] {
    if (!StillRunning(self)) return;
    try {
      self->Explode(area);
    } catch (const std::exception& ex) {
      fw::log::Error(self->Name() + ".Explode: " + ex.what());
    }
    self->isResolving = false;
    // Closed in any case, so a failed blast never leaves the board locked.
    self->OnResolvedPowerup();
  });
}

void BombPowerupResolutionSystem::Explode(std::vector<int> area) {
  HideEffect();
  fw::ecs::World& w = *ctx->world;
  LevelCreationSystem& b = *levelCreationSystem;
  bool boosterMet = false;
  std::vector<int> toDestroy;
  for (int idx : area) {
    Entity e = b.TileEntities.InRange(idx) ? b.TileEntities[idx] : Entity::Null();
    if (!w.Exists(e) || !w.Has<BoosterData>(e)) {
      toDestroy.push_back(idx);
      continue;
    }
    // Boosters are set off, not destroyed: the first now, the rest queued.
    if (!boosterMet) {
      boosterMet = true;
      if (!w.Has<PendingBoosterData>(e)) w.Add(e, PendingBoosterData{});
    } else {
      ctx->boosterWave.pending.push_back(e);
    }
  }
  isResolving = false;
  TileUtils::DestroyTiles(toDestroy, b.TileEntities, b.TileGos, b.Slots, ctx->particlePools, b.Width, b.Height, false);
  if (boosterMet) w.CreateFrom(ResolveBoostersData{});
}

}  // namespace game
