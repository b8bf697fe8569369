/*
 * Loads a page and its sprite table into one DecodedPage, with no renderer involved. `ok` is set
 * last, so an early return hands back a result that AddDecoded refuses.
 */
#include "engine/render/page_decode.h"

#include "engine/base/log.h"

namespace fw::render {

DecodedPage DecodeAtlasPage(const std::string& jsonPath, bool withPixels) {
  DecodedPage d;
  d.name = jsonPath;
  auto atlas = LoadAtlasFile(jsonPath);
  if (!atlas) return d;
  d.atlas = std::move(*atlas);
  if (withPixels) {
    std::string pagePath = jsonPath;
    if (pagePath.size() > 5 && pagePath.ends_with(".json")) pagePath.resize(pagePath.size() - 5);
    pagePath += ".png";
    if (!LoadImageFile(pagePath, d.page)) {
      log::Error(jsonPath + ": page " + pagePath + " cannot be loaded");
      return d;
    }
    Premultiply(d.page);
  }
  d.ok = true;
  return d;
}

DecodedPage DecodeSpritePage(const std::string& name, const std::string& pngPath, float scale, bool withPixels) {
  DecodedPage d;
  d.name = pngPath;
  // Sizes are divided by the scale later, so zero, negative or NaN becomes 1.
  d.atlas.scale = scale > 0 ? scale : 1;
  if (withPixels) {
    if (!LoadImageFile(pngPath, d.page)) return d;
    d.atlas.width = d.page.width;
    d.atlas.height = d.page.height;
    Premultiply(d.page);
  } else if (!ReadImageSize(pngPath, d.atlas.width, d.atlas.height)) {
    return d;
  }
  // The one sprite covers the whole page, with its pivot in the middle.
  d.atlas.sprites.push_back({name, 0, 0, d.atlas.width, d.atlas.height, {0.5f, 0.5f}});
  d.ok = true;
  return d;
}

}  // namespace fw::render
