// The settle scan over the board array: every empty cell takes the nearest
// tile that can fall into it, straight from above or slid in from a
// neighbouring column when a fixed obstacle caps its own. Runs to completion
// inside the gravity system's update.
#pragma once
#include <utility>

#include "engine/ecs/command_buffer.h"
#include "engine/ecs/entity_array.h"
#include "engine/ecs/world.h"

namespace game {

struct ApplyGravityJob {
  fw::ecs::CommandBuffer* Ecb = nullptr;  // receives the GravityTag of every moved entity
  fw::ecs::EntityArray* Tiles = nullptr;  // the board, changed in place
  fw::ecs::World* World = nullptr;        // component lookups by entity
  int Width = 0;
  int Height = 0;
  float SpriteWidth = 1;
  float SpriteHeight = 1;

  void Execute() { ResortTiles(); }
  // Passes over the board until one moves nothing.
  void ResortTiles();
  // x: the cell whose entity should fall into (posX, posY), or -1;
  // y: the step count used to choose between two side candidates.
  std::pair<int, int> FindTileForEmptySlot(int posX, int posY, int currentLength);

  bool IsHole(fw::ecs::Entity e) const;
  // Stone, jam and the Block mark stay put; wood falls like a tile.
  bool IsFixed(fw::ecs::Entity e) const;

 private:
  bool MoveOnce();
  void MoveEntity(int from, int posX, int posY);
  std::pair<int, int> SideSearch(int posX, int posY, int capRow, int count);
};

}  // namespace game
