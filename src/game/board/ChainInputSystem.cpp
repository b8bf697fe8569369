/*
 * Runs the chain through one pass per update: the stored cells are checked against the board
 * first, then a held drag extends the chain or steps it back, and last a press or a release is
 * handled. `selectedTiles` is the state they all share; each entry pairs a cell index with the
 * entity selected there, so a tile that has moved or gone is noticed. Press fills the list only
 * when it is empty, Drag builds on its last cell, and Release hands it to ChainReleaseSystem
 * before EndChain clears it. The highlight and the booster preview are updated along with the
 * list, and the chain works without them if either system is absent.
 */
#include "game/board/ChainInputSystem.h"

#include <algorithm>
#include <cstdlib>
#include <exception>

#include "engine/base/log.h"
#include "engine/scene/animator.h"
#include "engine/scene/entity_bridge.h"
#include "engine/tween/tween.h"
#include "game/board/BoardHitTest.h"
#include "game/board/BoosterPreviewSystem.h"
#include "game/board/ChainHighlightSystem.h"
#include "game/board/ChainReleaseSystem.h"
#include "game/board/LevelCreationSystem.h"
#include "game/board/MoveHintSystem.h"
#include "game/board/TileUtils.h"
#include "game/board/UpdateRemainingMovesUiSystem.h"
#include "game/board/Views.h"
#include "game/model/Components.h"
#include "game/model/GameState.h"
#include "game/model/Grid.h"
#include "game/services/SoundManager.h"

namespace game {

using fw::ecs::Entity;
using fw::scene::Animator;
using fw::scene::GameObject;

namespace {
// Takes a null view, which ViewOf gives for a cell whose tile has changed, so callers can pass
// that result straight in.
void Trigger(GameObject* view, const std::string& trigger) {
  if (!view) return;
  if (auto* anim = view->GetComponent<Animator>()) anim->SetTrigger(trigger);
}
}  // namespace

ChainInputSystem::ChainInputSystem(GameContext* ctx) : BoardSystem(ctx) {
  // Input always listens while the level runs; the game screen switches it
  // with the other board systems.
  Enabled = true;
  AlwaysUpdate = true;
  selectedTiles.reserve(8);
}

// Clears the lock and the end-game flag that OnUpdate tests, so neither can keep a newly started
// level from taking input.
void ChainInputSystem::Initialize() {
  try {
    Enabled = true;
    ctx->gameState->IsPlayerWon = false;
    ctx->gameState->IsPlayingEndGameSequence = false;
    ctx->inputLock.Clear();
    isDraggingInput = false;
  } catch (const std::exception& ex) {
    fw::log::Error("ChainInputSystem.Initialize: " + std::string(ex.what()));
  }
}

void ChainInputSystem::OnUpdate() {
  // Before the lock: a strike or a fall while the finger is held must not
  // leave cells in the chain that hold other tiles now.
  if (!selectedTiles.empty()) CheckChain();
  if (ctx->inputLock.Locked()) return;
  if (ctx->gameState->IsPlayingEndGameSequence || ctx->gameState->IsPopup) return;
  // Input stops at zero moves left, but a level without the moves system is not held back by this
  // test.
  if (auto* moves = ctx->System<UpdateRemainingMovesUiSystem>(); moves && moves->numRemainingMoves <= 0) return;
  // The drag comes before the release, so a tile reached in the very frame the finger lifts still
  // joins the chain.
  if (isDraggingInput) Drag();
  const PointerState& pointer = ctx->pointer;
  if (pointer.pressedThisFrame)
    Press();
  else if (pointer.releasedThisFrame)
    Release();
}

GameObject* ChainInputSystem::ViewOf(const ChainCell& c) const {
  auto* level = ctx->System<LevelCreationSystem>();
  // The range test has to precede the cast: CellOf can hand out -1, which would become a huge
  // subscript as size_t.
  if (!level || c.cell < 0 || c.cell >= static_cast<int>(level->TileGos.size())) return nullptr;
  GameObject* view = level->TileGos[static_cast<size_t>(c.cell)];
  return view && TileUtils::EntityOf(view) == c.entity ? view : nullptr;
}

// Works the cell out from the entity's TilePosition, not from where the view is drawn, since a
// view may still be falling. Without a level or a position the cell is -1, for which ViewOf
// returns null.
ChainCell ChainInputSystem::CellOf(GameObject* view) const {
  auto* level = ctx->System<LevelCreationSystem>();
  Entity e = TileUtils::EntityOf(view);
  const TilePosition* pos = ctx->world ? ctx->world->TryGet<TilePosition>(e) : nullptr;
  if (!level || !pos) return {-1, e};
  return {FlatIndex(*pos, level->Width), e};
}

void ChainInputSystem::CheckChain() {
  try {
    auto* level = ctx->System<LevelCreationSystem>();
    fw::ecs::World& world = GetWorld();
    for (size_t i = 0; i < selectedTiles.size(); ++i) {
      const ChainCell& c = selectedTiles[i];
      // The order of the tests matters: the range test guards the subscript, and TileData is asked
      // for only once the entity is known to exist and to stand in its cell.
      bool same = level && level->TileEntities.InRange(c.cell) && level->TileEntities[c.cell] == c.entity &&
                  world.Exists(c.entity);
      const TileData* data = same ? world.TryGet<TileData>(c.entity) : nullptr;
      // The same entity in the same cell is not enough; if its type is no longer the chain's, the
      // chain would mix colours.
      if (data && static_cast<int>(data->Type) == selectedType) continue;
      fw::log::Warning("ChainInputSystem: chain cell " + std::to_string(c.cell) + " changed under the finger; " +
                       (i == 0 ? "the chain ends" : "it and the cells after it leave the chain"));
      DropChainFrom(i);
      // The call above has shortened or emptied `selectedTiles`, so `c` may refer to a removed
      // element and the loop must not go on. The cells before `i` have already passed.
      return;
    }
  } catch (const std::exception& ex) {
    fw::log::Error("ChainInputSystem.CheckChain: " + std::string(ex.what()));
  }
}

// Removes cells from the back down to `first`. With five cells and `first` = 2, cells 4, 3 and 2
// go, cells 0 and 1 stay, and the drag carries on from cell 1.
void ChainInputSystem::DropChainFrom(size_t first) {
  auto* highlight = ctx->System<ChainHighlightSystem>();
  if (first == 0) {
    isDraggingInput = false;
    // EndChain does not lift the dimming, so it is done separately here, as in Release.
    if (highlight) highlight->RemoveDarkFruits();
    EndChain();
    return;
  }
  while (selectedTiles.size() > first) {
    // The tile goes idle before the pop, while its cell can still be looked up; one that has left
    // its cell yields null and is passed over.
    Trigger(ViewOf(selectedTiles.back()), Idle);
    selectedTiles.pop_back();
    if (highlight) {
      highlight->DropLastSegment();
      highlight->DropLastMarker(selectedTiles.size());
    }
  }
  // The next line starts at `lastSegmentPos`, so it has to return to the tile that is last now.
  // `first` is above 0 here, so back() exists.
  if (GameObject* last = ViewOf(selectedTiles.back()); last && highlight)
    highlight->lastSegmentPos = last->transform.position;
  if (auto* preview = ctx->System<BoosterPreviewSystem>()) preview->CreateBoosterDirection();
}

// The tiles go idle before the list is cleared, because ViewOf needs the cells. On an empty chain
// the loop does nothing and the preview and feedback are still taken down, so Release can call
// this after a touch that started no chain.
void ChainInputSystem::EndChain() {
  for (const ChainCell& c : selectedTiles) Trigger(ViewOf(c), Idle);
  selectedTiles.clear();
  if (auto* preview = ctx->System<BoosterPreviewSystem>()) preview->RemoveBoosterLines();
  if (auto* highlight = ctx->System<ChainHighlightSystem>()) highlight->ReturnChainFeedback();
}

GameObject* ChainInputSystem::TileUnderPointer(bool press) const {
  if (!ctx || !ctx->camera) return nullptr;
  auto* board = ctx->System<LevelCreationSystem>();
  if (!board) return nullptr;
  fw::Vec2 world = ctx->camera->ScreenToWorld(ctx->pointer.screenPos);
  // A press may land anywhere in a cell; a drag must reach a cell's inner
  // circle, so a diagonal step takes a deliberate move and a finger passing
  // a corner picks up none of the cells around it.
  const int idx = press ? BoardHitTest::CellAt(*board, world) : BoardHitTest::InnerCellAt(*board, world);
  if (idx < 0 || idx >= static_cast<int>(board->TileGos.size())) return nullptr;
  GameObject* view = board->TileGos[static_cast<size_t>(idx)];
  // Empty cells, inactive views and views without a Tile all count as no hit, so Press and Drag
  // need only a null test.
  return view && view->ActiveInHierarchy() && view->GetComponent<Tile>() ? view : nullptr;
}

void ChainInputSystem::Press() {
  GameObject* view = TileUnderPointer(true);
  if (!view) return;

  // Any touch on a fruit ends a tutorial not shown yet, even one that starts
  // no chain; a shown one waits for its chain.
  if (ctx->gameState->IsTutorial && !(tutorialShowing && tutorialShowing())) {
    ctx->gameState->IsTutorial = false;
    fw::tween::Tweens().Kill(ctx->gameState->TutorialSequence);
    if (destroyTutorial) destroyTutorial();
  }

  Entity e = TileUtils::EntityOf(view);
  // A press while a chain is still held leaves that chain as it is instead of starting a second
  // one.
  if (e.IsNull() || !selectedTiles.empty()) return;
  const TileData* data = GetWorld().TryGet<TileData>(e);
  if (!data) return;

  selectedType = static_cast<int>(data->Type);
  selectedTiles.push_back(CellOf(view));
  isDraggingInput = true;
  auto* highlight = ctx->System<ChainHighlightSystem>();
  // Must be set before the first marker is made below, which is placed at it; the first drag step
  // also starts its line here.
  if (highlight) highlight->lastSegmentPos = view->transform.position;
  Trigger(view, Pressed);

  // ChainHighlightSystem shows the hint's markers too, so the hint comes down before the chain
  // puts up its first one.
  if (auto* hint = ctx->System<MoveHintSystem>()) hint->DestroySuggetion();

  auto color = static_cast<ColorTileType>(selectedType);
  if (highlight) {
    highlight->CreateSelectSegment(highlight->lastSegmentPos, color);
    highlight->CreatePathHighlight(e, color);
  }
  PlaySelectionSound(selectedTiles.size());
}

void ChainInputSystem::Drag() {
  GameObject* view = TileUnderPointer(false);
  if (!view) return;
  Entity e = TileUtils::EntityOf(view);
  const TileData* data = GetWorld().TryGet<TileData>(e);
  // IsNeighbour also accepts the last tile itself, so a finger resting on it gets past this line;
  // it is then found in the chain, is not the tile before the last, and changes nothing.
  if (!data || static_cast<int>(data->Type) != selectedType || !IsNeighbour(view)) return;

  const ChainCell cell = CellOf(view);
  auto* highlight = ctx->System<ChainHighlightSystem>();
  auto inChain = std::find(selectedTiles.begin(), selectedTiles.end(), cell);
  if (inChain != selectedTiles.end()) {
    // Only the tile before the last one steps back; the chain never loops.
    if (selectedTiles.size() >= 2 && cell == selectedTiles[selectedTiles.size() - 2]) {
      // In a chain A, B, C, moving back onto B removes C and leaves B last, while moving onto A
      // has no effect even where A touches C.
      Trigger(ViewOf(selectedTiles.back()), Idle);
      selectedTiles.pop_back();
      if (highlight) {
        highlight->DropLastSegment();
        highlight->DropLastMarker(0);
        highlight->lastSegmentPos = view->transform.position;
      }
    }
  } else {
    Trigger(view, Pressed);
    auto color = static_cast<ColorTileType>(selectedType);
    fw::Vec3 pos = view->transform.position;
    if (highlight) {
      // The line needs the old `lastSegmentPos` as its start, so the position moves on only after
      // the segment is made.
      highlight->CreateLineSegment(highlight->lastSegmentPos, pos, color);
      highlight->CreateSelectSegment(pos, color);
      highlight->lastSegmentPos = pos;
    }
    // Read before the push: afterwards back() would be the new tile itself, and comparing it with
    // itself would always give Vertical.
    GameObject* previous = ViewOf(selectedTiles.back());
    selectedTiles.push_back(cell);
    // From (2,3) a step to (2,4) is Vertical, to (3,3) Horizontal, to (3,4) DiagonalLeft and to
    // (1,4) DiagonalRight. Only the latest step counts; stepping back does not restore the earlier
    // direction.
    int xp = GetX(previous), yp = GetY(previous), xt = GetX(view), yt = GetY(view);
    if (xp == xt)
      lastMoveDirection = MoveDirection::Vertical;
    else if (yp == yt)
      lastMoveDirection = MoveDirection::Horizontal;
    // A step to the right is DiagonalLeft whether it goes up or down.
    else if (xp < xt)
      lastMoveDirection = MoveDirection::DiagonalLeft;
    else
      lastMoveDirection = MoveDirection::DiagonalRight;
    PlaySelectionSound(selectedTiles.size());
  }
  if (auto* preview = ctx->System<BoosterPreviewSystem>()) preview->CreateBoosterDirection();
}

void ChainInputSystem::PlaySelectionSound(size_t chainLength) {
  // The third tile plays FruitSelect_3, and from the eleventh on the sound stays FruitSelect_11.
  size_t n = std::clamp<size_t>(chainLength, 1, 11);
  SoundManager::Instance().Play("FruitSelect_" + std::to_string(n));
}

// Gives 0 for a tile without a position, which looks the same as column 0. IsNeighbour therefore
// reads the positions itself and can answer false.
int ChainInputSystem::GetX(GameObject* tile) {
  try {
    Entity e = TileUtils::EntityOf(tile);
    const TilePosition* p = GetWorld().TryGet<TilePosition>(e);
    return p ? p->X : 0;
  } catch (const std::exception& ex) {
    fw::log::Error("ChainInputSystem.GetX: " + std::string(ex.what()));
    return 0;
  }
}

int ChainInputSystem::GetY(GameObject* tile) {
  try {
    Entity e = TileUtils::EntityOf(tile);
    const TilePosition* p = GetWorld().TryGet<TilePosition>(e);
    return p ? p->Y : 0;
  } catch (const std::exception& ex) {
    fw::log::Error("ChainInputSystem.GetY: " + std::string(ex.what()));
    return 0;
  }
}

bool ChainInputSystem::IsNeighbour(GameObject* tile) {
  try {
    Entity e = TileUtils::EntityOf(tile);
    // Nearness is measured from the last cell of the chain, so an empty chain has no neighbours.
    if (e.IsNull() || selectedTiles.empty()) return false;
    return IsNeighbour(e, selectedTiles.back().entity);
  } catch (const std::exception& ex) {
    fw::log::Error("ChainInputSystem.IsNeighbour: " + std::string(ex.what()));
    return false;
  }
}

bool ChainInputSystem::IsNeighbour(Entity a, Entity b) {
  try {
    if (a.IsNull() || b.IsNull()) return false;
    const TilePosition* pa = GetWorld().TryGet<TilePosition>(a);
    const TilePosition* pb = GetWorld().TryGet<TilePosition>(b);
    if (!pa || !pb) return false;
    // A difference below 2 on both axes takes in the eight cells around and the cell itself: (2,3)
    // touches (3,4) but not (4,3).
    return std::abs(pa->X - pb->X) < 2 && std::abs(pa->Y - pb->Y) < 2;
  } catch (const std::exception& ex) {
    fw::log::Error("ChainInputSystem.IsNeighbour: " + std::string(ex.what()));
    return false;
  }
}

void ChainInputSystem::OnGameRestarted() {
  try {
    isDraggingInput = false;
    ctx->inputLock.Clear();
    auto* highlight = ctx->System<ChainHighlightSystem>();
    if (highlight) highlight->RemoveDarkFruits();
    // Must run before the clear; cells that already hold other tiles give a null view and are
    // skipped.
    for (const ChainCell& c : selectedTiles) Trigger(ViewOf(c), Idle);
    selectedTiles.clear();
    if (auto* hint = ctx->System<MoveHintSystem>()) hint->DestroySuggetion();
    if (highlight) highlight->ReturnChainFeedback();
  } catch (const std::exception& ex) {
    fw::log::Error("ChainInputSystem.OnGameRestarted: " + std::string(ex.what()));
  }
}

void ChainInputSystem::Release() {
  isDraggingInput = false;
  if (auto* highlight = ctx->System<ChainHighlightSystem>()) highlight->RemoveDarkFruits();
  bool tutorialRejects = false;
  if (ctx->gameState->IsTutorial && tutorialShowing && tutorialShowing() && !selectedTiles.empty()) {
    std::vector<int> cells;
    for (const ChainCell& c : selectedTiles) cells.push_back(c.cell);
    // Without a `tutorialAccepts` hook any chain is accepted and ends the tutorial.
    if (tutorialAccepts && !tutorialAccepts(cells)) {
      tutorialRejects = true;
    } else {
      ctx->gameState->IsTutorial = false;
      fw::tween::Tweens().Kill(ctx->gameState->TutorialSequence);
      if (destroyTutorial) destroyTutorial();
    }
  }
  // Also called with an empty or short chain, which the release system ignores by its own length
  // test. The list is passed by reference, so this has to come before EndChain empties it.
  if (!tutorialRejects)
    if (auto* release = ctx->System<ChainReleaseSystem>()) release->Release(selectedTiles, lastMoveDirection);
  // Clean-up happens whatever the chain did.
  EndChain();
  // EndChain gives every marker back, so whatever the tutorial lights up again has to come after
  // it.
  if (tutorialRejects && tutorialRelight) tutorialRelight();
}

}  // namespace game
