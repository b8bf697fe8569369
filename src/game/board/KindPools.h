// Pools of views by kind: one per fruit colour, slot, blocker and
// collectible kind. The board's pieces and their effects are each one such
// set (TilePools, ParticlePools) with a few pools of their own beside it.
#pragma once
#include <map>
#include <vector>

#include "engine/scene/game_object.h"
#include "game/board/ObjectPool.h"
#include "game/model/Enums.h"

namespace game {

template <class T>
struct OjectPoolItem {
  T type{};
  ObjectPool* pool = nullptr;
};
using ColorTilePool = OjectPoolItem<ColorTileType>;
using SlotPool = OjectPoolItem<SlotType>;
using BlockerPool = OjectPoolItem<BlockerType>;
using CollectiblePool = OjectPoolItem<CollectibleType>;

class KindPools {
 public:
  // `suffix` names the set in errors: "no blocker effect pool for ...".
  explicit KindPools(const char* suffix) : suffix_(suffix) {}

  void BuildMaps();  // first entry of a kind listed twice wins
  // Warms every pool of the four kinds.
  void InitializeKinds();
  // A view of that kind; throws when the kind has no pool. A slot kind
  // without a pool gives null (most slots show nothing of their own).
  fw::scene::GameObject* TakeColor(ColorTileType type);
  fw::scene::GameObject* TakeSlot(SlotType type);
  fw::scene::GameObject* TakeBlocker(BlockerType type);
  fw::scene::GameObject* TakeCollectible(CollectibleType type);
  // Adds each pool of the four kinds once.
  void CollectKinds(std::vector<ObjectPool*>& out) const;

  std::vector<ColorTilePool> _colorTilePools;
  std::vector<SlotPool> _slotPools;
  std::vector<BlockerPool> _blockerPools;
  std::vector<CollectiblePool> _collectiblePools;
  std::map<ColorTileType, ObjectPool*> _dicColorTilePools;
  std::map<SlotType, ObjectPool*> _dicSlotTilePools;
  std::map<BlockerType, ObjectPool*> _dicBlockerPools;
  std::map<CollectibleType, ObjectPool*> _dicCollectiblePools;

 protected:
  // Adds a pool not yet in `out`.
  static void CollectOne(ObjectPool* pool, std::vector<ObjectPool*>& out);

 private:
  const char* suffix_;
};

}  // namespace game
