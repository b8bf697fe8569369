// The swap: press a tile and drag onto one of its eight neighbours, or tap
// a tile and then a neighbour; the two change places at once while their
// views slide over 0.3 s. Nothing is destroyed. Releasing before a
// neighbour is reached leaves it armed with the first tile chosen.
#pragma once
#include "game/powerups/PowerupResolutionSystem.h"

namespace game {

class SwapPowerupResolutionSystem : public PowerupResolutionSystem {
 public:
  static constexpr float SlideTime = 0.3f;
  // Drawing order of the sliding tile that is dragged, so it passes over the other.
  static constexpr int SlidingOrder = 10;

  explicit SwapPowerupResolutionSystem(GameContext* ctx);
  std::string Name() const override { return "SwapPowerupResolutionSystem"; }
  void ResolvePowerup() override;

  bool isDragging = false;
  fw::scene::GameObject* tileA = nullptr;
  fw::scene::GameObject* tileB = nullptr;

 protected:
  PowerupType Type() const override { return PowerupType::Swap; }

 private:
  // The cell of a view that is still on the board, or -1.
  int BoardCell(fw::scene::GameObject* view) const;
  void Swap(int cellA, int cellB);
  // The tile view in the cell under the pointer (see BoardHitTest).
  fw::scene::GameObject* TileAtPointer(bool press) const;
  // Makes `view` the first tile (shown swollen); null forgets it.
  void Choose(fw::scene::GameObject* view);
  // Swaps tileA and tileB when both are on the board and neighbours.
  bool TrySwap();
};

}  // namespace game
