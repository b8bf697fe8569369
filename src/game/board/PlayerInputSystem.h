// Turns the player's pointer into moves: builds the chain while the pointer
// is held, and on release destroys it, queues its boosters, starts knife
// strikes and posts the settle requests. Owns the input lock, the booster
// progress flags, the queue of waiting boosters and the move hint display.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/ecs/entity.h"
#include "engine/scene/game_object.h"
#include "engine/scene/sprite_renderer.h"
#include "game/board/BoardSystem.h"
#include "game/board/ChainCell.h"
#include "game/model/Enums.h"
#include "game/model/IRestartable.h"

namespace fw::scene {
class Animator;
}

namespace game {

class ObjectPool;
class Tile;

class PlayerInputSystem : public BoardSystem, public IRestartable {
 public:
  explicit PlayerInputSystem(GameContext* ctx);
  std::string Name() const override { return "PlayerInputSystem"; }
  fw::ecs::SystemGroup Group() const override { return fw::ecs::SystemGroup::Presentation; }

  void Initialize();
  // The board's lock lives in the level's context; this reads it.
  bool IsInputLocked() const { return ctx && ctx->inputLock.Locked(); }
  bool IsBoosterExploding() const { return isBoosterExploding; }
  void SetBoosterExploding(bool v) { isBoosterExploding = v; }
  bool IsBoosterChainResolving() const { return isBoosterChainResolving; }
  void SetBoosterChainResolving(bool v) { isBoosterChainResolving = v; }
  void OnGameRestarted() override;

  int GetX(fw::scene::GameObject* tile);
  int GetY(fw::scene::GameObject* tile);
  bool IsNeighbour(fw::scene::GameObject* tile);
  bool IsNeighbour(fw::ecs::Entity a, fw::ecs::Entity b);
  void CreateSelectSegment(fw::Vec3 start, ColorTileType color);
  void CreateLineSegment(fw::Vec3 start, fw::Vec3 end, ColorTileType color);
  void CreatePathHighlight(fw::ecs::Entity selectEntity, ColorTileType color);
  void RemoveDarkFruits();
  void DestroySelectionLine();
  void DestroySelectionEffect();

  // Booster preview, patterns and knife strikes.
  BoosterType GetBoosterType();
  void CreateBoosterDirection();
  void RemoveBoosterLines();
  std::vector<int> GetIndexResolveBooster(fw::ecs::Entity entity, BoosterType boosterType);
  // Starts a small or large strike around the chain's last cell; false
  // (nothing started, no flag set) when its tile has no cell, so the
  // release can close the move itself.
  bool StartKnifeStrike(const ChainCell& last, const std::vector<int>& tilesDontDestroy, bool large);
  void AddTileToDestroyIfValid(int x, int y, std::vector<int>& tiles, const std::vector<int>& tilesRemove, int width,
                               int height);
  void OnResolvedPowerup();

  // Move hint.
  void DisplaySuggetion(const std::vector<int>& indexList);
  void DestroySuggetion();

  std::vector<fw::ecs::Entity> PendingBoosterTiles;
  // The chain, in selection order, checked against the board every frame.
  std::vector<ChainCell> selectedTiles;
  int selectedType = 0;
  bool isDraggingInput = false;
  bool isBoosterExploding = false;
  bool isBoosterChainResolving = false;
  bool isSuggestShowing = false;
  MoveDirection lastMoveDirection = MoveDirection::Horizontal;
  fw::Vec3 lastSegmentPos;
  std::vector<fw::scene::GameObject*> lineSegments;
  std::vector<fw::scene::GameObject*> selectSegments;
  std::vector<fw::scene::Animator*> suggestionAnim;
  std::vector<fw::scene::SpriteRenderer*> darkTiles;
  ObjectPool* linePool = nullptr;
  ObjectPool* selectPool = nullptr;
  Tile* lastBooster = nullptr;

  // Animation trigger names of chain tiles.
  static inline const std::string Pressed = "Pressed";
  static inline const std::string Idle = "Idle";

  // Set by the tutorial while it shows its hand: called when a press on a
  // tile ends the tutorial.
  std::function<void()> destroyTutorial;
  // While a tutorial's hand shows its chain, only that chain is played; a
  // press does not end it then (null hooks: no tutorial).
  std::function<bool()> tutorialShowing;
  std::function<bool(const std::vector<int>& cells)> tutorialAccepts;
  std::function<void()> tutorialRelight;

 protected:
  void OnUpdate() override;

 private:
  // The tile view in the cell under the pointer (see BoardHitTest).
  fw::scene::GameObject* TileUnderPointer(bool press) const;
  // The view now showing a chain cell's tile, or null once it shows another.
  fw::scene::GameObject* ViewOf(const ChainCell& c) const;
  ChainCell CellOf(fw::scene::GameObject* view) const;
  // Drops the chain from its first cell whose tile has changed (fallen,
  // cut, replaced) and ends it when that is the first cell.
  void CheckChain();
  void DropChainFrom(size_t first);
  void Press();
  void Drag();
  void Release();
  void ReturnChainFeedback();
  static void PlaySelectionSound(size_t chainLength);
};

}  // namespace game
