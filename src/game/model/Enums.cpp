/*
 * Gives the board's enumerations their text form, one ToString overload per type, all built from
 * the same macro so that the text is exactly the enumerator's spelling. The result is a view of a
 * string literal, so it stays valid for the whole run and costs no allocation. An empty result is
 * the sign of an unnamed number, and IsDefined in the header rests on that, so a missing case here
 * also makes a valid value look undefined.
 */
#include "game/model/Enums.h"

namespace game {

// One case per value, so a value added to an enumeration without a name here
// shows up as unnamed in logs and as unknown when read from a file.
#define FW_NAME(E, v) \
  case E::v:          \
    return #v;

std::string_view ToString(TileType v) {
  switch (v) {
    FW_NAME(TileType, Color)
    FW_NAME(TileType, RandomColor)
    FW_NAME(TileType, Blocker)
    FW_NAME(TileType, Collectible)
    FW_NAME(TileType, Hole)
    FW_NAME(TileType, Empty)
    FW_NAME(TileType, Random)
    FW_NAME(TileType, HoleImage)
  }
  // Reached for numbers outside the list. The enumerations have int32_t as their fixed underlying
  // type, so holding such a number is well defined and simply matches no case.
  return {};
}

std::string_view ToString(ColorTileType v) {
  switch (v) {
    FW_NAME(ColorTileType, Color1)
    FW_NAME(ColorTileType, Color2)
    FW_NAME(ColorTileType, Color3)
    FW_NAME(ColorTileType, Color4)
    FW_NAME(ColorTileType, Color5)
    FW_NAME(ColorTileType, Color6)
  }
  return {};
}

// These name places in the shuffled colour list, so RandomColor1 does not imply Color1.
std::string_view ToString(RandomColorTileType v) {
  switch (v) {
    FW_NAME(RandomColorTileType, RandomColor1)
    FW_NAME(RandomColorTileType, RandomColor2)
    FW_NAME(RandomColorTileType, RandomColor3)
    FW_NAME(RandomColorTileType, RandomColor4)
    FW_NAME(RandomColorTileType, RandomColor5)
    FW_NAME(RandomColorTileType, RandomColor6)
  }
  return {};
}

// Numbers do not follow the strength of a cover: Ice, Ice2 and Ice3 are 1, 3 and 5, with the
// jellies in between.
std::string_view ToString(SlotType v) {
  switch (v) {
    FW_NAME(SlotType, Normal)
    FW_NAME(SlotType, Ice)
    FW_NAME(SlotType, Jelly)
    FW_NAME(SlotType, Ice2)
    FW_NAME(SlotType, Jelly2)
    FW_NAME(SlotType, Ice3)
    FW_NAME(SlotType, Jelly3)
    FW_NAME(SlotType, Vines)
    FW_NAME(SlotType, Cage)
    FW_NAME(SlotType, Ice_Vines)
    FW_NAME(SlotType, Ice_Cage)
    FW_NAME(SlotType, Ice_Vines2)
    FW_NAME(SlotType, Ice_Cage2)
    FW_NAME(SlotType, Ice_Vines3)
    FW_NAME(SlotType, Ice_Cage3)
    FW_NAME(SlotType, Ice_Jelly)
    FW_NAME(SlotType, Ice_Jelly2)
    FW_NAME(SlotType, Ice_Jelly3)
  }
  return {};
}

std::string_view ToString(BlockerType v) {
  switch (v) {
    FW_NAME(BlockerType, Block)
    FW_NAME(BlockerType, Stone)
    FW_NAME(BlockerType, Wood)
    FW_NAME(BlockerType, Stone2)
    FW_NAME(BlockerType, Wood2)
    FW_NAME(BlockerType, Stone3)
    FW_NAME(BlockerType, Wood3)
    FW_NAME(BlockerType, Jam)
  }
  return {};
}

std::string_view ToString(CollectibleType v) {
  switch (v) {
    FW_NAME(CollectibleType, Cake)
    FW_NAME(CollectibleType, Cupcake)
    FW_NAME(CollectibleType, Donut)
  }
  return {};
}

// Normal yields a name although it stands for no booster, so a non-empty result does not prove
// that a booster is present.
std::string_view ToString(BoosterType v) {
  switch (v) {
    FW_NAME(BoosterType, Horizontal)
    FW_NAME(BoosterType, Vertical)
    FW_NAME(BoosterType, DiagonalLeft)
    FW_NAME(BoosterType, DiagonalRight)
    FW_NAME(BoosterType, Cross)
    FW_NAME(BoosterType, Star)
    FW_NAME(BoosterType, Normal)
  }
  return {};
}

std::string_view ToString(MoveDirection v) {
  switch (v) {
    FW_NAME(MoveDirection, Horizontal)
    FW_NAME(MoveDirection, Vertical)
    FW_NAME(MoveDirection, DiagonalLeft)
    FW_NAME(MoveDirection, DiagonalRight)
  }
  return {};
}

// Vines, Cage and Jelly are also SlotType names under other numbers (Cage is 2 here, 8 there), so
// the text alone does not tell which type it came from.
std::string_view ToString(VinesCageType v) {
  switch (v) {
    FW_NAME(VinesCageType, None)
    FW_NAME(VinesCageType, Vines)
    FW_NAME(VinesCageType, Cage)
    FW_NAME(VinesCageType, Jelly)
  }
  return {};
}

std::string_view ToString(GoalType v) {
  switch (v) {
    FW_NAME(GoalType, CollectTiles)
    FW_NAME(GoalType, CollectRandomTiles)
    FW_NAME(GoalType, CollectSlots)
    FW_NAME(GoalType, CollectBlockers)
    FW_NAME(GoalType, CollectCollectibles)
    FW_NAME(GoalType, CollectScores)
  }
  return {};
}

// NONE has a name, so IsDefined accepts 99 while 5 to 98 come back empty. Code that needs a real
// choice must rule out NONE itself.
std::string_view ToString(PowerupType v) {
  switch (v) {
    FW_NAME(PowerupType, Crusher)
    FW_NAME(PowerupType, Bomb)
    FW_NAME(PowerupType, Swap)
    FW_NAME(PowerupType, ColorBomb)
    FW_NAME(PowerupType, Coin)
    FW_NAME(PowerupType, NONE)
  }
  return {};
}

std::string_view ToString(TilePointDirection v) {
  switch (v) {
    FW_NAME(TilePointDirection, TopLeft)
    FW_NAME(TilePointDirection, TopRight)
    FW_NAME(TilePointDirection, BotLeft)
    FW_NAME(TilePointDirection, BotRight)
  }
  return {};
}

#undef FW_NAME

}  // namespace game
