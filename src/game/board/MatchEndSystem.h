// Disposes of the end-of-move events once the possible-move check and the
// reshuffle have seen them, so each lives for exactly one pass of them.
#pragma once
#include "game/board/BoardSystem.h"

namespace game {

class MatchEndSystem : public BoardSystem {
 public:
  explicit MatchEndSystem(GameContext* ctx);
  std::string Name() const override { return "MatchEndSystem"; }
  std::vector<std::string> UpdateAfter() const override { return {"SwapAllTileSystem"}; }

 protected:
  void OnUpdate() override;

 private:
  fw::ecs::QueryDesc query;
};

}  // namespace game
