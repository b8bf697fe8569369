// Pieces of the screens around the levels: map nodes, page dots, powerup
// button backs, settings toggles, the gift box and the lucky wheel.
#include "sprites.h"
#include "style.h"

namespace art {
namespace {

// Shared by the four sound and music buttons through RoundIcon, so a change here recolours all of
// them together.
const Gloss kBlueGloss{Hex(0xa8e4ff), Hex(0x3aa0f0), Hex(0x1a68c8), Hex(0x0c3a7a), 2.5f, 0.6f, true};

// Both states use the same geometry and swap only colours, so a node can change from locked to
// open without shifting on the map. Gradient ends are absolute pixels: the disc spans y 44 - 36 =
// 8 to 44 + 36 = 80, so moving or resizing it means changing them too.
void LevelNode(Canvas& c, bool locked) {
  V2 o{45, 44};
  Sdf disc = Circle(o, 36);
  DropShadow(c, Offset(disc, 3), 0.4f, 4);
  c.Fill(Offset(disc, 3), locked ? Hex(0x3a3448) : Hex(0x7a3a00));
  c.Fill(disc, locked ? Linear({0, 8}, {0, 80}, {{0, Hex(0xc8c4d4)}, {1, Hex(0x8a849c)}})
                      : Linear({0, 8}, {0, 80}, {{0, Hex(0xfff0a0)}, {0.5f, Hex(0xffc030)}, {1, Hex(0xe88a00)}}));
  // The face sits 2 higher than the disc, so the ring is 6 wide at the top and 10 at the bottom,
  // which gives it a thick lower edge.
  Sdf face = Circle(o + V2{0, -2}, 28);
  c.Fill(face, locked ? Linear({0, 14}, {0, 72}, {{0, Hex(0xa8a2b8)}, {1, Hex(0x6a647c)}})
                      : Radial(o + V2{-8, -12}, 40, {{0, Hex(0xd890ff)}, {0.6f, Hex(0x9a48d8)}, {1, Hex(0x6a22a0)}}));
  c.PushClip(face);
  // Inner shadow: everything outside a copy of the face moved 4 down is darkened, and the clip
  // keeps only the part within the face. What remains is a soft crescent along the top edge, which
  // makes the face look sunken. Without the clip the whole canvas would darken.
  c.Soft(Subtract(Everything(), Move(face, {0, 4})), 3, RGBA{0, 0, 0, 0.35f});
  c.PopClip();
  Highlight(c, disc, o, 36, 0.5f);
}

// Both dots share the canvas size and centre, so swapping them leaves the row in place. With the 2
// wide rim the radii come to 13 and 10.
void PageDot(Canvas& c, bool on) {
  V2 o{16, 16};
  Sdf dot = Circle(o, on ? 11 : 8);
  // The rim is a larger full disc under the dot, not a ring. The off dot is translucent, so this
  // pale disc shows through it and lightens its violet.
  c.Fill(Offset(dot, 2), on ? Hex(0xffffff) : Hex(0xffffff, 0.7f));
  c.Fill(dot, on ? Radial({13, 12}, 14, {{0, Hex(0xfff4a0)}, {1, Hex(0xf0a000)}}) : Solid(Hex(0x6a4a8a, 0.6f)));
}

void PowerupBack(Canvas& c, bool locked) {
  V2 o{55, 55};
  Sdf disc = Circle(o, 48);
  DropShadow(c, Offset(disc, 3), 0.4f, 4);
  c.Fill(Offset(disc, 3), locked ? Hex(0x3a3448) : Hex(0x0c3a7a));
  c.Fill(disc, locked ? Linear({0, 7}, {0, 103}, {{0, Hex(0xb8b4c4)}, {1, Hex(0x7a748c)}})
                      : Linear({0, 7}, {0, 103}, {{0, Hex(0x9ad8ff)}, {1, Hex(0x2a78d0)}}));
  // A radius of 40 inside the disc's 48 leaves an even ring of 8 around the well.
  Sdf well = Circle(o, 40);
  c.Fill(well, locked ? Solid(Hex(0x8a849c)) : Radial({45, 40}, 60, {{0, Hex(0xeaf8ff)}, {1, Hex(0xa8d4f8)}}));
  c.PushClip(well);
  c.Soft(Subtract(Everything(), Move(well, {0, 5})), 4, RGBA{0.05f, 0.1f, 0.3f, 0.35f});
  c.PopClip();
  if (locked) {
    // Padlock in the well.
    Path shackle;
    // The arch peaks at y 34, since its end points are at 46 and both control points at 30. The
    // legs run down to 56 while the lock body starts at 51, so the body, drawn later, hides their
    // ends.
    shackle.MoveTo({43, 56}).LineTo({43, 46}).CubicTo({43, 30}, {67, 30}, {67, 46}).LineTo({67, 56});
    c.Fill(shackle.Stroke(10), Hex(0x2a2a34));
    c.Fill(shackle.Stroke(6), Linear({40, 0}, {70, 0}, {{0, Hex(0xf0f2f8)}, {1, Hex(0x7a8090)}}));
    Sdf body = RoundRect({55, 66}, {20, 15}, 5);
    c.Fill(Offset(body, 2.5f), Hex(0x2a2a34));
    c.Fill(body, Linear({0, 51}, {0, 81}, {{0, Hex(0xd8dae4)}, {1, Hex(0x7a7e90)}}));
    c.Fill(Union(Circle({55, 64}, 4), RoundRect({55, 70}, {1.8f, 5}, 1.5f)), Hex(0x3a3a48));
  }
}

// Blue round button with a white icon cut from `icon`.
void RoundIcon(Canvas& c, const Sdf& icon) {
  V2 o{32, 32};
  GlossyBody(c, Circle(o, 27), o, 27, kBlueGloss);
  // The shadow is the icon grown by 1.2 and moved 1.5 down, so it shows 2.7 below the icon, while
  // its upper edge stays hidden under the white fill that follows.
  c.Fill(Move(Offset(icon, 1.2f), {0, 1.5f}), Hex(0x0c3a7a, 0.55f));
  c.Fill(icon, kWhite);
}

// The cone's narrow end spans y 25 to 39, the same height as the box, and overlaps it by 3 in x,
// so the union has no step or seam.
Sdf Speaker() { return Union(RoundRect({20, 32}, {5, 7}, 1.5f), Polygon({{22, 25}, {33, 16}, {33, 48}, {22, 39}})); }

// Runs through the button's centre at {32, 32}. Struck uses it twice, grown to cut the icon and at
// its own size as the bar, so cut and bar stay aligned.
Sdf Slash() { return Capsule({16, 48}, {48, 16}, 3.2f); }
// An icon struck through, with a gap either side of the stroke.
Sdf Struck(const Sdf& icon) { return Union(Subtract(icon, Offset(Slash(), 3)), Slash()); }

Sdf Waves() {
  auto arc = [](float r) {
    std::vector<V2> pts;
    // Thirteen points, 7.5 degrees apart, include both ends of the arc. The float 90.0f matters:
    // integer division would round the half degrees away.
    for (int i = 0; i <= 12; ++i) pts.push_back(V2{32, 32} + Polar(Deg(-45 + 90.0f * i / 12), r));
    return Polyline(pts, 2.4f);
  };
  return Union(arc(9), arc(16));
}

// Each head is tilted about its own centre. The stems stand 5.5 right of those centres and reach
// up into the slanted beam, so the union reads as one joined pair of notes.
Sdf Note() {
  return Union({Rotate(Ellipse({24, 42}, {6.5f, 5}), {24, 42}, Deg(-20)),
                Rotate(Ellipse({42, 38}, {6.5f, 5}), {42, 38}, Deg(-20)), RoundRect({29.5f, 30}, {1.8f, 12}, 1),
                RoundRect({47.5f, 26}, {1.8f, 12}, 1), Polygon({{28, 16}, {49, 11}, {49, 18}, {28, 23}})});
}

void Gift(Canvas& c) {
  Sdf box = RoundRect({50, 62}, {32, 26}, 5);
  Sdf lid = RoundRect({50, 36}, {37, 9}, 4);
  Path bowL, bowR;
  bowL.MoveTo({50, 26}).CubicTo({40, 6}, {20, 12}, {28, 24}).CubicTo({32, 28}, {44, 28}, {50, 26});
  // Mirror image of bowL about x = 50 (40 becomes 60, 20 becomes 80). Both loops start and end at
  // {50, 26}, where the knot is drawn last to cover the join.
  bowR.MoveTo({50, 26}).CubicTo({60, 6}, {80, 12}, {72, 24}).CubicTo({68, 28}, {56, 28}, {50, 26});
  Sdf bow = Union(bowL.Fill(), bowR.Fill());
  // Shadow and outline are taken from the union, so the dark edge runs round the whole gift and
  // not between its parts.
  Sdf all = Union({box, lid, bow});
  DropShadow(c, Offset(all, 3));
  c.Fill(Offset(all, 3), Hex(0x4a0a3a));
  c.Fill(bow, Linear({0, 8}, {0, 28}, {{0, Hex(0xfff2a0)}, {1, Hex(0xe8a000)}}));
  c.Fill(box, Linear({0, 36}, {0, 88}, {{0, Hex(0xff6ab0)}, {1, Hex(0xc81a78)}}));
  c.Fill(lid, Linear({0, 27}, {0, 45}, {{0, Hex(0xff9ad0)}, {1, Hex(0xe03a90)}}));
  // The strip reaches from y 20 to 100, and the intersection trims it to the lid and box. The
  // lid's edge is stroked afterwards, so it still reads across the ribbon.
  Sdf ribbon = Intersect(Union(box, lid), RoundRect({50, 60}, {7, 40}, 0));
  c.Fill(ribbon, Linear({43, 0}, {57, 0}, {{0, Hex(0xfff2a0)}, {1, Hex(0xe8a000)}}));
  c.Stroke(Offset(lid, 0.5f), 1.5f, Hex(0x8a0a50, 0.6f));
  Bevel(c, box, 3, 0.4f, 0.25f);
  Bevel(c, lid, 2.5f, 0.5f, 0.2f);
  c.Fill(Circle({50, 26}, 5), Hex(0xffd020));
}

void Wheel(Canvas& c) {
  V2 o{150, 150};
  const RGBA slices[] = {Hex(0xff4a5a), Hex(0xffb020), Hex(0x5ad03a), Hex(0x2a9aff),
                         Hex(0xa050f0), Hex(0xff7ab8), Hex(0x20c8c0), Hex(0xffe040)};
  Sdf rim = Circle(o, 142);
  DropShadow(c, rim, 0.45f, 5);
  c.Fill(Offset(rim, 3), Hex(0x6a3000));
  c.Fill(rim, Linear({0, 8}, {0, 292}, {{0, Hex(0xfff0a0)}, {0.5f, Hex(0xffc030)}, {1, Hex(0xd07a00)}}));
  Sdf face = Circle(o, 124);
  c.Fill(Offset(face, 2), Hex(0x6a3000));
  c.Fill(face, [&](V2 p) {
    V2 d = p - o;
    // Angles grow clockwise because y points down. Straight up, atan2 gives -pi/2, so a is pi/8
    // and the index 0; straight right, a is 5pi/8, which is 2.5 slices, so the index is 2.
    float a = std::atan2(d.y, d.x) + kPi / 2 + kPi / 8;  // slice 0 centred at the top
    int i = static_cast<int>(std::floor(a / (kPi / 4)));
    // i runs from -2 to 6, because atan2 jumps from pi to -pi on the left. C++ keeps the sign in
    // %, so -2 has to become 6 by adding 8, the same slice as on the other side of the jump.
    RGBA base = slices[((i % 8) + 8) % 8];
    return Mix(Tint(base, 0.25f), Shade(base, 0.1f), Clamp01(Len(d) / 124));
  });
  for (int i = 0; i < 8; ++i) {
    // Dividers lie half a slice off the slice centres, the first at pi/8 right of the top. This
    // has to agree with the offset in the face colouring, or the lines would cut through the
    // slices.
    float a = -kPi / 2 + kPi / 8 + i * kPi / 4;
    c.Fill(Capsule(o + Polar(a, 20), o + Polar(a, 124), 1.6f), Hex(0xffffff, 0.9f));
  }
  c.PushClip(face);
  c.Soft(Subtract(Everything(), Move(face, {0, 6})), 5, RGBA{0, 0, 0, 0.25f});
  c.PopClip();
  for (int i = 0; i < 16; ++i) {
    // Radius 133 is midway between the face at 124 and the rim at 142, which centres the bulbs on
    // the gold band.
    V2 p = o + Polar(i * kPi / 8, 133);
    c.Soft(Circle(p, 6), 3, Hex(0xffffc0, 0.6f));
    c.Fill(Circle(p, 4), Radial(p + V2{-1, -1}, 5, {{0, Hex(0xffffff)}, {1, Hex(0xffd040)}}));
  }
  // Drawn last, with radius 22, to cover the inner ends of the dividers, which start at radius 20.
  GlossyBody(c, Circle(o, 22), o, 22, {Hex(0xfff0a0), Hex(0xffc030), Hex(0xd07a00), Hex(0x6a3000), 2.5f, 0.8f, true});
}

void WheelPointer(Canvas& c) {
  // Growing the triangle by 4 rounds its corners and stretches it to y 10 to 62, the span the
  // gradient below uses.
  Sdf pin = Offset(Polygon({{14, 14}, {46, 14}, {30, 58}}), 4);
  DropShadow(c, Offset(pin, 2.5f));
  c.Fill(Offset(pin, 2.5f), Hex(0x5a0414));
  c.Fill(pin, Linear({0, 10}, {0, 62}, {{0, Hex(0xff8a9a)}, {1, Hex(0xc8102e)}}));
  Bevel(c, pin, 3, 0.5f, 0.2f);
  c.Fill(Circle({30, 22}, 5), Radial({28, 20}, 6, {{0, Hex(0xffffff)}, {1, Hex(0xffd040)}}));
}

}  // namespace

// Each entry pairs a name and pixel size with a pivot, a description and a paint function. The
// paint functions use fixed pixel coordinates, so changing a size here doesn't scale the drawing.
void AddMetaSprites(std::vector<SpriteDef>& out) {
  out.push_back({"level_node",
                 90,
                 90,
                 {0.5f, 0.5f},
                 "open level on the map: gold ring, violet face (number drawn on top)",
                 [](Canvas& c) { LevelNode(c, false); }});
  out.push_back(
      {"level_node_locked", 90, 90, {0.5f, 0.5f}, "locked level on the map: grey ring and face", [](Canvas& c) {
         LevelNode(c, true);
       }});
  out.push_back({"page_dot_on", 32, 32, {0.5f, 0.5f}, "current page dot: gold with a white rim", [](Canvas& c) {
                   PageDot(c, true);
                 }});
  out.push_back({"page_dot_off", 32, 32, {0.5f, 0.5f}, "other page dot: small translucent violet", [](Canvas& c) {
                   PageDot(c, false);
                 }});
  out.push_back(
      {"powerup_bg", 110, 110, {0.5f, 0.5f}, "round blue back of a powerup button with a light well", [](Canvas& c) {
         PowerupBack(c, false);
       }});
  out.push_back({"powerup_locked",
                 110,
                 110,
                 {0.5f, 0.5f},
                 "grey powerup button back with a padlock (not yet available)",
                 [](Canvas& c) { PowerupBack(c, true); }});
  out.push_back({"sound_on", 64, 64, {0.5f, 0.5f}, "blue round button, white speaker with sound waves", [](Canvas& c) {
                   RoundIcon(c, Union(Speaker(), Waves()));
                 }});
  out.push_back({"sound_off", 64, 64, {0.5f, 0.5f}, "blue round button, white speaker struck through", [](Canvas& c) {
                   RoundIcon(c, Struck(Speaker()));
                 }});
  out.push_back({"music_on", 64, 64, {0.5f, 0.5f}, "blue round button, white music notes", [](Canvas& c) {
                   RoundIcon(c, Note());
                 }});
  out.push_back(
      {"music_off", 64, 64, {0.5f, 0.5f}, "blue round button, white music notes struck through", [](Canvas& c) {
         RoundIcon(c, Struck(Note()));
       }});
  out.push_back({"gift", 100, 100, {0.5f, 0.5f}, "pink gift box with a gold ribbon and bow", Gift});
  out.push_back({"wheel",
                 300,
                 300,
                 {0.5f, 0.5f},
                 "lucky wheel: eight coloured slices, slice 0 at the top, gold rim with bulbs",
                 Wheel});
  // The pivot falls at {30, 14}, on the triangle's top edge before it is grown, not at the tip.
  out.push_back({"wheel_pointer", 60, 70, {0.5f, 0.2f}, "red pointer pin at the top of the lucky wheel", WheelPointer});
}

}  // namespace art
