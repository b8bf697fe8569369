// Requests one board system posts for another, each on an entity of its own
// that the consumer destroys. Note the field orders: gravity takes
// (size, index, direction), the refill (index, size, direction).
#pragma once
#include "game/model/Enums.h"

namespace game {

struct ApplyGravityData {
  int32_t MatchSize = 0;
  int32_t MatchIndex = 0;
  MoveDirection MatchDirection = MoveDirection::Horizontal;
};

struct FillEmptySlotsData {
  int32_t MatchIndex = 0;
  int32_t MatchSize = 0;
  MoveDirection MatchDirection = MoveDirection::Horizontal;
};

// Run the end-of-move step once every fall has finished.
struct CheckGravityTag {};

// Fire the next queued booster.
struct ResolveBoostersData {};

// Look for a possible move on the settled board.
struct CheckPossibleMoveTag {};

}  // namespace game
