// The board vocabulary. The numbers are stored in level files and in the
// player's saved settings, so they must never change.
#pragma once
#include <cstdint>
#include <string_view>

namespace game {

// What a level cell starts with.
enum class TileType : int32_t {
  Color = 0,
  RandomColor = 1,
  Blocker = 2,
  Collectible = 3,
  Hole = 4,
  Empty = 5,
  Random = 6,
  HoleImage = 7,
};

// The six fruit colours.
enum class ColorTileType : int32_t { Color1 = 0, Color2 = 1, Color3 = 2, Color4 = 3, Color5 = 4, Color6 = 5 };

// A position in the level's shuffled colour list.
enum class RandomColorTileType : int32_t {
  RandomColor1 = 0,
  RandomColor2 = 1,
  RandomColor3 = 2,
  RandomColor4 = 3,
  RandomColor5 = 4,
  RandomColor6 = 5,
};

// The cover of a cell.
enum class SlotType : int32_t {
  Normal = 0,
  Ice = 1,
  Jelly = 2,
  Ice2 = 3,
  Jelly2 = 4,
  Ice3 = 5,
  Jelly3 = 6,
  Vines = 7,
  Cage = 8,
  Ice_Vines = 9,
  Ice_Cage = 10,
  Ice_Vines2 = 11,
  Ice_Cage2 = 12,
  Ice_Vines3 = 13,
  Ice_Cage3 = 14,
  Ice_Jelly = 15,
  Ice_Jelly2 = 16,
  Ice_Jelly3 = 17,
};

// Block is the fixed mark of caged and jelly-covered fruit; it has no view.
enum class BlockerType : int32_t {
  Block = 0,
  Stone = 1,
  Wood = 2,
  Stone2 = 3,
  Wood2 = 4,
  Stone3 = 5,
  Wood3 = 6,
  Jam = 7,
};

enum class CollectibleType : int32_t { Cake = 0, Cupcake = 1, Donut = 2 };

// Normal means no booster.
enum class BoosterType : int32_t {
  Horizontal = 0,
  Vertical = 1,
  DiagonalLeft = 2,
  DiagonalRight = 3,
  Cross = 4,
  Star = 5,
  Normal = 6,
};

// Direction of a chain's last step.
enum class MoveDirection : int32_t { Horizontal = 0, Vertical = 1, DiagonalLeft = 2, DiagonalRight = 3 };

// The covering bound to a fruit tile.
enum class VinesCageType : int32_t { None = 0, Vines = 1, Cage = 2, Jelly = 3 };

enum class GoalType : int32_t {
  CollectTiles = 0,
  CollectRandomTiles = 1,
  CollectSlots = 2,
  CollectBlockers = 3,
  CollectCollectibles = 4,
  CollectScores = 5,
};

// Coin only appears in reward lists; NONE is "nothing selected" and is
// never an index into a per-powerup table.
enum class PowerupType : int32_t { Crusher = 0, Bomb = 1, Swap = 2, ColorBomb = 3, Coin = 4, NONE = 99 };

// Corner of a cell, used when tracing the board outline.
enum class TilePointDirection : int32_t { TopLeft = 0, TopRight = 1, BotLeft = 2, BotRight = 3 };

// Names for logs and messages; the empty string for a number with no name.
std::string_view ToString(TileType v);
std::string_view ToString(ColorTileType v);
std::string_view ToString(RandomColorTileType v);
std::string_view ToString(SlotType v);
std::string_view ToString(BlockerType v);
std::string_view ToString(CollectibleType v);
std::string_view ToString(BoosterType v);
std::string_view ToString(MoveDirection v);
std::string_view ToString(VinesCageType v);
std::string_view ToString(GoalType v);
std::string_view ToString(PowerupType v);
std::string_view ToString(TilePointDirection v);

// Whether a number read from a file names a value of E.
template <class E>
bool IsDefined(E v) {
  return !ToString(v).empty();
}

template <class E>
constexpr int32_t ToInt(E v) {
  return static_cast<int32_t>(v);
}

}  // namespace game
