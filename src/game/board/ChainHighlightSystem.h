// What the player sees while drawing a chain: markers on chain tiles (the
// move hint's markers too), line segments between them, and the dimming
// of fruits the chain cannot reach. Draws nothing itself; the chain input,
// the move hint and the tutorial call it.
#pragma once
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/game_object.h"
#include "engine/scene/sprite_renderer.h"
#include "game/board/BoardSystem.h"
#include "game/model/Enums.h"

namespace game {

class ObjectPool;

class ChainHighlightSystem : public BoardSystem {
 public:
  explicit ChainHighlightSystem(GameContext* ctx);
  std::string Name() const override { return "ChainHighlightSystem"; }
  fw::ecs::SystemGroup Group() const override { return fw::ecs::SystemGroup::Presentation; }

  // Takes the line and marker pools of the level's effects.
  void Initialize();

  void CreateSelectSegment(fw::Vec3 start, ColorTileType color);
  void CreateLineSegment(fw::Vec3 start, fw::Vec3 end, ColorTileType color);
  // Dims the board but for the fruits of `color` reachable from the tile.
  void CreatePathHighlight(fw::ecs::Entity selectEntity, ColorTileType color);
  void RemoveDarkFruits();
  void DestroySelectionLine();
  void DestroySelectionEffect();
  // Gives every line segment and marker back to its pool.
  void ReturnChainFeedback();
  // The last segment and marker of a chain that lost its last cell; the
  // marker only while there are more markers than `cellsLeft`.
  void DropLastSegment();
  void DropLastMarker(size_t cellsLeft);

  fw::Vec3 lastSegmentPos;
  std::vector<fw::scene::GameObject*> lineSegments;
  std::vector<fw::scene::GameObject*> selectSegments;
  std::vector<fw::scene::SpriteRenderer*> darkTiles;
  ObjectPool* linePool = nullptr;
  ObjectPool* selectPool = nullptr;

 protected:
  void OnUpdate() override {}
};

}  // namespace game
