// Knife strikes: a chain of 7 or more cuts the cells around its last tile
// (a chain of 10 or more also the ring two cells out) a moment after the
// release, except cells its own boosters will clear. Boosters in the area
// go off instead of being cut. The board stays shut until the strike lands.
#pragma once
#include <string>
#include <vector>

#include "game/board/BoardSystem.h"
#include "game/board/ChainCell.h"

namespace game {

class KnifeStrikeSystem : public BoardSystem {
 public:
  explicit KnifeStrikeSystem(GameContext* ctx) : BoardSystem(ctx) {}
  std::string Name() const override { return "KnifeStrikeSystem"; }
  fw::ecs::SystemGroup Group() const override { return fw::ecs::SystemGroup::Presentation; }

  // Starts a small or large strike around the chain's last cell; false
  // (nothing started, no flag set) when its tile has no cell, so the
  // release can close the move itself.
  bool StartKnifeStrike(const ChainCell& last, const std::vector<int>& tilesDontDestroy, bool large);
  void AddTileToDestroyIfValid(int x, int y, std::vector<int>& tiles, const std::vector<int>& tilesRemove, int width,
                               int height);
  // After the strike: the settle requests that count the move.
  void OnStruck();

 protected:
  void OnUpdate() override {}
};

}  // namespace game
