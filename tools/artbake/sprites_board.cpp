// Board pieces: background cells, hole, exit arrow, chain and hint markers,
// and the booster marks laid over a fruit.
#include "sprites.h"
#include "style.h"

namespace art {
namespace {

// The tile has half-extents 50 about (50, 50), so it reaches all four canvas sides and leaves no
// margin; just the rounded corners stay empty.
void Cell(Canvas& c, RGBA base, RGBA edge) {
  Sdf tile = RoundRect({50, 50}, {50, 50}, 7);
  // The gradient centre sits up and left at (40, 36), as if lit from there. The top-left corner is
  // about 54 px away, 0.69 of the radius, and still shows the base colour. The bottom-right corner
  // lies beyond 78 and gets the full edge colour.
  c.Fill(tile, Radial({40, 36}, 78, {{0, Tint(base, 0.35f)}, {0.7f, base}, {1, edge}}));
  // Pulled in by 1 because the tile touches the canvas border; on the edge itself part of the line
  // would be cut off.
  c.Stroke(Offset(tile, -1.0f), 1.5f, WithAlpha(Shade(edge, 0.1f), 0.35f));
  Bevel(c, tile, 3, 0.35f, 0.06f);
}

// The pit colours are partly transparent, so whatever lies under the sprite shows through, along
// with the pale shape filled first. That shape is 2 px larger and stays visible as a light rim.
void Hole(Canvas& c) {
  Sdf pit = RoundRect({50, 50}, {43, 43}, 14);
  c.Fill(Offset(pit, 2), RGBA{1, 1, 1, 0.35f});
  c.Fill(pit, Linear({50, 7}, {50, 93}, {{0, Hex(0x2a1f45, 0.75f)}, {1, Hex(0x4a3a6e, 0.6f)}}));
  // The two shadows below are cut from an unbounded shape, so without this clip they would flood
  // the canvas around the pit.
  c.PushClip(pit);
  // Inner shadow under the top rim, so the pit reads as sunk.
  c.Soft(Subtract(Everything(), Move(pit, {0, 7})), 5, Hex(0x120a24, 0.6f));
  // Same trick upwards: the pit moved up by 3 leaves a thin strip along the bottom, y 90 to 93,
  // which catches light.
  c.Soft(Subtract(Everything(), Move(pit, {0, -3})), 2, RGBA{1, 1, 1, 0.12f});
  c.PopClip();
}

// A fat downward arrow with a white rim, pointing out of the board. It sits
// two thirds of a cell below the last cell's centre, so the pivot is high
// and the arrow starts below the cell's edge.
void ArrowDown(Canvas& c) {
  // The offsets below add up: 3.5 rounds the arrow and 5.5 more makes the rim, so the tip at y =
  // 64 ends near 73 and still fits the 80 px canvas.
  std::vector<V2> pts = {{31, 12}, {49, 12}, {49, 36}, {63, 36}, {40, 64}, {17, 36}, {31, 36}};
  Sdf arrow = Offset(Polygon(pts), 3.5f);
  DropShadow(c, Offset(arrow, 5.5f), 0.35f, 3);
  // Painted from largest to smallest. Each layer hides the middle of the one before, leaving a 2
  // px dark line outside a 3.5 px white rim.
  c.Fill(Offset(arrow, 5.5f), Hex(0x1f5e1a));
  c.Fill(Offset(arrow, 3.5f), kWhite);
  c.Fill(arrow, Linear({40, 9}, {40, 68}, {{0, Hex(0xb8f56a)}, {0.5f, Hex(0x5cc43a)}, {1, Hex(0x2e8a22)}}));
  c.PushClip(arrow);
  c.Soft(Rotate(Ellipse({34, 24}, {6, 12}), {34, 24}, Deg(8)), 2.5f, RGBA{1, 1, 1, 0.45f});
  c.PopClip();
}

// The ring has radius 48 on a 120 px canvas, which leaves 12 px outside it for the glow to fade.
// On a 100 px canvas the blur would be cut square.
void HintGlow(Canvas& c) {
  V2 o{60, 60};
  c.Soft(Shell(Circle(o, 48), 12), 9, RGBA{1, 1, 1, 0.95f});
  c.Fill(Shell(Circle(o, 48), 3), RGBA{1, 1, 1, 0.9f});
  c.Soft(Circle(o, 50), 8, RGBA{1, 1, 1, 0.25f});
}

// Kept white and grey-free so that a tint colours it evenly. The blurred band goes under the crisp
// ring, and the faint disc is laid over both.
void SelectRing(Canvas& c) {
  V2 o{50, 50};
  c.Soft(Shell(Circle(o, 44), 8), 4, RGBA{1, 1, 1, 0.45f});
  c.Fill(Shell(Circle(o, 44), 5), kWhite);
  c.Soft(Circle(o, 40), 10, RGBA{1, 1, 1, 0.2f});
}

// The solid bar is 1 px slimmer than the capsule and the glow 2 px fatter, so the glow shows on
// both sides. The glow's radius of 10 fits the 24 px width, with 2 px to spare.
void SelectLine(Canvas& c) {
  Sdf bar = Capsule({12, 12}, {12, 88}, 8);
  c.Soft(Offset(bar, 2), 3, RGBA{1, 1, 1, 0.45f});
  c.Fill(Offset(bar, -1), kWhite);
}

void BoosterBadge(Canvas& c) {
  V2 o{50, 50};
  c.Soft(Shell(Circle(o, 44), 10), 6, Hex(0xfff2a0, 0.7f));
  Sdf ring = Shell(Circle(o, 44), 6);
  // Growing a ring widens it inwards as well as outwards, so this one fill outlines both of its
  // edges.
  c.Fill(Offset(ring, 1.5f), Hex(0x9a5a00));
  c.Fill(ring, Radial({30, 26}, 90, {{0, Hex(0xfffbe0)}, {0.45f, Hex(0xffd23a)}, {1, Hex(0xf08a00)}}));
  for (int i = 0; i < 4; ++i) {
    // The angles are -135, -45, 45 and 135 degrees, so the first spark lands near (19, 19). Placed
    // on the axes, a 7 px spark would reach 50 + 44 + 7 = 101 and leave the canvas.
    V2 p = o + Polar(Deg(-135 + 90 * i), 44);
    Sdf spark = Star(p, 7, 2.2f, 4, Deg(-90), 0.5f);
    c.Soft(Circle(p, 6), 5, RGBA{1, 1, 0.8f, 0.6f});
    c.Fill(spark, kWhite);
  }
}

// Two chevrons on the ends of a line through the cell centre at `angle`.
void LineArrows(Canvas& c, float angle) {
  // The four arrow sprites differ just in angle, so a change to these numbers restyles them
  // together.
  DrawChevrons(
      c, angle,
      {46, 27, 15, 7, 3, 4, RGBA{1, 0.95f, 0.6f, 0.6f}, 2.5f, Hex(0x3a1a00, 0.85f), Hex(0xffd54a), Hex(0xfffbe8)});
}

}  // namespace

// Appends to the list without clearing it. The draw code uses fixed pixel positions, so a size
// changed here needs matching changes in the function it names.
void AddBoardSprites(std::vector<SpriteDef>& out) {
  out.push_back(
      {"cell_light", 100, 100, {0.5f, 0.5f}, "light background cell, soft cream rounded square", [](Canvas& c) {
         Cell(c, Hex(0xfff8ec), Hex(0xf0e2cc));
       }});
  out.push_back({"cell_dark", 100, 100, {0.5f, 0.5f}, "dark background cell, soft lilac rounded square", [](Canvas& c) {
                   Cell(c, Hex(0xeadff5), Hex(0xd8c8ea));
                 }});
  out.push_back({"hole", 100, 100, {0.5f, 0.5f}, "sunken dark pit shown in a hole-image cell", Hole});
  out.push_back({"arrow_down",
                 80,
                 80,
                 {0.5f, 0.1f},
                 "green down arrow under a column where collectibles leave; pivot near its top",
                 ArrowDown});
  out.push_back(
      {"hint_glow", 120, 120, {0.5f, 0.5f}, "white soft glow ring around a hinted fruit (tint it)", HintGlow});
  out.push_back({"select_ring",
                 100,
                 100,
                 {0.5f, 0.5f},
                 "white ring marking a chained fruit (tint with the fruit colour)",
                 SelectRing});
  // The pivot is the bottom middle, (12, 100), while the solid bar ends at y = 95, so the bar
  // starts 5 px away from the point it is placed on.
  out.push_back({"select_line",
                 24,
                 100,
                 {0.5f, 1.0f},
                 "white rounded bar joining chained fruits; pivot at its start, grows upwards",
                 SelectLine});
  out.push_back({"booster_badge",
                 100,
                 100,
                 {0.5f, 0.5f},
                 "glowing gold ring with sparkles marking a booster fruit",
                 BoosterBadge});
  out.push_back({"arrow_h",
                 100,
                 100,
                 {0.5f, 0.5f},
                 "gold chevrons at the left and right cell edges (horizontal line)",
                 [](Canvas& c) { LineArrows(c, 0); }});
  out.push_back({"arrow_v",
                 100,
                 100,
                 {0.5f, 0.5f},
                 "gold chevrons at the top and bottom cell edges (vertical line)",
                 [](Canvas& c) { LineArrows(c, kPi / 2); }});
  // y grows downwards, so a positive angle of 45 degrees runs from top left to bottom right.
  out.push_back({"arrow_dl",
                 100,
                 100,
                 {0.5f, 0.5f},
                 "gold chevrons at the top-left and bottom-right corners (diagonal-left line)",
                 [](Canvas& c) { LineArrows(c, kPi / 4); }});
  out.push_back({"arrow_dr",
                 100,
                 100,
                 {0.5f, 0.5f},
                 "gold chevrons at the top-right and bottom-left corners (diagonal-right line)",
                 [](Canvas& c) { LineArrows(c, -kPi / 4); }});
}

}  // namespace art
