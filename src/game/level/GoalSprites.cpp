/*
 * Turns a goal into the name of its sprite by looking it up in the tile sprite list.
 */
#include "game/level/GoalSprites.h"

#include "game/board/BoardTemplates.h"
#include "game/board/TilePools.h"

namespace game {

std::string GoalSpriteName(const LevelGoalData& goal, const std::vector<ColorTileType>& colors) {
  // Built on the first call and shared by later ones.
  static const TileSpriteList sprites = BoardTemplates::MakeSpriteList();
  switch (goal.Type) {
    case GoalType::CollectTiles:
      return sprites.GetColorTileSpr(goal.ColorTileType);
    case GoalType::CollectRandomTiles: {
      // A negative value wraps to a huge index, so the one bound check below covers both ends.
      const auto i = static_cast<size_t>(goal.RandomColorTileType);
      return i < colors.size() ? sprites.GetColorTileSpr(colors[i]) : "";
    }
    case GoalType::CollectSlots:
      return sprites.GetSlotSpr(goal.SlotType);
    case GoalType::CollectBlockers:
      return sprites.GetBlockerSpr(goal.BlockerType);
    case GoalType::CollectCollectibles:
      return sprites.GetCollectibleTileSpr(goal.CollectibleType);
    default:
      return "";
  }
}

}  // namespace game
