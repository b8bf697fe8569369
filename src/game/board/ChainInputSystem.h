// Turns the player's pointer into a chain: a press starts it on a fruit,
// each drag step appends a touching fruit of its colour or steps back, and
// the release hands it to the chain's release. Owns the chain, checked
// against the board every frame; the other chain systems read it from here.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "game/board/BoardSystem.h"
#include "game/board/ChainCell.h"
#include "game/model/Enums.h"
#include "game/model/IRestartable.h"

namespace game {

class ChainInputSystem : public BoardSystem, public IRestartable {
 public:
  explicit ChainInputSystem(GameContext* ctx);
  std::string Name() const override { return "ChainInputSystem"; }
  fw::ecs::SystemGroup Group() const override { return fw::ecs::SystemGroup::Presentation; }

  void Initialize();
  // The board's lock lives in the level's context; this reads it.
  bool IsInputLocked() const { return ctx && ctx->inputLock.Locked(); }
  void OnGameRestarted() override;

  int GetX(fw::scene::GameObject* tile);
  int GetY(fw::scene::GameObject* tile);
  bool IsNeighbour(fw::scene::GameObject* tile);
  bool IsNeighbour(fw::ecs::Entity a, fw::ecs::Entity b);
  // The view now showing a chain cell's tile, or null once it shows another.
  fw::scene::GameObject* ViewOf(const ChainCell& c) const;

  // The chain, in selection order, checked against the board every frame.
  std::vector<ChainCell> selectedTiles;
  int selectedType = 0;
  bool isDraggingInput = false;
  MoveDirection lastMoveDirection = MoveDirection::Horizontal;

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
  ChainCell CellOf(fw::scene::GameObject* view) const;
  // Drops the chain from its first cell whose tile has changed (fallen,
  // cut, replaced) and ends it when that is the first cell.
  void CheckChain();
  void DropChainFrom(size_t first);
  // Leaves every chain tile idle and forgets the chain with all it shows.
  void EndChain();
  void Press();
  void Drag();
  void Release();
  static void PlaySelectionSound(size_t chainLength);
};

}  // namespace game
