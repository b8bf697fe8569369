// Blockers (stone, wood, jam) and cell covers (ice, jelly, vines, cage).
// Stronger blockers look sturdier: fewer cracks, more iron.
#include "sprites.h"
#include "style.h"

namespace art {
namespace {

// The highlight sits 0.4 r up and left of centre, and the gradient is 1.5 r long, so the darkest
// tone is reached about at the lower right edge. Both scale with r, while the dark outline stays
// 1.2 wide at every size.
void Rivet(Canvas& c, V2 p, float r) {
  c.Fill(Circle(p, r + 1.2f), Hex(0x2b2b33));
  c.Fill(Circle(p, r), Radial(p + V2{-r * 0.4f, -r * 0.4f}, r * 1.5f,
                              {{0, Hex(0xffffff)}, {0.4f, Hex(0xb8bcc8)}, {1, Hex(0x5a5e6a)}}));
}

// Jagged crack polylines, dark with a light lower edge.
void Crack(Canvas& c, std::vector<V2> pts, float width) {
  // The pale copy is a little wider and shifted right and down. It has to come before the dark
  // line, which then covers all of it but the lower right edge. width is the full thickness, hence
  // the halving.
  c.Fill(Move(Polyline(pts, width * 0.5f + 0.4f), {0.6f, 1.0f}), RGBA{1, 1, 1, 0.35f});
  c.Fill(Polyline(pts, width * 0.5f), Hex(0x2a2630, 0.85f));
}

// Strength picks the tones, feeds the outline wobble and the noise, and decides the damage: 1 has
// four cracks, 2 has two, and 3 has none but gains the iron band.
void Stone(Canvas& c, int strength) {
  Sdf block = Wobble(RoundRect({50, 50}, {42, 41}, 16), 5, 0.08f, 7 + strength);
  const RGBA tones[3][3] = {{Hex(0xd9d6df), Hex(0xa8a3b3), Hex(0x6e6878)},
                            {Hex(0xb9b7c6), Hex(0x8a87a0), Hex(0x55526a)},
                            {Hex(0x9a9bb2), Hex(0x6a6b86), Hex(0x3a3a52)}};
  // Strength has to be 1 to 3, as it indexes the table directly; AddObstacleSprites passes just
  // those values.
  const RGBA* t = tones[strength - 1];
  DropShadow(c, Offset(block, 3));
  c.Fill(Offset(block, 3), Hex(0x2a2633));
  c.Fill(block, Radial({34, 28}, 80, {{0, t[0]}, {0.55f, t[1]}, {1, t[2]}}));
  c.PushClip(block);
  c.Fill(Everything(), [&](V2 p) {
    float n = Fbm(p * 0.09f, 4, 31 + strength);
    // Only noise above 0.45 darkens the stone, which leaves separate blotches instead of an even
    // haze. A value of 0.65 gives an alpha of 0.2 * 0.6 = 0.12, and max keeps lower noise from
    // giving a negative alpha.
    return RGBA{0.1f, 0.08f, 0.14f, std::max(0.0f, n - 0.45f) * 0.6f};
  });
  for (int i = 0; i < 26; ++i) {
    // x and y use different second arguments to Hash. With the same one both coordinates would
    // match and the specks would line up on the diagonal.
    V2 p{12 + Hash(i, 40 + strength) * 76, 12 + Hash(i, 50 + strength) * 76};
    c.Soft(Circle(p, 1.0f + Hash(i, 60) * 1.4f), 0.6f, RGBA{0.15f, 0.12f, 0.2f, 0.35f});
  }
  c.PopClip();
  Bevel(c, block, 6, 0.5f, 0.3f);
  // Cracks are clipped 2 inside the edge, so their ends never run over the block's outline.
  c.PushClip(Offset(block, -2));
  if (strength == 1) {
    Crack(c, {{18, 30}, {30, 36}, {36, 50}, {50, 55}, {58, 70}, {66, 74}}, 2.6f);
    // Starts at {36, 50}, a point of the crack above, so it reads as a branch. The last crack of
    // this group does the same from {58, 70}.
    Crack(c, {{36, 50}, {28, 62}, {30, 74}}, 2.0f);
    Crack(c, {{62, 14}, {60, 26}, {70, 34}, {84, 36}}, 2.2f);
    Crack(c, {{58, 70}, {54, 86}}, 1.8f);
  } else if (strength == 2) {
    Crack(c, {{60, 12}, {56, 26}, {64, 36}, {60, 46}}, 2.4f);
    Crack(c, {{16, 64}, {28, 66}, {34, 76}}, 1.8f);
  }
  c.PopClip();
  if (strength == 3) {
    // An iron band with studs: the sturdiest stone.
    Sdf band = Intersect(Offset(block, -0.5f), RoundRect({50, 50}, {60, 7}, 2));
    // The band is inset by 0.5 and this outline adds 1.2, so it reaches 0.7 past the block and
    // stays within the stone's own 3 wide dark rim.
    c.Fill(Offset(band, 1.2f), Hex(0x1e1e28));
    c.Fill(band, Linear({50, 43}, {50, 57}, {{0, Hex(0xd8dce6)}, {0.5f, Hex(0x8a90a0)}, {1, Hex(0x4a4e5c)}}));
    for (float x : {22.0f, 50.0f, 78.0f}) Rivet(c, {x, 50}, 3.4f);
  }
}

// Planks are painted over the whole crate first, then the frame boards cover their ends. Strength
// 1 adds cracks, 2 a diagonal brace, and 3 keeps the brace and adds iron corners.
void Wood(Canvas& c, int strength) {
  Sdf crate = RoundRect({50, 50}, {43, 43}, 8);
  DropShadow(c, Offset(crate, 2.5f));
  c.Fill(Offset(crate, 2.5f), Hex(0x3a1e0c));
  const RGBA light = Hex(0xf0b36a), mid = Hex(0xc77c3a), dark = Hex(0x8a4c1e);
  c.Fill(crate, Linear({50, 7}, {50, 93}, {{0, light}, {0.5f, mid}, {1, dark}}));
  c.PushClip(crate);
  // Grain: stretched noise along the planks.
  c.Fill(Everything(), [](V2 p) {
    // The noise changes eight times faster down than across (0.4 against 0.05), which stretches it
    // into streaks along the planks.
    float n = Fbm({p.x * 0.05f, p.y * 0.4f}, 3, 77);
    return RGBA{0.35f, 0.15f, 0.02f, std::max(0.0f, n - 0.4f) * 0.7f};
  });
  // Plank seams.
  for (float y : {34.0f, 66.0f}) {
    c.Fill(RoundRect({50, y}, {50, 1.4f}, 0), Hex(0x4a260e, 0.9f));
    // The dark seam ends 1.4 below y, and this light line covers 1.4 to 3.0 below, so the two
    // touch without overlapping and the next plank seems to catch light.
    c.Fill(RoundRect({50, y + 2.2f}, {50, 0.8f}, 0), RGBA{1, 0.85f, 0.6f, 0.35f});
  }
  c.PopClip();
  // Frame boards.
  Sdf frame = Subtract(crate, RoundRect({50, 50}, {33, 33}, 3));
  // The frame is what remains between the crate's half size of 43 and the opening's 33, a board 10
  // wide on each side.
  c.Fill(frame, Linear({20, 10}, {80, 90}, {{0, Hex(0xf6c27e)}, {1, Hex(0xa8602a)}}));
  c.Stroke(RoundRect({50, 50}, {33, 33}, 3), 2, Hex(0x4a260e));
  Bevel(c, crate, 4, 0.45f, 0.35f);
  Bevel(c, frame, 2.5f, 0.3f, 0.25f);
  if (strength >= 2) {
    // Diagonal brace.
    Sdf brace = Intersect(Capsule({22, 78}, {78, 22}, 7), RoundRect({50, 50}, {34, 34}, 3));
    // The brace is cut to a half size of 34, one more than the frame opening, so its ends lap onto
    // the boards and leave no gap.
    c.Fill(Offset(brace, 1.6f), Hex(0x4a260e));
    c.Fill(brace, Linear({30, 30}, {70, 70}, {{0, Hex(0xf2b874)}, {1, Hex(0xb06a30)}}));
    Bevel(c, brace, 2, 0.35f, 0.25f);
  }
  if (strength == 1) {
    Crack(c, {{24, 18}, {32, 30}, {30, 42}, {40, 52}}, 2.2f);
    Crack(c, {{70, 60}, {62, 70}, {66, 82}}, 2.0f);
    Crack(c, {{78, 22}, {70, 30}}, 1.6f);
  }
  if (strength == 3) {
    // Iron corner brackets and bolts.
    for (int i = 0; i < 4; ++i) {
      // i counts the corners: the remainder picks left or right, the quotient top or bottom. For i
      // = 2, sx is -1 and sy is 1, which puts the corner at {14, 86}, bottom left.
      float sx = (i % 2) ? 1.0f : -1.0f, sy = (i / 2) ? 1.0f : -1.0f;
      V2 corner{50 + sx * 36, 50 + sy * 36};
      // Two plates crossing at the corner point would form a plus sign. The intersection trims the
      // outer arms at the crate's edge: at the left, the horizontal plate spans x 2 to 26 but is
      // cut at 7.
      Sdf bracket = Intersect(crate, Union(RoundRect(corner, {12, 5}, 2), RoundRect(corner, {5, 12}, 2)));
      c.Fill(Offset(bracket, 1.3f), Hex(0x1e1e28));
      c.Fill(bracket, Linear(corner + V2{-8, -8}, corner + V2{8, 8}, {{0, Hex(0xdfe3ec)}, {1, Hex(0x6a6f80)}}));
      Rivet(c, corner, 2.6f);
    }
  } else {
    for (int i = 0; i < 4; ++i) {
      float sx = (i % 2) ? 1.0f : -1.0f, sy = (i / 2) ? 1.0f : -1.0f;
      Rivet(c, {50 + sx * 37, 50 + sy * 37}, 2.2f);
    }
  }
}

void Jam(Canvas& c) {
  Sdf jar = RoundRect({50, 58}, {31, 33}, 13);
  DropShadow(c, Offset(jar, 3));
  c.Fill(Offset(jar, 3), Hex(0x4a0614));
  c.Fill(jar, Radial({38, 46}, 60, {{0, Hex(0xff6a7e)}, {0.5f, Hex(0xd81b3c)}, {1, Hex(0x7a0820)}}));
  c.PushClip(jar);
  // Berry bits in the jam.
  for (int i = 0; i < 14; ++i) {
    // The second argument differs between x and y so the bits scatter instead of forming a
    // diagonal. The clip to the jar trims any that cross its edge.
    V2 p{24 + Hash(i, 91) * 52, 34 + Hash(i, 92) * 52};
    c.Soft(Circle(p, 2.2f), 1.2f, Hex(0x8a0a22, 0.55f));
  }
  // Glass: a pale rim and two bright reflections.
  c.Stroke(Offset(jar, -2.5f), 4, RGBA{1, 0.85f, 0.9f, 0.25f});
  c.Soft(RoundRect({30, 56}, {4, 20}, 4), 2, RGBA{1, 1, 1, 0.6f});
  c.Soft(RoundRect({71, 64}, {2.5f, 10}, 2.5f), 1.5f, RGBA{1, 1, 1, 0.35f});
  c.PopClip();
  // Label.
  Sdf label = RoundRect({52, 62}, {17, 11}, 4);
  c.Fill(Offset(label, 1.4f), Hex(0x7a5a2a));
  c.Fill(label, Linear({52, 51}, {52, 73}, {{0, Hex(0xfff6dc)}, {1, Hex(0xf0d8a0)}}));
  c.Fill(Offset(Star({52, 62}, 6, 2.6f, 5, Deg(-90), 0.6f), 0), Hex(0xe0304a));
  // Cloth lid with a checker pattern and a string.
  Path cloth;
  // The first curve is the dome, peaking at y 14. The four curves after it run back from right to
  // left as the wavy hem and end at the starting point, which closes the shape for Fill.
  cloth.MoveTo({14, 26})
      .CubicTo({24, 10}, {76, 10}, {86, 26})
      .CubicTo({80, 31}, {74, 27}, {68, 32})
      .CubicTo({60, 27}, {56, 33}, {50, 30})
      .CubicTo({44, 33}, {40, 27}, {32, 32})
      .CubicTo({26, 27}, {20, 31}, {14, 26});
  Sdf lid = cloth.Fill();
  c.Fill(Offset(lid, 2.5f), Hex(0x5a0a14));
  c.Fill(lid, kWhite);
  c.PushClip(lid);
  c.Fill(Everything(), [](V2 p) {
    int cx = static_cast<int>(std::floor(p.x / 7)), cy = static_cast<int>(std::floor(p.y / 7));
    // Even squares are fully transparent and show the white fill beneath; odd ones are red. At
    // {30, 20} the cell is 4 + 2 = 6, so white; at {36, 20} it is 5 + 2 = 7, so red.
    return (cx + cy) % 2 ? Hex(0xe8283a) : Hex(0xffffff, 0.0f);
  });
  // The same crescent method as an inner shadow, but in white, so it lightens the cloth's top
  // edge.
  c.Soft(Subtract(Everything(), Move(lid, {0, 4})), 3, RGBA{1, 1, 1, 0.4f});
  c.PopClip();
  // Drawn after the lid and across its hem, so the cloth seems tied to the jar.
  Sdf string = RoundRect({50, 30}, {30, 2.2f}, 2);
  c.Fill(Offset(string, 1), Hex(0x6a4a1e));
  c.Fill(string, Hex(0xf0d8a0));
}

void Ice(Canvas& c, int layers) {
  Sdf slab = RoundRect({50, 50}, {47, 47}, 12);
  // Base opacity rises by 0.1 per layer: 0.26, 0.36 and 0.46. Even the thickest sheet stays
  // translucent, as a cover over a cell needs to be.
  const float body = 0.16f + 0.1f * layers;
  c.Fill(Offset(slab, 1.5f), Hex(0x4a8ccc, 0.55f + 0.1f * layers));
  c.Fill(slab, Linear({8, 8}, {92, 92},
                      {{0, Hex(0xe8f8ff, body + 0.1f)}, {0.5f, Hex(0x9fd8ff, body)}, {1, Hex(0x5aaee8, body + 0.1f)}}));
  c.PushClip(slab);
  // Frost grows in from the corners with each layer.
  c.Fill(Everything(), [layers](V2 p) {
    // Taking the larger of the two distances gives square contours: 0 at the centre and 1 along
    // the straight sides of the slab.
    float edge = std::max(std::fabs(p.x - 50), std::fabs(p.y - 50)) / 47.0f;
    float n = Fbm(p * 0.12f, 4, 5 + layers);
    // Each layer moves the start of the frost inward: 0.88, 0.74, then 0.60, with full frost at
    // 1.12 throughout. At edge 0.9 and noise 0.5, one layer has barely begun, while three are more
    // than halfway up the ramp. The noise term makes the border ragged.
    float frost = Smooth(1.02f - 0.14f * layers, 1.12f, edge + (n - 0.5f) * 0.45f);
    return RGBA{1, 1, 1, frost * (0.3f + 0.15f * layers)};
  });
  // Glassy streaks.
  c.Fill(Rotate(RoundRect({38, 40}, {4, 40}, 4), {38, 40}, Deg(40)), RGBA{1, 1, 1, 0.35f});
  c.Fill(Rotate(RoundRect({56, 52}, {1.8f, 36}, 1.8f), {56, 52}, Deg(40)), RGBA{1, 1, 1, 0.3f});
  if (layers >= 2) {
    for (auto pts :
         std::vector<std::vector<V2>>{{{8, 70}, {22, 64}, {30, 72}, {42, 68}}, {{70, 8}, {74, 20}, {88, 26}}})
      c.Fill(Polyline(pts, 1.0f), RGBA{1, 1, 1, 0.75f});
  }
  if (layers == 3) {
    for (V2 p : {V2{22, 24}, V2{78, 76}, V2{76, 28}}) {
      for (int k = 0; k < 3; ++k) {
        // Three strokes through the centre, 60 degrees apart, make a crystal with six arms, each 8
        // long.
        V2 d = Polar(Deg(60.0f * k), 8);
        c.Fill(Capsule(p - d, p + d, 1.1f), RGBA{1, 1, 1, 0.85f});
      }
    }
    c.Fill(Polyline({{30, 92}, {40, 80}, {54, 84}, {62, 74}}, 1.0f), RGBA{1, 1, 1, 0.7f});
  }
  c.PopClip();
  Bevel(c, slab, 4, 0.7f, 0.12f);
}

void Jelly(Canvas& c) {
  Sdf slab = RoundRect({50, 50}, {47, 47}, 16);
  // Outline and body are painted opaque into a layer that is then faded as a whole. Fading each
  // fill by itself would let the outline show through the body and raise the overlap to about 0.8
  // opacity.
  c.BeginLayer();
  c.Fill(Offset(slab, 1.5f), Hex(0xc8307a));
  c.Fill(slab, Radial({36, 30}, 85, {{0, Hex(0xffb8dc)}, {0.6f, Hex(0xff6ab0)}, {1, Hex(0xe0408e)}}));
  c.PushClip(slab);
  // Moving the cut-out up and left leaves the dark crescent at the lower right, away from the
  // light.
  c.Soft(Subtract(Everything(), Move(slab, {-3, -5})), 4, Hex(0xa01860, 0.6f));
  c.PopClip();
  c.EndLayer(0.55f);
  // Highlights and bubbles come after the layer has ended, so they keep their own opacity and
  // aren't dimmed by the 0.55.
  c.PushClip(slab);
  c.Soft(RoundRect({44, 18}, {28, 5}, 5), 3, RGBA{1, 1, 1, 0.7f});
  for (V2 b : {V2{24, 70}, V2{74, 34}, V2{66, 78}, V2{30, 40}}) {
    c.Stroke(Circle(b, 3.5f), 1.2f, RGBA{1, 1, 1, 0.65f});
    c.Fill(Circle(b + V2{-1, -1}, 1.0f), RGBA{1, 1, 1, 0.8f});
  }
  c.PopClip();
  Bevel(c, slab, 4, 0.5f, 0.15f);
}

// A leaf of the vine cover, small and rounded.
void VineLeaf(Canvas& c, V2 at, float angle, float size) {
  // n points across the leaf with length size, and both sides use it with opposite signs, so the
  // leaf is symmetrical. Size 7 gives a leaf 15.4 long and about 8.4 wide at its middle.
  V2 tip = at + Polar(angle, size * 2.2f), n = Perp(Polar(angle, 1)) * size;
  Path p;
  p.MoveTo(at)
      .CubicTo(at + n + Polar(angle, size * 0.5f), tip + n * 0.6f, tip)
      .CubicTo(tip - n * 0.6f, at - n + Polar(angle, size * 0.5f), at);
  Sdf leaf = p.Fill();
  c.Fill(Offset(leaf, 1.6f), Hex(0x143d12));
  // The gradient runs across the leaf from +n to -n, so the light side turns with the leaf's
  // angle.
  c.Fill(leaf, Linear(at + n, at - n, {{0, Hex(0xa8e860)}, {1, Hex(0x2f8a24)}}));
  c.Fill(Capsule(at, Lerp(at, tip, 0.8f), 0.6f), Hex(0x1f6a1a, 0.7f));
}

// A curl of thin tendril ending in a spiral.
Path Tendril(V2 from, float angle, float size) {
  Path p;
  p.MoveTo(from);
  for (int i = 1; i <= 28; ++i) {
    float t = i / 28.0f;
    // The direction turns by 1.3 pi, about 234 degrees, over the whole curl.
    float a = angle + t * 2.6f * kPi * 0.5f;
    float r = size * (1.0f - 0.75f * t);
    // A point moving straight out to 0.8 size plus a turning offset of r * t. The offset is 0 at
    // the start, so the curl leaves from without a jump; for size 9 it grows to 3 at two thirds of
    // the way and shrinks to 2.25 at the end.
    p.LineTo(from + Polar(angle, size * 0.8f * t) + Polar(a + kPi / 2, r * t));
  }
  return p;
}

// Drawing order hides the joins: tendrils first, stems over their roots, and leaves last over the
// stems.
void Vines(Canvas& c) {
  Path a, b;
  a.MoveTo({2, 20}).CubicTo({30, 40}, {18, 70}, {50, 80}).CubicTo({70, 86}, {84, 70}, {98, 82});
  b.MoveTo({16, 98}).CubicTo({30, 70}, {60, 72}, {62, 46}).CubicTo({64, 24}, {84, 18}, {88, 2});
  std::vector<Path> tendrils = {Tendril({22, 46}, Deg(170), 9), Tendril({60, 82}, Deg(80), 8),
                                Tendril({66, 30}, Deg(-20), 8), Tendril({40, 74}, Deg(250), 7)};
  for (const auto& t : tendrils) {
    c.Fill(t.Stroke(3.4f), Hex(0x143d12));
    c.Fill(t.Stroke(1.6f), Hex(0x6ac040));
  }
  // Each stem is finished with shadow, outline and light before the next begins, so b passes over
  // a with its own dark edge where they cross.
  for (const Path* p : {&a, &b}) {
    Sdf stem = p->Stroke(7);
    DropShadow(c, stem, 0.3f, 2);
    c.Fill(Offset(stem, 1.6f), Hex(0x143d12));
    c.Fill(stem, Linear({0, 0}, {100, 100}, {{0, Hex(0x7ad04a)}, {1, Hex(0x2e7a22)}}));
    c.Fill(Move(p->Stroke(2.0f), {-0.9f, -1.2f}), RGBA{0.85f, 1, 0.7f, 0.55f});
  }
  // Positions are set by hand to suit the two stem curves, so moving a stem means moving its
  // leaves too. Angles run clockwise as y points down: Deg(330) points right and slightly up.
  const struct {
    V2 at;
    float angle, size;
  } leaves[] = {{{12, 28}, Deg(210), 7},   {{24, 56}, Deg(160), 7.5f}, {{26, 58}, Deg(320), 6},
                {{44, 78}, Deg(110), 7},   {{76, 80}, Deg(290), 7.5f}, {{88, 76}, Deg(30), 6.5f},
                {{30, 80}, Deg(20), 6.5f}, {{58, 62}, Deg(340), 7.5f}, {{62, 40}, Deg(190), 7},
                {{80, 16}, Deg(330), 7},   {{70, 22}, Deg(200), 6},    {{54, 72}, Deg(60), 6},
                {{20, 36}, Deg(20), 5.5f}, {{92, 80}, Deg(250), 5.5f}};
  for (const auto& l : leaves) VineLeaf(c, l.at, l.angle, l.size);
}

void Cage(Canvas& c) {
  Sdf frame = Subtract(RoundRect({50, 50}, {47, 47}, 10), RoundRect({50, 50}, {39, 39}, 5));
  std::vector<Sdf> bars = {frame};
  // The bars have a half length of 42 against the frame opening's 39, so each end overlaps the
  // frame by 3. Since all parts go into one union, shadow, outline and bevel show no lines at the
  // joints.
  for (float x : {30.0f, 50.0f, 70.0f}) bars.push_back(RoundRect({x, 50}, {3.2f, 42}, 2));
  bars.push_back(RoundRect({50, 50}, {42, 3.2f}, 2));
  Sdf metal = Union(bars);
  DropShadow(c, metal, 0.4f, 3);
  c.Fill(Offset(metal, 1.6f), Hex(0x1c1e28));
  c.Fill(metal, Linear({0, 0}, {100, 100}, {{0, Hex(0xf0f3f8)}, {0.45f, Hex(0xa4aabb)}, {1, Hex(0x4c5262)}}));
  Bevel(c, metal, 2.5f, 0.6f, 0.35f);
  for (float x : {30.0f, 50.0f, 70.0f}) {
    Rivet(c, {x, 50}, 3);
    // The frame is 8 thick, from 3 to 11, so 7 puts the rivet in the middle of it; 93 does the
    // same at the bottom.
    Rivet(c, {x, 7}, 2.4f);
    Rivet(c, {x, 93}, 2.4f);
  }
  for (float y : {7.0f, 93.0f})
    for (float x : {7.0f, 93.0f}) Rivet(c, {x, y}, 2.4f);
}

}  // namespace

void AddObstacleSprites(std::vector<SpriteDef>& out) {
  const char* stoneAbout[] = {"grey stone block, badly cracked (one hit left)",
                              "darker stone block with one crack (two hits left)",
                              "dark slate block with an iron band and studs, uncracked (three hits left)"};
  const char* woodAbout[] = {"wooden crate with cracked planks (one hit left)",
                             "wooden crate with a diagonal brace (two hits left)",
                             "braced wooden crate with iron corner brackets (three hits left)"};
  // s is both the name's suffix and the strength, while the description arrays start at 0, hence s
  // - 1. The lambda captures s by value because it has to keep its own number after the loop has
  // moved on.
  for (int s = 1; s <= 3; ++s) {
    out.push_back(
        {"stone_" + std::to_string(s), 100, 100, {0.5f, 0.5f}, stoneAbout[s - 1], [s](Canvas& c) { Stone(c, s); }});
    out.push_back(
        {"wood_" + std::to_string(s), 100, 100, {0.5f, 0.5f}, woodAbout[s - 1], [s](Canvas& c) { Wood(c, s); }});
  }
  out.push_back({"jam_1", 100, 100, {0.5f, 0.5f}, "glass jar of red jam with a checked cloth lid", Jam});
  const char* iceAbout[] = {"one ice layer: thin translucent blue sheet",
                            "two ice layers: thicker, frosted edges and frost lines",
                            "three ice layers: thick frosted ice with snow crystals"};
  for (int l = 1; l <= 3; ++l)
    out.push_back({"ice_" + std::to_string(l), 100, 100, {0.5f, 0.5f}, iceAbout[l - 1], [l](Canvas& c) { Ice(c, l); }});
  out.push_back({"jelly", 100, 100, {0.5f, 0.5f}, "translucent pink jelly slab with bubbles", Jelly});
  out.push_back({"vines", 100, 100, {0.5f, 0.5f}, "two leafy green vines crossing the cell (overlay)", Vines});
  out.push_back({"cage", 100, 100, {0.5f, 0.5f}, "steel cage frame and bars with rivets (overlay)", Cage});
}

}  // namespace art
