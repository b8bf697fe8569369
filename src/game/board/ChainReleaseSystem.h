// The release of a chain of three or more: the whole start of a move. Takes
// the board's lock until the end of the move, destroys the plain tiles,
// marks the first booster to go off and queues the others, starts a knife
// strike for a long chain and posts the settle requests.
#pragma once
#include <string>
#include <vector>

#include "game/board/BoardSystem.h"
#include "game/board/ChainCell.h"
#include "game/model/Enums.h"

namespace game {

class ChainReleaseSystem : public BoardSystem {
 public:
  explicit ChainReleaseSystem(GameContext* ctx) : BoardSystem(ctx) {}
  std::string Name() const override { return "ChainReleaseSystem"; }
  fw::ecs::SystemGroup Group() const override { return fw::ecs::SystemGroup::Presentation; }

  // `lastStep` is the direction of the chain's last step (its booster's).
  void Release(const std::vector<ChainCell>& chain, MoveDirection lastStep);
  // The cells a booster will clear when it goes off (kept from the knife).
  std::vector<int> GetIndexResolveBooster(fw::ecs::Entity entity, BoosterType boosterType);

 protected:
  void OnUpdate() override {}
};

}  // namespace game
