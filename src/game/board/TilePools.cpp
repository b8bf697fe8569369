#include "game/board/TilePools.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/store/prefs.h"
#include "game/model/LevelData.h"
#include "game/model/PrefKeys.h"
#include "game/services/RandomUtils.h"

namespace game {

using fw::scene::GameObject;

namespace {

// Takes a copy, so the caller's order is untouched; it lets two lists be compared by content,
// duplicates included.
std::vector<ColorTileType> Sorted(std::vector<ColorTileType> v) {
  std::sort(v.begin(), v.end());
  return v;
}

// The stored colour order, or nothing when there is none or it cannot be
// read whole.
bool ReadStoredColors(std::vector<ColorTileType>& out) {
  fw::KvStore& prefs = fw::Prefs();
  if (!prefs.HasKey(NumAvailableColorsKey)) return false;
  const int n = prefs.GetInt(NumAvailableColorsKey);
  // The limit keeps a damaged count from starting a long read. A count of 0 passes and gives an
  // empty order.
  if (n < 0 || n > 64) return false;
  out.clear();
  for (int i = 0; i < n; ++i) {
    const std::string key = AvailableColorKey(i);
    if (!prefs.HasKey(key)) return false;
    auto c = static_cast<ColorTileType>(prefs.GetInt(key));
    // Returning false here can leave out partly filled: if the third value is undefined, it holds
    // two colours. The caller must replace the list, as Initialize does.
    if (!IsDefined(c)) return false;
    out.push_back(c);
  }
  return true;
}

void StoreColors(const std::vector<ColorTileType>& colors) {
  fw::KvStore& prefs = fw::Prefs();
  prefs.Batch([&] {
    // The old count must be read before it is overwritten below. Going from 6 colours to 4 deletes
    // the keys for indexes 4 and 5, so no stale colours remain past the new end. The bound of 64
    // matches the largest count ReadStoredColors accepts.
    const int old = prefs.GetInt(NumAvailableColorsKey);
    for (int i = static_cast<int>(colors.size()); i < old && i < 64; ++i) prefs.DeleteKey(AvailableColorKey(i));
    prefs.SetInt(NumAvailableColorsKey, static_cast<int>(colors.size()));
    for (size_t i = 0; i < colors.size(); ++i)
      prefs.SetInt(AvailableColorKey(static_cast<int>(i)), static_cast<int>(colors[i]));
  });
}

}  // namespace

// Tile pools.

bool TilePools::StoredColorOrder(std::vector<ColorTileType>& out) { return ReadStoredColors(out); }
void TilePools::StoreColorOrder(const std::vector<ColorTileType>& colors) { StoreColors(colors); }

void TilePools::Initialize(LevelData& levelData, bool warm) {
  if (warm) {
    InitializeKinds();
    if (lightBackgroundTilePool) lightBackgroundTilePool->Initialize();
    if (darkBackgroundTilePool) darkBackgroundTilePool->Initialize();
  }

  // The start popup stores the order it showed; it is used only when it is
  // an order of this level's colours. Otherwise this level draws its own,
  // from a copy: the description is cached and shared for the whole run.
  // The new order is drawn even when the stored one is used, so the draws
  // that follow (the board's fruit) depend on the seed alone: a seed and a
  // colour order replay a game whatever the profile held.
  std::vector<ColorTileType> drawn = levelData.AvailableColors;
  ListShuffle::Shuffle(drawn);
  std::vector<ColorTileType> order;
  if (!ReadStoredColors(order) || Sorted(order) != Sorted(levelData.AvailableColors)) {
    if (fw::Prefs().HasKey(NumAvailableColorsKey))
      fw::log::Warning("TilePools: the stored colour list does not fit level " + levelData.Name +
                       "; drawing a new order");
    order = drawn;
    StoreColors(order);
  }

  randomizedColorTilePools.clear();
  for (ColorTileType c : order) {
    auto it = _dicColorTilePools.find(c);
    if (it == _dicColorTilePools.end() || !it->second) {
      fw::log::Error("TilePools: level " + levelData.Name + ": AvailableColors: no fruit pool for " +
                     std::string(ToString(c)));
      continue;
    }
    randomizedColorTilePools.push_back(it->second);
  }
}

GameObject* TilePools::GetRandomColorTile() {
  if (randomizedColorTilePools.empty()) throw std::runtime_error("the level has no colours to draw from");
  const int n = static_cast<int>(randomizedColorTilePools.size());
  // The upper bound has to be exclusive, as the result is used directly as an index. Each colour
  // in the order has one entry here.
  return randomizedColorTilePools[static_cast<size_t>(fw::Random().Range(0, n))]->GetObject();
}

GameObject* TilePools::GetRandomColorTile(RandomColorTileType type) {
  if (randomizedColorTilePools.empty()) throw std::runtime_error("the level has no colours to draw from");
  const int n = static_cast<int>(randomizedColorTilePools.size());
  // No draw happens here: the type's value picks a fixed place in the shuffled order, so one type
  // gives the same colour until Initialize rebuilds the list. The second modulo keeps negative
  // values in range: with n = 4, 5 gives 1 and -1 gives 3.
  const int i = ((static_cast<int>(type) % n) + n) % n;
  return randomizedColorTilePools[static_cast<size_t>(i)]->GetObject();
}

std::vector<ObjectPool*> TilePools::AllPools() const {
  std::vector<ObjectPool*> out;
  CollectKinds(out);
  CollectOne(lightBackgroundTilePool, out);
  CollectOne(darkBackgroundTilePool, out);
  CollectOne(holeImageTilePool, out);
  return out;
}

// Effect pools.

void ParticlePools::Initialize() {
  InitializeKinds();
  if (selectionLinePool) selectionLinePool->Initialize();
  if (selectionParticlePool) selectionParticlePool->Initialize();
}

fw::Color ParticlePools::GetColorTile(ColorTileType color) const {
  const int i = static_cast<int>(color);
  // The colour's numeric value is the index into colors, so the tints must be kept in the order of
  // the enum values 0 to 5.
  if (i < 0 || i >= 6) throw std::out_of_range("no tint for colour " + std::to_string(i));
  return colors[i];
}

std::vector<ObjectPool*> ParticlePools::AllPools() const {
  std::vector<ObjectPool*> out;
  CollectKinds(out);
  CollectOne(boosterEffectPool, out);
  CollectOne(selectionLinePool, out);
  CollectOne(selectionParticlePool, out);
  return out;
}

// Sprite catalogue.

namespace {
// Scans the list in order, so the first entry for a type wins, as in BuildMap. An entry with an
// empty sprite name still counts as found.
template <class T>
std::string FirstSprite(const std::vector<TileSpriteList::Entry<T>>& list, T type, const char* what) {
  for (const auto& e : list)
    if (e.type == type) return e.sprite;
  throw std::out_of_range(std::string("no ") + what + " sprite for " + std::string(ToString(type)) + " (" +
                          std::to_string(static_cast<int>(type)) + ")");
}
}  // namespace

std::string TileSpriteList::GetColorTileSpr(ColorTileType t) const { return FirstSprite(colorTileSprs, t, "fruit"); }
std::string TileSpriteList::GetSlotSpr(SlotType t) const { return FirstSprite(slotSprs, t, "slot"); }
std::string TileSpriteList::GetBlockerSpr(BlockerType t) const { return FirstSprite(blockerTileSprs, t, "blocker"); }
std::string TileSpriteList::GetCollectibleTileSpr(CollectibleType t) const {
  return FirstSprite(collectibleTileSprs, t, "collectible");
}

}  // namespace game
