// The six fruits. Each has its own colour and its own silhouette (round
// apple with leaf, dimpled orange, pointed lemon, pear drop, berry trio,
// grape bunch) so the colours can be told apart without colour vision.
#include "sprites.h"
#include "style.h"

namespace art {
namespace {

// Shared by Leaf and the orange's calyx, so a change here recolours both.
const RGBA kLeafLight = Hex(0x9ee45a), kLeafMid = Hex(0x4cb83a), kLeafDark = Hex(0x237a2c), kLeafLine = Hex(0x1c4d1f);
const RGBA kStem = Hex(0x7a4a26), kStemLine = Hex(0x3d2412);

// A pointed leaf from `base` towards `tip`, with a vein.
void Leaf(Canvas& c, V2 base, V2 tip, float width) {
  // The control points lie up to one width from the middle line, but the curve reaches only about
  // 0.675 of that. The apple's leaf, with width 8.5, is some 5.7 px deep on each side. The light
  // side follows n, so swapping base and tip also swaps the lit side.
  V2 d = tip - base, n = Perp(Norm(d)) * width;
  Path p;
  p.MoveTo(base)
      .CubicTo(base + d * 0.25f + n, base + d * 0.7f + n * 0.8f, tip)
      .CubicTo(base + d * 0.7f - n * 0.8f, base + d * 0.25f - n, base);
  Sdf leaf = p.Fill();
  c.Fill(Offset(leaf, 2.2f), kLeafLine);
  c.Fill(leaf, Linear(base + n * 0.5f, base - n * 0.5f, {{0, kLeafLight}, {0.55f, kLeafMid}, {1, kLeafDark}}));
  Path vein;
  vein.MoveTo(base + d * 0.08f).QuadTo(base + d * 0.5f + n * 0.12f, base + d * 0.86f);
  // The white spot reaches 0.45 + 0.35 = 0.8 of the width from the middle line, past the leaf's
  // edge, so it must be clipped.
  c.PushClip(leaf);
  c.Fill(vein.Stroke(1.3f), WithAlpha(kLeafDark, 0.7f));
  c.Soft(Circle(base + d * 0.35f + n * 0.45f, width * 0.35f), width * 0.25f, RGBA{1, 1, 1, 0.35f});
  c.PopClip();
}

// Strokes the same curve twice, the dark one 4 px wider, which leaves a 2 px outline on each side.
// The colour gradient is tied to the x of point a and doesn't follow the bend.
void Stem(Canvas& c, V2 a, V2 ctrl, V2 b, float width) {
  Path p;
  p.MoveTo(a).QuadTo(ctrl, b);
  c.Fill(p.Stroke(width + 4.0f), kStemLine);
  c.Fill(p.Stroke(width), Linear(a + V2{-width, 0}, a + V2{width, 0}, {{0, Hex(0xa56c3c)}, {1, kStem}}));
}

// The outline runs from the dip at the top and back, mirrored about x = 50: paired x values add up
// to 100, such as 91 and 9. Move both of a pair to keep the apple even. The stem is painted before
// the body, which hides its foot; the leaf comes last, on top.
void Apple(Canvas& c) {
  Path p;
  p.MoveTo({50, 25})
      .CubicTo({58, 14}, {88, 12}, {91, 42})
      .CubicTo({94, 66}, {79, 91}, {64, 91})
      .CubicTo({57, 91}, {55, 88}, {50, 88})
      .CubicTo({45, 88}, {43, 91}, {36, 91})
      .CubicTo({21, 91}, {6, 66}, {9, 42})
      .CubicTo({12, 12}, {42, 14}, {50, 25});
  Sdf body = p.Fill();
  DropShadow(c, Offset(body, 3));
  Stem(c, {49, 27}, {49, 14}, {55, 7}, 4.0f);
  GlossyBody(c, body, {50, 54}, 42, {Hex(0xff8a84), Hex(0xec2a35), Hex(0xa3101f), Hex(0x5e0711), 3.0f, 0.95f, false});
  // The dip where the stem sits.
  c.PushClip(body);
  c.Soft(Ellipse({50, 26}, {9, 5}), 4, RGBA{0.35f, 0.02f, 0.05f, 0.45f});
  c.PopClip();
  Leaf(c, {53, 19}, {80, 8}, 8.5f);
}

void Orange(Canvas& c) {
  V2 o{50, 52};
  float r = 42;
  Sdf body = Circle(o, r);
  // Among the fruits, the last value is true where no DropShadow call is made and false where the
  // fruit calls it itself. Keep the two in step.
  Gloss g{Hex(0xffd27a), Hex(0xff8a12), Hex(0xd35400), Hex(0x7a2c00), 3.0f, 0.85f, true};
  GlossyBody(c, body, o, r, g);
  // Peel dimples: tiny dark pits with a lit lower lip.
  c.PushClip(Offset(body, -1.5f));
  for (int i = 0; i < 120; ++i) {
    // The square root spreads the dimples evenly over the area. A hash of 0.25 gives half the
    // radius, 19 of 38, and a circle of half the radius holds a quarter of the area. Without it
    // they would crowd the centre.
    float a = Hash(i, 3) * 2 * kPi, rr = std::sqrt(Hash(i, 5)) * (r - 4);
    V2 p = o + Polar(a, rr);
    float s = 0.8f + Hash(i, 9) * 0.6f;
    c.Soft(Circle(p, s), 0.7f, RGBA{0.6f, 0.22f, 0.0f, 0.14f});
    c.Soft(Circle(p + V2{0.5f, 0.8f}, s * 0.7f), 0.5f, RGBA{1, 0.9f, 0.6f, 0.14f});
  }
  c.PopClip();
  // Laid on after the dimples so that the shine covers them instead of being speckled.
  Highlight(c, body, o, r, 0.55f);
  // Navel with a small green calyx.
  V2 n{54, 17};
  c.Soft(Circle(n, 5.5f), 2.5f, RGBA{0.5f, 0.2f, 0, 0.45f});
  Sdf calyx = Star(n, 6.5f, 2.6f, 5, Deg(-90), 1.0f);
  c.Fill(Offset(calyx, 1.6f), kLeafLine);
  c.Fill(calyx, Radial(n + V2{-1.5f, -1.5f}, 6.5f, {{0, kLeafLight}, {1, kLeafDark}}));
}

void Lemon(Canvas& c) {
  V2 o{50, 52};
  float tilt = Deg(-28);
  Sdf core = Ellipse(o, {36, 30});
  // The tips lie 40 from the centre, 4 beyond the ellipse's end, and turn by the same tilt as the
  // core, so changing the tilt keeps the shape together. The smooth unions round off the necks
  // between them.
  V2 tipA = o + Rot({-40, 0}, tilt), tipB = o + Rot({40, 0}, tilt);
  Sdf body = SmoothUnion(SmoothUnion(Rotate(core, o, tilt), Circle(tipA, 5.5f), 7), Circle(tipB, 5.5f), 7);
  Gloss g{Hex(0xfff7b0), Hex(0xffd620), Hex(0xd9a400), Hex(0x7a5200), 3.0f, 0.95f, true};
  GlossyBody(c, body, o, 40, g);
  c.PushClip(body);
  for (int i = 0; i < 80; ++i) {
    // Points are scattered over an 80 by 60 box, larger than the tilted fruit, and the clip drops
    // those that miss it. Fewer than the full count may therefore show.
    V2 p = o + V2{(Hash(i, 11) - 0.5f) * 80, (Hash(i, 12) - 0.5f) * 60};
    c.Soft(Circle(p, 0.9f), 0.7f, RGBA{0.6f, 0.4f, 0, 0.16f});
  }
  c.PopClip();
  // A little green at the stem tip.
  c.PushClip(body);
  c.Soft(Circle(tipB + V2{2, -1}, 5), 3, WithAlpha(Hex(0x8bbf1e), 0.8f));
  c.PopClip();
  Highlight(c, body, o, 38, 0.5f);
}

void Pear(Canvas& c) {
  // The circles already overlap; the wide blend of 18 fills the waist between them. The upper one
  // tops out at 32 - 16 = 16, so the stem's foot at y = 18 is covered when the body is painted.
  Sdf lower = Circle({50, 64}, 29);
  Sdf upper = Circle({52, 32}, 16);
  Sdf body = SmoothUnion(lower, upper, 18);
  DropShadow(c, Offset(body, 3));
  Stem(c, {52, 18}, {52, 10}, {58, 5}, 4.0f);
  Gloss g{Hex(0xe8ff9e), Hex(0x8fd63a), Hex(0x4f9a18), Hex(0x24520b), 3.0f, 0.9f, false};
  GlossyBody(c, body, {50, 56}, 40, g);
  c.PushClip(body);
  for (int i = 0; i < 45; ++i) {
    V2 p{24 + Hash(i, 21) * 54, 22 + Hash(i, 22) * 68};
    c.Soft(Circle(p, 0.9f), 0.6f, RGBA{0.3f, 0.35f, 0.05f, 0.3f});
  }
  // Blush on the sunny side.
  c.Soft(Circle({36, 60}, 12), 10, RGBA{1.0f, 0.82f, 0.2f, 0.28f});
  c.PopClip();
  Leaf(c, {55, 14}, {76, 20}, 6.5f);
}

void Berries(Canvas& c) {
  struct Berry {
    V2 o;
    float r;
  };
  const Berry berries[] = {{{50, 33}, 22}, {{30, 64}, 23}, {{70, 64}, 23}};
  std::vector<Sdf> all;
  for (const auto& b : berries) all.push_back(Circle(b.o, b.r));
  // One shadow is cast from the joined outline before any berry is painted, so no berry drops a
  // shadow on its neighbour.
  DropShadow(c, Offset(Union(all), 3));
  Gloss g{Hex(0xa9c8ff), Hex(0x3c72f0), Hex(0x1d3aa8), Hex(0x0d1a55), 3.0f, 0.9f, false};
  for (const auto& b : berries) {
    Sdf body = Circle(b.o, b.r);
    GlossyBody(c, body, b.o, b.r, g);
    // Bloom: the dusty film on a blueberry.
    c.PushClip(body);
    c.Soft(Circle(b.o + V2{3, 4}, b.r * 0.8f), b.r * 0.5f, RGBA{0.75f, 0.85f, 1.0f, 0.18f});
    c.PopClip();
    // Crown place and size are fractions of the berry's radius, so they follow if it changes: a
    // radius of 23 puts the crown 11.5 above the centre.
    V2 crown = b.o + V2{b.r * 0.12f, -b.r * 0.5f};
    Sdf star = Star(crown, b.r * 0.3f, b.r * 0.13f, 5, Deg(-90), 1.0f);
    c.Fill(Offset(star, 1.2f), WithAlpha(Hex(0x0d1a55), 0.8f));
    c.Fill(star, Hex(0x2a4bb8));
    c.Fill(Circle(crown, b.r * 0.08f), Hex(0x0d1a55));
  }
  Leaf(c, {56, 14}, {80, 7}, 7);
}

void Grapes(Canvas& c) {
  // Rows of grapes narrowing to the bottom; drawn top row first so lower
  // grapes overlap upper ones, as a hanging bunch does.
  const V2 grapes[] = {{28, 32}, {50, 30}, {72, 32}, {39, 49}, {61, 49}, {24, 52},
                       {76, 52}, {50, 66}, {33, 68}, {67, 68}, {41, 83}, {59, 83}};
  const float r = 12.5f;
  std::vector<Sdf> all;
  for (V2 g : grapes) all.push_back(Circle(g, r));
  DropShadow(c, Offset(Union(all), 3));
  // The stem starts at y = 22, inside the middle top grape, which spans 17.5 to 42.5 and is
  // painted over it.
  Stem(c, {50, 22}, {48, 12}, {40, 7}, 4.0f);
  Gloss gl{Hex(0xe2b3ff), Hex(0x9a3fe0), Hex(0x5a1a9a), Hex(0x2c0a52), 2.6f, 0.9f, false};
  for (V2 g : grapes) GlossyBody(c, Circle(g, r), g, r, gl);
  Leaf(c, {52, 17}, {78, 9}, 8);
}

}  // namespace

// The number in the name is one less than the colour number in the description: fruit_0 goes with
// Color1.
void AddFruitSprites(std::vector<SpriteDef>& out) {
  out.push_back({"fruit_0", 100, 100, {0.5f, 0.5f}, "red apple with stem and leaf (Color1)", Apple});
  out.push_back({"fruit_1", 100, 100, {0.5f, 0.5f}, "round orange with dimpled peel and navel (Color2)", Orange});
  out.push_back({"fruit_2", 100, 100, {0.5f, 0.5f}, "yellow lemon, a tilted pointed oval (Color3)", Lemon});
  out.push_back({"fruit_3", 100, 100, {0.5f, 0.5f}, "green pear, a drop shape with stem and leaf (Color4)", Pear});
  out.push_back({"fruit_4", 100, 100, {0.5f, 0.5f}, "three blue blueberries with star crowns (Color5)", Berries});
  out.push_back({"fruit_5", 100, 100, {0.5f, 0.5f}, "purple grape bunch with stem and leaf (Color6)", Grapes});
}

}  // namespace art
