// Atlas and picture pages decoded away from the renderer's thread, so a
// window can paint its background while the art decodes:
//
//   auto pending = std::async(std::launch::async, [=] {
//     return std::vector{fw::render::DecodeAtlasPage(art + "/atlas@1x.json", true)};
//   });
//   ...open the window, paint, set up...
//   for (auto& p : pending.get()) renderer->AddDecoded(std::move(p));
//
// Pages come out premultiplied, ready to upload.
#pragma once
#include <string>

#include "engine/render/atlas.h"
#include "engine/render/image.h"

namespace fw::render {

struct DecodedPage {
  std::string name;  // for errors: the file it came from
  Atlas atlas;
  Image page;       // premultiplied; empty when decoded without pixels
  bool ok = false;  // false: the reason is logged
};

// An atlas JSON and its page (same path, ".png"). `withPixels` false reads
// the sprite table only (back ends that draw nothing).
DecodedPage DecodeAtlasPage(const std::string& jsonPath, bool withPixels);
// A picture kept outside the atlas as one sprite `name` of density `scale`.
DecodedPage DecodeSpritePage(const std::string& name, const std::string& pngPath, float scale, bool withPixels);

}  // namespace fw::render
