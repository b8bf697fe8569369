// Adds the score of destroyed fruit, once per frame, and tells the score
// goals. Leaves the events for the tile goal tracker that runs after it.
#pragma once
#include "game/board/BoardSystem.h"
#include "game/model/IRestartable.h"

namespace game {

class UpdateScoreSystem : public BoardSystem, public IRestartable {
 public:
  explicit UpdateScoreSystem(GameContext* ctx);
  std::string Name() const override { return "UpdateScoreSystem"; }
  void Initialize();
  void OnGameRestarted() override;
  int score = 0;

 protected:
  void OnUpdate() override;
};

}  // namespace game
