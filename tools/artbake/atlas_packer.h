// Packs rendered sprites into one atlas page and writes the page and its
// JSON description.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "sprites.h"

namespace art {

struct PlacedSprite {
  std::string name;
  int x = 0, y = 0, w = 0, h = 0;  // @1x pixels, excluding the padding
  V2 pivot;
};

struct PackedLayout {
  int width = 0, height = 0;  // @1x page size
  std::vector<PlacedSprite> sprites;
};

struct Image {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;  // straight alpha, rows top first
};

// Places every sprite with `padding` free pixels on each side, on the
// smallest power-of-two page that holds them all (width >= height), cut
// off below the lowest sprite. An empty layout means they do not fit in
// 4096 x 4096.
PackedLayout PackSprites(const std::vector<SpriteDef>& sprites, int padding);

// Renders every sprite at `scale` and lays the page out as `layout` scaled
// up; the padding around each sprite repeats its edge pixels so filtering
// never samples a neighbour.
Image BuildPage(const std::vector<SpriteDef>& sprites, const PackedLayout& layout, int scale, int padding);

// Gives fully transparent pixels the colour of the nearest painted ones so
// bilinear filtering of straight alpha shows no dark fringe.
void BleedColour(Image& img, int passes);

Image Render(const SpriteDef& sprite, int scale);

// `onDemand`: the file name of a further atlas the game loads when drawn
// (written as the "onDemand" field; none when empty).
std::string AtlasJson(const PackedLayout& layout, int scale, const std::string& onDemand = "");
bool WritePng(const std::string& path, const Image& img);
// A page the game loads (it premultiplies): fully transparent texels black.
bool WriteGamePng(const std::string& path, const Image& img);

}  // namespace art
