// The world position of a tile entity and its local-to-world matrix, which
// level creation adds next to TilePosition.
#pragma once

namespace game {

struct Translation {
  float x = 0, y = 0, z = 0;
};

// Column-major 4x4; level creation adds it zeroed.
struct LocalToWorld {
  float m[16] = {};
};

}  // namespace game
