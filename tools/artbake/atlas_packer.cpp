/*
 * Turns sprite definitions into an atlas page and the JSON that describes it. PackSprites places
 * padded rectangles in unscaled units; BuildPage then draws the sprites at a chosen scale and
 * copies them to those places, and AtlasJson writes the same places multiplied by the same scale.
 * Page and JSON must therefore get the same layout and scale, and BuildPage the padding used for
 * packing. PNG files are written by stb with zlib doing the compression.
 */
#include "atlas_packer.h"

#include <algorithm>
#include <cstdio>
#include <map>

#define STB_RECT_PACK_IMPLEMENTATION
#include <zlib.h>
#include "stb_rect_pack.h"

#include <cstdlib>

namespace {
// zlib's deflate at its best packs the pages a fifth smaller than the PNG
// writer's own: the art is most of the install.
unsigned char* ZlibCompress(unsigned char* data, int length, int* outLength, int) {
  // stb calls this in place of its own compressor and releases the result with free, hence malloc
  // below. The unnamed last parameter is stb's quality setting, which the fixed zlib settings
  // replace.
  z_stream z{};
  // 15 is zlib's largest window and 9 its highest memory level. Positive window bits also give the
  // zlib header and checksum that PNG data needs.
  if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15, 9, Z_DEFAULT_STRATEGY) != Z_OK) return nullptr;
  // The bound covers the worst case for these settings, so a single deflate call with Z_FINISH has
  // room to complete.
  const uLong bound = deflateBound(&z, static_cast<uLong>(length));
  auto* out = static_cast<unsigned char*>(std::malloc(bound));
  z.next_in = data;
  z.avail_in = static_cast<uInt>(length);
  z.next_out = out;
  z.avail_out = static_cast<uInt>(bound);
  const int rc = deflate(&z, Z_FINISH);
  *outLength = static_cast<int>(z.total_out);
  deflateEnd(&z);
  // Returning null makes stb's PNG writer report failure, which reaches the caller as false from
  // WritePng.
  if (rc != Z_STREAM_END) {
    std::free(out);
    return nullptr;
  }
  return out;
}
}  // namespace

// Has to be defined before the stb implementation is included, since that is where the macro is
// read.
#define STBIW_ZLIB_COMPRESS ZlibCompress
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include "stb_image_write.h"

namespace art {

// Tries pages from small to large, 128x64, 128x128, 256x128 and so on up to 4096x4096, and keeps
// the first that holds every sprite.
PackedLayout PackSprites(const std::vector<SpriteDef>& sprites, int padding) {
  for (int side = 128; side <= 4096; side *= 2) {
    for (int h : {side / 2, side}) {
      int w = side;
      std::vector<stbrp_rect> rects(sprites.size());
      for (size_t i = 0; i < sprites.size(); ++i) {
        rects[i].id = static_cast<int>(i);
        rects[i].w = sprites[i].w + 2 * padding;
        rects[i].h = sprites[i].h + 2 * padding;
      }
      // With at least as many nodes as the page is wide, stb_rect_pack does not have to round
      // widths and can use the full page.
      std::vector<stbrp_node> nodes(w);
      stbrp_context ctx;
      stbrp_init_target(&ctx, w, h, nodes.data(), static_cast<int>(nodes.size()));
      // The result is zero unless every rectangle found a place; a partial packing is thrown away
      // and the next size starts afresh.
      if (!stbrp_pack_rects(&ctx, rects.data(), static_cast<int>(rects.size()))) continue;
      // The page ends below its lowest sprite (padding included, rows in
      // fours): the texture the game holds is only as tall as the art.
      int used = 0;
      for (const auto& r : rects) used = std::max(used, r.y + r.h);
      // Rounds up to a multiple of four, so 61 used rows become 64, but never beyond the height
      // that was tried.
      PackedLayout layout{w, std::min(h, (used + 3) / 4 * 4), {}};
      for (const auto& r : rects) {
        // The id leads back to the sprite. The stored position skips the padding, so it names the
        // sprite's own corner.
        const SpriteDef& s = sprites[r.id];
        layout.sprites.push_back({s.name, r.x + padding, r.y + padding, s.w, s.h, s.pivot});
      }
      return layout;
    }
  }
  // Not even the largest page was enough: the caller gets a layout without sprites.
  return {};
}

Image Render(const SpriteDef& sprite, int scale) {
  Canvas c(sprite.w * scale, sprite.h * scale, static_cast<float>(scale));
  sprite.draw(c);
  Image img{c.Width(), c.Height(), c.ToRGBA8()};
  // The reach is multiplied by the scale, so the colour spreads four sprite units at any
  // resolution.
  BleedColour(img, 4 * scale);
  return img;
}

// Gives transparent pixels the colour of nearby visible ones, because filtering may blend them in
// at a sprite's edge. Alpha is left alone. Colour spreads one pixel per pass, and whatever is
// still unreached takes the mean visible colour.
void BleedColour(Image& img, int passes) {
  const int w = img.w, h = img.h;
  std::vector<uint8_t> known(static_cast<size_t>(w) * h);
  // Summed before anything spreads, so the mean counts only pixels that were visible from the
  // start.
  long sum[3] = {0, 0, 0}, count = 0;
  for (int i = 0; i < w * h; ++i) {
    known[i] = img.rgba[i * 4 + 3] > 0;
    if (known[i]) {
      for (int k = 0; k < 3; ++k) sum[k] += img.rgba[i * 4 + k];
      ++count;
    }
  }
  for (int pass = 0; pass < passes; ++pass) {
    // Pixels filled in this pass become sources only after it. Otherwise colour would run along
    // the scan direction within a single pass.
    std::vector<int> grown;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        int i = y * w + x;
        if (known[i]) continue;
        int acc[3] = {0, 0, 0}, n = 0;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= w || ny >= h || !known[ny * w + nx]) continue;
            for (int k = 0; k < 3; ++k) acc[k] += img.rgba[(ny * w + nx) * 4 + k];
            ++n;
          }
        if (n == 0) continue;
        // The integer mean of the known neighbours: 10, 20 and 31 give 20.
        for (int k = 0; k < 3; ++k) img.rgba[i * 4 + k] = static_cast<uint8_t>(acc[k] / n);
        grown.push_back(i);
      }
    if (grown.empty()) break;
    for (int i : grown) known[i] = 1;
  }
  // A wholly transparent image has no mean colour, and the division below would be by zero.
  if (count == 0) return;
  for (int i = 0; i < w * h; ++i)
    if (!known[i])
      for (int k = 0; k < 3; ++k) img.rgba[i * 4 + k] = static_cast<uint8_t>(sum[k] / count);
}

Image BuildPage(const std::vector<SpriteDef>& sprites, const PackedLayout& layout, int scale, int padding) {
  Image page{layout.width * scale, layout.height * scale, {}};
  page.rgba.assign(static_cast<size_t>(page.w) * page.h * 4, 0);
  std::map<std::string, const SpriteDef*> byName;
  // Placements are matched to definitions by name, so names must be unique; `at` below throws for
  // a name that has no definition.
  for (const auto& s : sprites) byName[s.name] = &s;
  const int pad = padding * scale;
  for (const auto& placed : layout.sprites) {
    Image img = Render(*byName.at(placed.name), scale);
    const int ox = placed.x * scale, oy = placed.y * scale;
    // Every destination pixel of the padded rect takes the nearest sprite pixel.
    for (int y = -pad; y < img.h + pad; ++y)
      for (int x = -pad; x < img.w + pad; ++x) {
        // Clamping repeats the border outwards: x = -3 reads column 0. Filtering near an edge then
        // meets the sprite's own colour, not its neighbour's.
        int sx = std::clamp(x, 0, img.w - 1), sy = std::clamp(y, 0, img.h - 1);
        int tx = ox + x, ty = oy + y;
        if (tx < 0 || ty < 0 || tx >= page.w || ty >= page.h) continue;
        std::copy_n(&img.rgba[(static_cast<size_t>(sy) * img.w + sx) * 4], 4,
                    &page.rgba[(static_cast<size_t>(ty) * page.w + tx) * 4]);
      }
  }
  return page;
}

std::string AtlasJson(const PackedLayout& layout, int scale, const std::string& onDemand) {
  // Sorting by name keeps the order of entries independent of where the packer put them.
  std::map<std::string, const PlacedSprite*> sorted;
  for (const auto& s : layout.sprites) sorted[s.name] = &s;
  auto num = [](float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return std::string(buf);
  };
  std::string out = "{ \"scale\": " + std::to_string(scale) + ", \"size\": [" + std::to_string(layout.width * scale) +
                    ", " + std::to_string(layout.height * scale) + "],\n";
  if (!onDemand.empty()) out += "  \"onDemand\": \"" + onDemand + "\",\n";
  out += "  \"sprites\": {\n";
  bool first = true;
  for (const auto& [name, s] : sorted) {
    if (!first) out += ",\n";
    first = false;
    // Position and size are scaled to page pixels, while the pivot is written unchanged.
    out += "    \"" + name + "\": { \"x\": " + std::to_string(s->x * scale) +
           ", \"y\": " + std::to_string(s->y * scale) + ", \"w\": " + std::to_string(s->w * scale) +
           ", \"h\": " + std::to_string(s->h * scale) + ", \"pivot\": [" + num(s->pivot.x) + ", " + num(s->pivot.y) +
           "] }";
  }
  out += "\n  }\n}\n";
  return out;
}

bool WritePng(const std::string& path, const Image& img) {
  return stbi_write_png(path.c_str(), img.w, img.h, 4, img.rgba.data(), img.w * 4) != 0;
}

bool WriteGamePng(const std::string& path, const Image& img) {
  // The game premultiplies, so a texel with no alpha is black whatever its
  // colour: written as such it packs better and looks the same.
  Image out = img;
  // Works on the copy, so the caller's image keeps its bled colours. Only an alpha of exactly zero
  // is blackened; the faintest visible texel keeps its colour.
  for (size_t i = 0; i + 3 < out.rgba.size(); i += 4)
    if (out.rgba[i + 3] == 0) out.rgba[i] = out.rgba[i + 1] = out.rgba[i + 2] = 0;
  return WritePng(path, out);
}

}  // namespace art
