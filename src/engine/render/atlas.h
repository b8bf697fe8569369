// Sprite atlas description, as written by the art baker next to its page:
//
//   { "scale": 1, "size": [W, H],
//     "sprites": { "<name>": { "x": 0, "y": 0, "w": 64, "h": 64, "pivot": [0.5, 0.5] } } }
//
// Rects are in page pixels with the origin at the top-left. "pivot" is
// normalised within the rect, x from the left and y from the top, so
// [0.5, 0.5] is the centre and [0.5, 1] the bottom middle; it defaults to
// the centre. "scale" is the page's density (1 for @1x, 2 for @2x) and
// defaults to 1. The page image is the same path with ".png".
//
// An optional "onDemand": "<file>.json" names a further atlas in the same
// folder (sprites a scene may not show): its sprites are known at once,
// its page is loaded when one of them is first drawn and may be let go
// again (Renderer::ReleaseIdlePages). That atlas's own "onDemand" is not
// followed.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace fw::render {

struct AtlasSprite {
  std::string name;
  int x = 0, y = 0, w = 0, h = 0;
  Vec2 pivot{0.5f, 0.5f};
};

struct Atlas {
  float scale = 1;
  int width = 0, height = 0;
  std::vector<AtlasSprite> sprites;
  std::string onDemand;  // a file name in the same folder, or empty
};

// Parses atlas JSON. A broken document, a missing "size" or "sprites"
// fails the whole atlas; a broken sprite entry is skipped. Every problem is
// logged as an error naming `fileName` and the field.
std::optional<Atlas> ParseAtlas(const std::string& json, const std::string& fileName);
std::optional<Atlas> LoadAtlasFile(const std::string& jsonPath);

// "dir/atlas@2x.json" when density >= 1.5 and that file exists, else
// "dir/atlas@1x.json".
std::string AtlasPathForDensity(const std::string& dir, float pixelDensity);
// "<base>@2x.png" (scale 2) when density >= 1.5 and that file exists, else
// "<base>@1x.png" (scale 1): for pictures kept outside the atlas.
std::string ImagePathForDensity(const std::string& base, float pixelDensity, float& scale);

}  // namespace fw::render
