#pragma once

namespace game {

// A tile view that wants to know when its fall animation has landed.
class IFallingTile {
 public:
  virtual ~IFallingTile() = default;
  virtual void OnTileFell() = 0;
};

}  // namespace game
