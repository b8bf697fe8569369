// Makes boosters go off one at a time, on request and only on a quiet
// board: clears the booster's lines, hits every cell on them and hands the
// chain reaction on when a line crosses another booster. Between two
// boosters the board settles, so a chain reaction plays in waves.
#pragma once
#include <vector>

#include "engine/ecs/entity.h"
#include "game/board/BoardSystem.h"
#include "game/model/Components.h"

namespace game {

class ObjectPool;
class ParticlePools;

class BoosterResolutionSystem : public BoardSystem {
 public:
  explicit BoosterResolutionSystem(GameContext* ctx);
  std::string Name() const override { return "BoosterResolutionSystem"; }
  std::vector<std::string> UpdateAfter() const override { return {"BoosterCreationSystem"}; }

  void Initialize();
  void ResolveBooster(fw::ecs::Entity entity, BoosterData boosterData);
  void ResolveHorizontalBooster(fw::ecs::Entity entity);
  void ResolveVerticalBooster(fw::ecs::Entity entity);
  void ResolveDiagonalLeftBooster(fw::ecs::Entity entity);
  void ResolveDiagonalRightBooster(fw::ecs::Entity entity);
  void ResolveCrossBooster(fw::ecs::Entity entity);
  void ResolveStarBooster(fw::ecs::Entity entity);

  // Boosters that went off during the current move. One of them is never
  // picked or queued again, so a chain reaction always ends.
  bool HasFired(fw::ecs::Entity e) const;
  void ForgetFiredBoosters() { firedBoosters.clear(); }
  // A booster of this move is between its start and its gravity request,
  // or its hit has picked the next link, which is not due yet.
  bool WaveUnderWay() const { return chainingBoosters || !selectedBooster.IsNull(); }

  ParticlePools* particlePools = nullptr;
  std::vector<int> indexes;
  bool chainingBoosters = false;
  fw::ecs::Entity selectedBooster;
  ObjectPool* boosterPool = nullptr;
  float gravityAccTime = 0;

 protected:
  void OnUpdate() override;

 private:
  void ResolveLine(fw::ecs::Entity entity, BoosterType line);
  void Hit(fw::ecs::Entity fired, std::vector<int> cells);
  // Nothing settles, falls or waits for its end of move: a booster may go off.
  bool BoardAtRest(fw::ecs::World& world);

  fw::ecs::QueryDesc resolveBoostersQuery;
  fw::ecs::QueryDesc pendingBoosterQuery;
  fw::ecs::QueryDesc gravityQuery;  // with the fill query: the board is settling
  fw::ecs::QueryDesc fillQuery;
  fw::ecs::QueryDesc fallingQuery;
  std::vector<fw::ecs::Entity> firedBoosters;
};

}  // namespace game
