/*
 * Builds the atlas list by letting each group append its sprites in turn; backgrounds are not
 * added here.
 */
#include "sprites.h"

namespace art {

std::vector<SpriteDef> AllSprites() {
  std::vector<SpriteDef> out;
  AddFruitSprites(out);
  AddBoardSprites(out);
  AddObstacleSprites(out);
  AddItemSprites(out);
  AddUiSprites(out);
  AddMetaSprites(out);
  AddHomeSprites(out);
  AddPreviewSprites(out);
  AddPopupSprites(out);
  AddShopSprites(out);
  return out;
}

}  // namespace art
