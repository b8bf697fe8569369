// One cell of a chain being drawn: the cell and the tile that was in it
// when the finger passed. Views are pooled and move between cells, so the
// chain keeps neither; a cell whose tile is no longer this one has left the
// chain.
#pragma once
#include "engine/ecs/entity.h"

namespace game {

struct ChainCell {
  int cell = -1;
  fw::ecs::Entity entity;
  friend bool operator==(const ChainCell&, const ChainCell&) = default;
};

}  // namespace game
