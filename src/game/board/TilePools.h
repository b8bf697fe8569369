// The scene's pools of board pieces, by kind, and the level's shuffled
// colour list that maps random colours to fruit pools.
#pragma once
#include <map>
#include <vector>

#include "engine/scene/component.h"
#include "game/board/BorderTerrain.h"
#include "game/board/KindPools.h"
#include "game/board/ObjectPool.h"
#include "game/model/Enums.h"

namespace game {

class LevelData;

class TilePools : public fw::scene::ComponentT<TilePools>, public KindPools {
 public:
  TilePools() : KindPools("") {}
  void OnEnable() override { BuildMaps(); }
  // Level start: warms the pools (cold: views are made as the board asks)
  // and fixes this level's colour order.
  void Initialize(LevelData& levelData, bool warm = true);
  // The colour order kept in the player's settings (the one the next level
  // start uses when it fits the level), and setting it, for replays.
  static bool StoredColorOrder(std::vector<ColorTileType>& out);
  static void StoreColorOrder(const std::vector<ColorTileType>& colors);

  fw::scene::GameObject* GetColorTile(ColorTileType type) { return TakeColor(type); }
  fw::scene::GameObject* GetRandomColorTile();
  fw::scene::GameObject* GetRandomColorTile(RandomColorTileType type);
  fw::scene::GameObject* GetSlot(SlotType type) { return TakeSlot(type); }  // null when no pool
  fw::scene::GameObject* GetBlocker(BlockerType type) { return TakeBlocker(type); }
  fw::scene::GameObject* GetCollectible(CollectibleType type) { return TakeCollectible(type); }
  const fw::scene::GameObject* GetVineUI() const { return vinesUI; }
  const fw::scene::GameObject* GetCageUI() const { return cageUI; }
  const fw::scene::GameObject* GetJellyUI() const { return jellyUI; }
  fw::scene::GameObject* GetLightBackgroundTile() { return lightBackgroundTilePool->GetObject(); }
  fw::scene::GameObject* GetDarkBackgroundTile() { return darkBackgroundTilePool->GetObject(); }
  fw::scene::GameObject* GetHoleImage() { return holeImageTilePool->GetObject(); }
  // Every pool of this collection, for resets and counts.
  std::vector<ObjectPool*> AllPools() const;

  BorderTerrain* GetBorderTerrain() const { return _borderTerrain; }
  const fw::scene::GameObject* ArrowDown() const { return arrowDown; }
  const std::vector<ObjectPool*>& RandomizedColorTilePools() const { return randomizedColorTilePools; }
  // The level's colours in this attempt's order (the colour of each entry
  // of RandomizedColorTilePools).
  std::vector<ColorTileType> ShuffledColors() const {
    std::vector<ColorTileType> out;
    // Works back from pool to colour by comparing pointers, and the outer loop fixes the order.
    // With entries (A, p1), (B, p2), (C, p3) and shuffled pools {p3, p1}, the result is {C, A}. A
    // pool with no entry adds nothing, so the result can be shorter than the pool list.
    for (ObjectPool* p : randomizedColorTilePools)
      for (const auto& item : _colorTilePools)
        if (item.pool == p) {
          out.push_back(item.type);
          // Stops at the first match, so a pool listed under two colours still gives one colour.
          break;
        }
    return out;
  }

  ObjectPool* lightBackgroundTilePool = nullptr;
  ObjectPool* darkBackgroundTilePool = nullptr;
  ObjectPool* holeImageTilePool = nullptr;
  const fw::scene::GameObject* arrowDown = nullptr;
  BorderTerrain* _borderTerrain = nullptr;
  // The order carries meaning: ShuffledColors reports the colours in this sequence, and gives an
  // empty list while this one is empty.
  std::vector<ObjectPool*> randomizedColorTilePools;
  const fw::scene::GameObject* vinesUI = nullptr;
  const fw::scene::GameObject* cageUI = nullptr;
  const fw::scene::GameObject* jellyUI = nullptr;
};

class ParticlePools : public fw::scene::ComponentT<ParticlePools>, public KindPools {
 public:
  ParticlePools() : KindPools(" effect") {}
  void OnEnable() override { BuildMaps(); }
  void Initialize();

  fw::Color GetColorTile(ColorTileType color) const;
  fw::scene::GameObject* GetColorTileParticles(ColorTileType type) { return TakeColor(type); }
  fw::scene::GameObject* GetSlotParticles(SlotType type) { return TakeSlot(type); }  // null when no pool
  fw::scene::GameObject* GetBlockerParticles(BlockerType type) { return TakeBlocker(type); }
  fw::scene::GameObject* GetCollectibleParticles(CollectibleType type) { return TakeCollectible(type); }
  std::vector<ObjectPool*> AllPools() const;

  ObjectPool* BoosterEffectPool() const { return boosterEffectPool; }
  ObjectPool* SelectionLinePool() const { return selectionLinePool; }
  ObjectPool* SelectionParticlePool() const { return selectionParticlePool; }
  const fw::scene::GameObject* Crusher() const { return crusher; }
  const fw::scene::GameObject* Bomb() const { return bomb; }
  const fw::scene::GameObject* Knife1() const { return knife1; }
  const fw::scene::GameObject* Knife2() const { return knife2; }

  // Fixed at six entries, however many colour pools are listed above.
  fw::Color colors[6];
  ObjectPool* boosterEffectPool = nullptr;
  ObjectPool* selectionLinePool = nullptr;
  ObjectPool* selectionParticlePool = nullptr;
  const fw::scene::GameObject* crusher = nullptr;
  const fw::scene::GameObject* bomb = nullptr;
  const fw::scene::GameObject* knife1 = nullptr;
  const fw::scene::GameObject* knife2 = nullptr;
};

// Sprites of each kind for goal displays.
class TileSpriteList {
 public:
  template <class T>
  struct Entry {
    T type{};
    std::string sprite;
  };
  std::string GetColorTileSpr(ColorTileType t) const;
  std::string GetSlotSpr(SlotType t) const;
  std::string GetBlockerSpr(BlockerType t) const;
  std::string GetCollectibleTileSpr(CollectibleType t) const;

  std::vector<Entry<ColorTileType>> colorTileSprs;
  std::vector<Entry<SlotType>> slotSprs;
  std::vector<Entry<BlockerType>> blockerTileSprs;
  std::vector<Entry<CollectibleType>> collectibleTileSprs;
};

}  // namespace game
