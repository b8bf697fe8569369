// Reshuffles a board without a possible move: a short notice, then the
// fruit exchange cells at random and the search runs again. Gives up after
// GameplayConstants::GameOverSwapCount reshuffles.
#pragma once
#include <vector>

#include "engine/base/math.h"
#include "engine/ecs/entity_array.h"
#include "engine/scene/game_object.h"
#include "game/board/BoardSystem.h"

namespace game {

class IGameScreen;

class SwapAllTileSystem : public BoardSystem {
 public:
  explicit SwapAllTileSystem(GameContext* ctx);
  std::string Name() const override { return "SwapAllTileSystem"; }
  std::vector<std::string> UpdateAfter() const override { return {"PossibleMoveSystem"}; }
  std::vector<std::string> UpdateBefore() const override { return {"MatchEndSystem"}; }

  // Exchanges the cells of every fruit at random, free fruit among free and
  // held (caged, jelly-covered) among held; holes and blockers stay.
  void Swap();
  void SwapEntity(fw::ecs::EntityArray& tileEntities, int fromIdx, int toIdx);
  void MoveAnimation(fw::scene::GameObject* tileGo, fw::Vec3 endPos);
  void SwapViews(std::vector<fw::scene::GameObject*>& views, int fromIdx, int toIdx);
  // Exchanges the fruit of these cells at random (the cells in board order).
  void ShuffleAmong(const std::vector<int>& ordered);

 protected:
  void OnUpdate() override;

 private:
  IGameScreen* GameScreen() const { return ctx ? ctx->screen : nullptr; }

  fw::ecs::QueryDesc query;
};

}  // namespace game
