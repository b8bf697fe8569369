/*
 * Builds a short English text from a goal's Type and Amount; which colour, slot or blocker is
 * wanted is left out.
 */
#include "game/model/LevelGoalData.h"

namespace game {

std::string LevelGoalData::ToString() const {
  const char* noun = nullptr;
  switch (Type) {
    case GoalType::CollectTiles:
      noun = "tiles";
      break;
    case GoalType::CollectRandomTiles:
      noun = "random tiles";
      break;
    case GoalType::CollectSlots:
      noun = "slots";
      break;
    case GoalType::CollectBlockers:
      noun = "blockers";
      break;
    case GoalType::CollectCollectibles:
      noun = "collectibles";
      break;
    case GoalType::CollectScores:
      noun = "scores";
      break;
  }
  // Still null when Type holds a number that matches no case above.
  if (!noun) return {};
  return "Collect " + std::to_string(Amount) + " " + noun;
}

}  // namespace game
