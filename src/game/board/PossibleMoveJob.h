// The search for a playable group on a settled board: three or more fruit
// of one colour connected through the eight neighbours. A find becomes the
// move hint; no find asks for a reshuffle.
#pragma once
#include <vector>

#include "engine/ecs/command_buffer.h"
#include "engine/ecs/entity_array.h"
#include "engine/ecs/world.h"

namespace game {

class GameState;
struct GameContext;

struct PossibleMoveJob {
  fw::ecs::CommandBuffer* Ecb = nullptr;        // receives the reshuffle request
  const fw::ecs::EntityArray* Tiles = nullptr;  // the board
  int Width = 0;
  int Height = 0;
  fw::ecs::World* World = nullptr;  // component lookups by entity
  GameState* State = nullptr;       // the level's flags, hint and reshuffle count

  void Execute();
  // Size of the same-colour group around startIdx; possibleMove receives
  // its cells in discovery order, startIdx first.
  int CheckTile(int startIdx, std::vector<int>& possibleMove);
};

}  // namespace game
