#include "game/powerups/SwapPowerupResolutionSystem.h"

#include <cstdlib>
#include <utility>

#include "engine/scene/animator.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/board/BoardHitTest.h"
#include "game/board/LevelCreationSystem.h"
#include "game/board/TileUtils.h"
#include "game/board/Views.h"
#include "game/model/Components.h"
#include "game/model/Events.h"
#include "game/model/Grid.h"
#include "game/model/WorldTransform.h"
#include "game/services/SoundManager.h"

namespace game {

using fw::ecs::Entity;
using fw::scene::GameObject;
using fw::scene::SpriteRenderer;

SwapPowerupResolutionSystem::SwapPowerupResolutionSystem(GameContext* ctx)
    : PowerupResolutionSystem(ctx, fw::ecs::MakeQuery(fw::ecs::With<ResolveSwapPowerupEvent>{})) {}

namespace {
void SetTrigger(GameObject* view, const char* trigger) {
  if (!view) return;
  if (auto* anim = view->GetComponent<fw::scene::Animator>()) anim->SetTrigger(trigger);
}
}  // namespace

int SwapPowerupResolutionSystem::BoardCell(GameObject* view) const {
  // A remembered view may since have gone back to its pool or moved on.
  if (!view || !view->ActiveInHierarchy()) return -1;
  Entity e = TileUtils::EntityOf(view);
  const TilePosition* p = ctx->world->TryGet<TilePosition>(e);
  if (!p) return -1;
  const LevelCreationSystem& b = *levelCreationSystem;
  if (p->X < 0 || p->X >= b.Width || p->Y < 0 || p->Y >= b.Height) return -1;
  int idx = FlatIndex(*p, b.Width);
  return b.TileEntities.InRange(idx) && b.TileEntities[idx] == e ? idx : -1;
}

GameObject* SwapPowerupResolutionSystem::TileAtPointer(bool press) const {
  if (!mainCamera || !levelCreationSystem) return nullptr;
  const LevelCreationSystem& board = *levelCreationSystem;
  const fw::Vec2 world = mainCamera->ScreenToWorld(ctx->pointer.screenPos);
  // The same geometry as chains: a press takes the whole cell, a drag must
  // reach the inner circle of the other tile.
  const int idx = press ? BoardHitTest::CellAt(board, world) : BoardHitTest::InnerCellAt(board, world);
  if (idx < 0 || idx >= static_cast<int>(board.TileGos.size())) return nullptr;
  GameObject* view = board.TileGos[static_cast<size_t>(idx)];
  return view && view->ActiveInHierarchy() && view->GetComponent<Tile>() ? view : nullptr;
}

void SwapPowerupResolutionSystem::Choose(GameObject* view) {
  if (view == tileA) return;
  SetTrigger(tileA, "Idle");
  tileA = view;
  // The chosen tile swells like a chain tile until the swap or a new choice.
  SetTrigger(tileA, "Pressed");
}

bool SwapPowerupResolutionSystem::TrySwap() {
  const int cellA = BoardCell(tileA), cellB = BoardCell(tileB);
  if (cellA < 0 || cellB < 0 || cellA == cellB) return false;
  const int width = levelCreationSystem->Width;
  if (std::abs(cellA % width - cellB % width) >= 2 || std::abs(cellA / width - cellB / width) >= 2) return false;
  Swap(cellA, cellB);
  return true;
}

void SwapPowerupResolutionSystem::ResolvePowerup() {
  if (!IsSelected() || !levelCreationSystem) {
    // Disarmed from the bar: the chosen tile goes back to rest.
    if (tileA) Choose(nullptr);
    isDragging = false;
    return;
  }
  const PointerState& pointer = ctx->pointer;
  if (pointer.pressedThisFrame) {
    isDragging = true;
    // A second tile only counts when this press or its drag reaches it.
    tileB = nullptr;
    GameObject* hit = TileAtPointer(true);
    if (hit && tileA && hit != tileA && BoardCell(tileA) >= 0) {
      // Two taps: the tile chosen by the first, a neighbour by the second.
      tileB = hit;
      if (TrySwap()) return;
      tileB = nullptr;
    }
    if (hit) Choose(hit);
  }
  if (pointer.releasedThisFrame) {
    isDragging = false;
    return;
  }
  if (!isDragging || !tileA) return;
  GameObject* hit = TileAtPointer(false);
  if (hit && hit != tileA) tileB = hit;
  TrySwap();
}

void SwapPowerupResolutionSystem::Swap(int cellA, int cellB) {
  SoundManager::Instance().Play("SwapUse");
  BeginUse();
  GameObject* a = tileA;
  GameObject* b = tileB;
  fw::Vec3 posA = a->transform.position, posB = b->transform.position;
  SpriteRenderer* rA = a->GetComponent<SpriteRenderer>();
  SpriteRenderer* rB = b->GetComponent<SpriteRenderer>();
  int oA = rA ? rA->sortingOrder : 0, oB = rB ? rB->sortingOrder : 0;
  if (rA) rA->sortingOrder = SlidingOrder;
  auto& tweens = fw::tween::Tweens();
  tweens.Move(a, &a->transform.position, posB, SlideTime);
  fw::tween::Handle slideB = tweens.Move(b, &b->transform.position, posA, SlideTime);
  SwapPowerupResolutionSystem* self = this;
  tweens.OnComplete(slideB, [self, rA, rB, oA, oB] {
    if (!StillRunning(self)) return;
    if (rA) rA->sortingOrder = oB;
    if (rB) rB->sortingOrder = oA;
  });

  // The board changes at once; only the views take their time.
  fw::ecs::World& w = *ctx->world;
  LevelCreationSystem& board = *levelCreationSystem;
  Entity eA = board.TileEntities[cellA], eB = board.TileEntities[cellB];
  board.TileEntities[cellA] = eB;
  board.TileEntities[cellB] = eA;
  if (cellA < static_cast<int>(board.TileGos.size()) && cellB < static_cast<int>(board.TileGos.size())) {
    board.TileGos[cellA] = b;
    board.TileGos[cellB] = a;
  }
  std::swap(w.Get<TilePosition>(eA), w.Get<TilePosition>(eB));
  Translation* tA = w.TryGet<Translation>(eA);
  Translation* tB = w.TryGet<Translation>(eB);
  if (tA && tB) std::swap(*tA, *tB);

  OnResolvedPowerup();
  isDragging = false;
  SetTrigger(a, "Idle");
  tileA = nullptr;
  tileB = nullptr;
}

}  // namespace game
