// Turns the settle into motion once the gravity and refill loop is quiet:
// slides every moved or new tile view to its entity's cell, then closes the
// move in OnGravityCompleted (next booster, jelly spread, verdict, the
// possible-move request, input unlock).
#pragma once
#include <string>

#include "game/board/BoardSystem.h"

namespace game {

class LevelCreationSystem;
struct BoosterWave;
class UpdateRemainingMovesUiSystem;
class IGameScreen;

class AnimateGravitySystem : public BoardSystem {
 public:
  explicit AnimateGravitySystem(GameContext* ctx);
  std::string Name() const override { return "AnimateGravitySystem"; }
  fw::ecs::SystemGroup Group() const override { return fw::ecs::SystemGroup::Presentation; }

  // The single place where a move is closed. Safe to call from a delayed
  // callback: it only reaches what is still there.
  void OnGravityCompleted();
  // End-of-move calls scheduled after a fall and not yet run: until they
  // have, no booster may go off (its wave would overlap the one settling).
  int PendingCompletions() const { return pendingCompletions; }

  // The trigger fired on a tile view when its fall lands.
  static inline const std::string Falling = "Falling";

 protected:
  void OnUpdate() override;

 private:
  // Fires the next booster of the move when one is left; true when none is
  // and nothing is on its way (the move is over).
  bool NextBoosterOrSettled(fw::ecs::World& world, BoosterWave& wave, bool& fired);
  LevelCreationSystem* LevelCreation();
  UpdateRemainingMovesUiSystem* UpdateMovesSystem();
  IGameScreen* gameScreen() const { return ctx ? ctx->screen : nullptr; }

  fw::ecs::QueryDesc settlingQuery;
  fw::ecs::QueryDesc fillingQuery;
  fw::ecs::QueryDesc fallenQuery;
  fw::ecs::QueryDesc checkGravityQuery;
  LevelCreationSystem* _levelCreationSystem = nullptr;
  UpdateRemainingMovesUiSystem* _updateMovesSystem = nullptr;
  int pendingCompletions = 0;
};

}  // namespace game
