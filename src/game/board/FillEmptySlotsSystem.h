// Drops new random fruit into the cells gravity left empty, stacked above
// the board so they fall in, and asks for one more settle when it placed
// any (new tiles can open slides under obstacles).
#pragma once
#include "game/board/BoardSystem.h"
#include "game/model/Requests.h"

namespace game {

class TilePools;

class FillEmptySlotsSystem : public BoardSystem {
 public:
  explicit FillEmptySlotsSystem(GameContext* ctx);
  std::string Name() const override { return "FillEmptySlotsSystem"; }
  std::vector<std::string> UpdateAfter() const override { return {"GravitySystem"}; }

  void Initialize();
  // True when at least one new tile was placed.
  bool CreateNewTilesInEmptySlots(const FillEmptySlotsData& data);

  TilePools* tilePools = nullptr;

 protected:
  void OnUpdate() override;

 private:
  fw::ecs::QueryDesc query;
};

}  // namespace game
