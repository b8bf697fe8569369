// A goal while a level is played: what is still missing of it.
#pragma once
#include "game/model/IRestartable.h"
#include "game/model/LevelGoalData.h"

namespace game {

class LevelGoal : public IRestartable {
 public:
  explicit LevelGoal(const LevelGoalData& data) : data(data), amount(data.Amount) {}

  bool IsCompleted() const { return amount == 0; }
  const LevelGoalData& Data() const { return data; }
  GoalType Type() const { return data.Type; }
  int Amount() const { return amount; }

  // Collected items come in as a negative diff; the amount never drops below 0.
  void UpdateAmount(int diff);
  void OnComplete() { amount = 0; }
  void OnGameRestarted() override { amount = 0; }

 private:
  LevelGoalData data;
  int amount;
};

}  // namespace game
