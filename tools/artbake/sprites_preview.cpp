// The booster preview on the last fruit of a chain being drawn: the line's
// chevrons in white inside a thick dark rim, so they read on every fruit
// colour (gold chevrons vanish on a lemon, white ones on nothing dark).
#include <cmath>

#include "paint.h"
#include "shapes.h"
#include "sprites.h"
#include "style.h"

namespace art {
namespace {

void PreviewArrows(Canvas& c, float angle) {
  DrawChevrons(
      c, angle,
      {44, 22, 17, 8, 5, 5, RGBA{0.08f, 0.03f, 0.14f, 0.55f}, 4.5f, Hex(0x2a1040), Hex(0xffffff), Hex(0xfff3c0)});
}

}  // namespace

void AddPreviewSprites(std::vector<SpriteDef>& out) {
  out.push_back({"preview_h",
                 100,
                 100,
                 {0.5f, 0.5f},
                 "booster preview: white chevrons in a dark rim, left and right",
                 [](Canvas& c) { PreviewArrows(c, 0); }});
  out.push_back({"preview_v",
                 100,
                 100,
                 {0.5f, 0.5f},
                 "booster preview: white chevrons in a dark rim, up and down",
                 [](Canvas& c) { PreviewArrows(c, kPi / 2); }});
  out.push_back({"preview_dl",
                 100,
                 100,
                 {0.5f, 0.5f},
                 "booster preview: white chevrons in a dark rim, top-left and bottom-right",
                 [](Canvas& c) { PreviewArrows(c, kPi / 4); }});
  out.push_back({"preview_dr",
                 100,
                 100,
                 {0.5f, 0.5f},
                 "booster preview: white chevrons in a dark rim, top-right and bottom-left",
                 [](Canvas& c) { PreviewArrows(c, -kPi / 4); }});
}

}  // namespace art
