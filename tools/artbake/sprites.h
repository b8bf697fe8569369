// The sprite catalogue: every atlas sprite is a name, a size and the code
// that draws it.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "canvas.h"

namespace art {

struct SpriteDef {
  std::string name;
  int w = 100, h = 100;  // @1x pixels; @2x is twice both
  V2 pivot{0.5f, 0.5f};
  std::string about;  // what it shows, for the art README
  std::function<void(Canvas&)> draw;
};

void AddFruitSprites(std::vector<SpriteDef>& out);
void AddBoardSprites(std::vector<SpriteDef>& out);
void AddObstacleSprites(std::vector<SpriteDef>& out);
void AddItemSprites(std::vector<SpriteDef>& out);
void AddUiSprites(std::vector<SpriteDef>& out);
void AddMetaSprites(std::vector<SpriteDef>& out);
void AddHomeSprites(std::vector<SpriteDef>& out);
void AddPreviewSprites(std::vector<SpriteDef>& out);
void AddPopupSprites(std::vector<SpriteDef>& out);
void AddShopSprites(std::vector<SpriteDef>& out);

// Every atlas sprite, in a fixed order.
std::vector<SpriteDef> AllSprites();

// Full-screen pictures kept out of the atlas.
void AddBackgrounds(std::vector<SpriteDef>& out);

}  // namespace art
