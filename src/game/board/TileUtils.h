// What happens to a cell when something hits it: fruit leave or lose their
// covering, slots lose a layer, blockers lose a strength level, and one
// event per change goes out for the goals and the score. Every destruction
// in the game goes through here. Stateless; failures reach the caller.
#pragma once
#include <vector>

#include "engine/ecs/command_buffer.h"
#include "engine/ecs/entity_array.h"
#include "engine/ecs/world.h"
#include "engine/scene/game_object.h"
#include "game/model/Enums.h"

namespace game {

class ParticlePools;

class TileUtils {
 public:
  using Views = std::vector<fw::scene::GameObject*>;

  static void DestroyTiles(const std::vector<int>& indices, fw::ecs::EntityArray& tiles, Views& gos, Views& slots,
                           ParticlePools* particlePools, int width, int height, bool isBooster);
  // Occupied neighbours (holes included): up, down, left, right, then the
  // four diagonals when asked.
  static std::vector<int> GetNeighbours(int idx, const fw::ecs::EntityArray& tiles, int width, int height,
                                        bool includeDiagonal);
  static void AddBlockersToDestroy(int idx, fw::ecs::World& entityMgr, fw::ecs::Entity tile,
                                   std::vector<int>& blockersToDestroy);
  static void AddNeighbour(int idx, const fw::ecs::EntityArray& tiles, std::vector<int>& neighbours);
  static void DestroyTile(int idx, fw::ecs::EntityArray& tiles, Views& gos, Views& slots, ParticlePools* particlePools,
                          bool destroyCollectibles);
  static void DestroySlot(int idx, fw::scene::GameObject* slotGo, Views& slots, ParticlePools* particlePools);
  static void DestroyBlocker(int idx, fw::ecs::EntityArray& tiles, Views& gos, ParticlePools* particlePools);
  static fw::ecs::Entity ReplaceTile(fw::ecs::World& entityMgr, fw::ecs::Entity tileEntity, fw::scene::GameObject* tile,
                                     fw::scene::GameObject* go);
  static void PlaySlotSoundFx(SlotType type);
  static void PlayBlockerSoundFx(BlockerType type);
  static void AddBoosterToTile(fw::scene::GameObject* go, BoosterType type, fw::ecs::World& entityManager);
  static void AddBoosterToTile(fw::scene::GameObject* go, BoosterType type, fw::ecs::World& entityManager,
                               fw::ecs::CommandBuffer& puc);

  // Small helpers the board systems share.
  // The entity of a view's bridge, or null.
  static fw::ecs::Entity EntityOf(const fw::scene::GameObject* view);
  // The active tile view whose entity is `e`: looked for in the board's
  // views first, then among the tile pools' views; null when none.
  static fw::scene::GameObject* FindView(fw::ecs::Entity e);
  // The view of the entity that is in cell idx now, correcting a stale
  // entry of the view list; null for an empty cell. What a hit destroys.
  static fw::scene::GameObject* CellView(int idx, const fw::ecs::EntityArray& tiles, Views& gos);
  // Gives a pooled view back to its pool; other objects are left alone.
  static void ReturnToPool(fw::scene::GameObject* view);
};

}  // namespace game
