// Collectibles (cake, cupcake, donut), powerup pictures (crusher, bomb,
// swap, colour bomb), the knife of a long chain and particle shapes.
#include "sprites.h"
#include "style.h"

namespace art {
namespace {

// Positions are multiples of r, so the cherry can be drawn at other sizes, though the stem's
// thickness stays fixed. The stem starts inside the ball and the body then covers its foot. At r =
// 8 the stem ends 16 px above the centre.
void Cherry(Canvas& c, V2 o, float r) {
  Path stem;
  stem.MoveTo(o + V2{0, -r * 0.6f}).QuadTo(o + V2{r * 0.2f, -r * 1.6f}, o + V2{r * 1.1f, -r * 2.0f});
  c.Fill(stem.Stroke(2.6f), Hex(0x3d2412));
  c.Fill(stem.Stroke(1.2f), Hex(0x8a5a2a));
  GlossyBody(c, Circle(o, r), o, r, {Hex(0xff8080), Hex(0xe81830), Hex(0x8a0012), Hex(0x4a0008), 2.0f, 1.0f, false});
}

void Cake(Canvas& c) {
  // A wedge seen from the front: cream top, sponge and jam layers.
  std::vector<V2> side = {{14, 46}, {86, 34}, {86, 80}, {14, 88}};
  Sdf front = Offset(Polygon(side), 3);
  std::vector<V2> topPts = {{14, 46}, {86, 34}, {76, 22}};
  Sdf top = Offset(Polygon(topPts), 3);
  // The front and the top share the edge from (14, 46) to (86, 34). Joining them gives one shadow
  // and one outline around the whole slice, with no dark line along that edge.
  Sdf whole = Union(front, top);
  DropShadow(c, Offset(whole, 3));
  c.Fill(Offset(whole, 3), Hex(0x5a2a14));
  c.Fill(front, Linear({50, 40}, {50, 90}, {{0, Hex(0xffe2a8)}, {1, Hex(0xe8a860)}}));
  c.PushClip(front);
  for (float y : {58.0f, 74.0f}) {
    // The jam rises 11 over 80 px, a slope between the top edge's 12 over 72 and the bottom's 8
    // over 72, so the layers fan out with the wedge. The ends overshoot its sides and the clip
    // trims them.
    Sdf band = Polyline({{10, y + 4}, {90, y - 7}}, 4);
    c.Fill(band, Linear({50, y - 6}, {50, y + 6}, {{0, Hex(0xff5a78)}, {1, Hex(0xc81848)}}));
  }
  for (int i = 0; i < 20; ++i) {
    V2 p{18 + Hash(i, 7) * 64, 48 + Hash(i, 8) * 38};
    c.Soft(Circle(p, 1.1f), 0.6f, Hex(0xb8783a, 0.5f));
  }
  // The front moved left by 3 leaves a strip along its right side, which becomes the shaded edge.
  c.Soft(Subtract(Everything(), Move(front, {-3, 0})), 3, Hex(0x8a4a1a, 0.35f));
  c.PopClip();
  c.Fill(top, Linear({50, 24}, {50, 48}, {{0, Hex(0xffffff)}, {1, Hex(0xffe8f0)}}));
  // Cream drips over the front edge.
  for (int i = 0; i < 4; ++i) {
    // y follows the sloping top edge: the first drip starts at (24, 44.3) and the last at (78,
    // 35.3). Change this formula if the corners of the slice move.
    float x = 24 + i * 18.0f, y = 46 - (x - 14) * (12.0f / 72.0f);
    c.Fill(Capsule({x, y}, {x, y + 6 + 4 * Hash(i, 3)}, 4), Hex(0xfff0f6));
  }
  // Runs along the shared edge and covers the tops of the drips, so they seem to flow from one
  // band of cream.
  c.Fill(Polyline({{14, 46}, {86, 34}}, 3), Hex(0xfff0f6));
  Bevel(c, top, 3, 0.6f, 0.1f);
  Cherry(c, {52, 30}, 8);
}

void Cupcake(Canvas& c) {
  std::vector<V2> cup = {{22, 56}, {78, 56}, {70, 92}, {30, 92}};
  Sdf wrapper = Offset(Polygon(cup), 2);
  Path cream;
  cream.MoveTo({16, 58})
      .CubicTo({8, 46}, {20, 36}, {30, 38})
      .CubicTo({30, 24}, {48, 20}, {54, 28})
      .CubicTo({62, 18}, {82, 26}, {74, 40})
      .CubicTo({88, 42}, {92, 56}, {84, 60})
      .CubicTo({60, 66}, {40, 66}, {16, 58});
  Sdf top = cream.Fill();
  // The shadow comes from both parts joined, before either is painted. The cream follows the
  // wrapper because its lower edge, down to about y = 64, has to hide the wrapper's top.
  DropShadow(c, Offset(Union(wrapper, top), 3));
  c.Fill(Offset(wrapper, 3), Hex(0x0f3a5a));
  c.Fill(wrapper, Linear({20, 60}, {80, 60}, {{0, Hex(0x8ad8ff)}, {0.5f, Hex(0x3aa8e8)}, {1, Hex(0x1a6aa8)}}));
  c.PushClip(wrapper);
  for (int i = 0; i < 7; ++i) {
    float t = i / 6.0f;
    // The pleats are 8.7 px apart at the top and 6 at the bottom, so they lean in with the sides
    // of the wrapper; the middle one, i = 3, stands upright at x = 50.
    c.Fill(Capsule({Lerp(24, 76, t), 56}, {Lerp(32, 68, t), 92}, 1.2f), Hex(0x1a5a90, 0.6f));
  }
  c.PopClip();
  c.Fill(Offset(top, 3), Hex(0x7a1a4a));
  c.Fill(top, Radial({40, 34}, 50, {{0, Hex(0xffe0f0)}, {0.6f, Hex(0xff8ac4)}, {1, Hex(0xe0509a)}}));
  c.PushClip(top);
  // Swirl lines of piped cream.
  Path swirl;
  swirl.MoveTo({22, 52}).CubicTo({40, 58}, {66, 56}, {80, 50});
  c.Fill(swirl.Stroke(2), Hex(0xc8407e, 0.55f));
  Path swirl2;
  swirl2.MoveTo({30, 42}).CubicTo({44, 48}, {60, 46}, {72, 40});
  c.Fill(swirl2.Stroke(2), Hex(0xc8407e, 0.5f));
  const RGBA sprinkle[] = {Hex(0xffe040), Hex(0x60d0ff), Hex(0x80e060), Hex(0xffffff)};
  for (int i = 0; i < 12; ++i) {
    V2 p{24 + Hash(i, 17) * 54, 32 + Hash(i, 18) * 24};
    // Half a turn of angles is enough, since a capsule drawn from p - d to p + d looks the same
    // turned by 180 degrees.
    V2 d = Polar(Hash(i, 19) * kPi, 2.4f);
    c.Fill(Capsule(p - d, p + d, 1.2f), sprinkle[i % 4]);
  }
  c.PopClip();
  Highlight(c, top, {50, 44}, 36, 0.7f);
  Cherry(c, {52, 22}, 8);
}

void Donut(Canvas& c) {
  V2 o{50, 52};
  Sdf ring = Subtract(Ellipse(o, {42, 38}), Ellipse(o + V2{0, -1}, {13, 10}));
  DropShadow(c, Offset(ring, 3));
  // Growing the ring also shrinks its hole by 3, so the dark outline shows around the inside as
  // well.
  c.Fill(Offset(ring, 3), Hex(0x5a2a10));
  c.Fill(ring, Radial({40, 40}, 60, {{0, Hex(0xffd090)}, {1, Hex(0xc07830)}}));
  Path glazeEdge;
  // Wavy glaze edge: an ellipse with drips.
  std::vector<V2> pts;
  for (int i = 0; i < 72; ++i) {
    float a = 2 * kPi * i / 72;
    // The sines go round 7 and 3 whole times, so the edge closes without a step. The wobble stays
    // within 0.92 and 1.08, making the glaze at most about 39 px wide from the centre, inside the
    // dough's 42.
    float wob = 1.0f + 0.05f * std::sin(a * 7) + 0.03f * std::sin(a * 3 + 1);
    pts.push_back(o + V2{std::cos(a) * 36 * wob, std::sin(a) * 31 * wob - 2});
  }
  // The glaze's hole is 3 px larger each way than the dough's, leaving a rim of bare dough around
  // the middle.
  Sdf glaze = Subtract(Polygon(pts), Ellipse(o + V2{0, -1}, {16, 13}));
  c.Fill(Offset(glaze, 1.2f), Hex(0xb02a6a));
  c.Fill(glaze, Radial({38, 36}, 50, {{0, Hex(0xffd0ea)}, {0.5f, Hex(0xff7ab8)}, {1, Hex(0xe04a94)}}));
  c.PushClip(glaze);
  const RGBA sprinkle[] = {Hex(0xffe040), Hex(0x60d0ff), Hex(0x80e060), Hex(0xffffff), Hex(0xa070ff)};
  for (int i = 0; i < 22; ++i) {
    // Sprinkle centres keep to a band 20 to 32 px out, between the hole and the wavy edge. Their
    // ends can still cross that edge, which is why they are drawn under the clip.
    float a = Hash(i, 27) * 2 * kPi, rr = 20 + Hash(i, 28) * 12;
    V2 p = o + V2{std::cos(a) * rr, std::sin(a) * rr * 0.86f - 2};
    V2 d = Polar(Hash(i, 29) * kPi, 2.6f);
    c.Fill(Capsule(p - d, p + d, 1.3f), sprinkle[i % 5]);
  }
  c.PopClip();
  Highlight(c, glaze, o, 38, 0.7f);
  // The hole's inner wall.
  c.Soft(Intersect(Ellipse(o + V2{0, -1}, {16, 13}), Subtract(Everything(), Ellipse(o + V2{0, 3}, {14, 11}))), 1.5f,
         Hex(0x9a5a20, 0.8f));
}

void Knife(Canvas& c) {
  // Blade pointing right, handle on the left.
  Path blade;
  blade.MoveTo({70, 20})
      .LineTo({178, 20})
      .CubicTo({188, 22}, {192, 28}, {194, 34})
      .CubicTo({170, 46}, {120, 50}, {70, 48});
  Sdf b = blade.Fill();
  Sdf bolster = RoundRect({66, 34}, {6, 15}, 3);
  Sdf handle = RoundRect({36, 34}, {28, 10}, 9);
  DropShadow(c, Offset(Union({b, bolster, handle}), 2), 0.3f, 3);
  c.Fill(Offset(b, 2.5f), Hex(0x2a3040));
  // The blade darkens down to 0.8 of its height, y = 42.4, then turns bright again by y = 48,
  // which reads as a ground cutting edge.
  c.Fill(b, Linear({0, 20}, {0, 48},
                   {{0, Hex(0xf4f8ff)}, {0.55f, Hex(0xb8c4d8)}, {0.8f, Hex(0x8a96ac)}, {1, Hex(0xe8f0ff)}}));
  c.PushClip(b);
  c.Fill(Polyline({{74, 41}, {130, 43}, {186, 33}}, 1.6f), RGBA{1, 1, 1, 0.9f});
  c.Soft(RoundRect({120, 26}, {46, 3}, 3), 2, RGBA{1, 1, 1, 0.7f});
  c.PopClip();
  c.Fill(Offset(handle, 2.5f), Hex(0x2a1208));
  c.Fill(handle, Linear({0, 24}, {0, 44}, {{0, Hex(0xb8683a)}, {0.5f, Hex(0x7a3a18)}, {1, Hex(0x4a200c)}}));
  c.PushClip(handle);
  c.Soft(RoundRect({34, 28}, {22, 2.5f}, 2.5f), 1.5f, RGBA{1, 0.9f, 0.8f, 0.45f});
  c.PopClip();
  for (float x : {22.0f, 38.0f, 52.0f}) {
    c.Fill(Circle({x, 34}, 3.4f), Hex(0x2a1208));
    c.Fill(Circle({x, 34}, 2.4f), Radial({x - 0.8f, 33}, 3, {{0, Hex(0xffffff)}, {1, Hex(0x8a90a0)}}));
  }
  // Painted last because it hides both joints: it spans x 60 to 72, over the handle's end at 64
  // and the blade's start at 70.
  c.Fill(Offset(bolster, 2.2f), Hex(0x2a3040));
  c.Fill(bolster, Linear({60, 0}, {72, 0}, {{0, Hex(0xe8eef8)}, {1, Hex(0x6a7488)}}));
}

void Crusher(Canvas& c) {
  // A mallet: wooden handle, steel head with gold faces, tilted.
  V2 o{50, 50};
  // Parts are laid out upright and then go through this one transform, so they stay joined when
  // the tilt or scale changes. Gradients don't pass through it, so their points are given in final
  // canvas positions.
  auto place = [o](Sdf s) { return Move(Scale(Rotate(std::move(s), o, Deg(-35)), o, 0.9f), {2, 3}); };
  Sdf handle = place(RoundRect({50, 64}, {5.5f, 30}, 5));
  Sdf head = place(RoundRect({50, 30}, {28, 14}, 6));
  Sdf faces = place(Union(RoundRect({21, 30}, {4, 16}, 3), RoundRect({79, 30}, {4, 16}, 3)));
  Sdf all = Union({handle, head, faces});
  DropShadow(c, Offset(all, 2.5f));
  c.Fill(Offset(all, 2.5f), Hex(0x1e1a24));
  c.Fill(handle, Linear({30, 60}, {70, 70}, {{0, Hex(0xf0b070)}, {1, Hex(0x9a5a26)}}));
  c.Fill(head, Linear({30, 14}, {60, 50}, {{0, Hex(0xf0f4fa)}, {0.5f, Hex(0xa8b0c0)}, {1, Hex(0x5a6070)}}));
  c.Fill(faces, Linear({30, 10}, {70, 50}, {{0, Hex(0xffe080)}, {1, Hex(0xc07a10)}}));
  Bevel(c, head, 3, 0.6f, 0.3f);
  Bevel(c, faces, 2, 0.5f, 0.3f);
  Bevel(c, handle, 2, 0.4f, 0.3f);
  // The collar spans y 44 to 50 before the tilt, starting right where the head ends, and covers
  // the place where the handle enters it.
  c.Fill(place(RoundRect({50, 47}, {7, 3}, 1.5f)), Hex(0x5a6070));
}

void Bomb(Canvas& c) {
  V2 o{46, 56};
  float r = 34;
  Sdf body = Circle(o, r);
  // The cap's inner end lies about 3 px inside the ball's radius of 34. Cap and fuse are painted
  // before the body, so the ball covers the joint.
  Sdf cap = Rotate(RoundRect({66, 24}, {9, 7}, 2), {66, 24}, Deg(40));
  DropShadow(c, Offset(Union(body, cap), 3));
  c.Fill(Offset(cap, 2.5f), Hex(0x0a0a12));
  c.Fill(cap, Linear({58, 18}, {74, 30}, {{0, Hex(0xb8bcc8)}, {1, Hex(0x4a4e5a)}}));
  Path fuse;
  fuse.MoveTo({70, 20}).CubicTo({74, 10}, {82, 8}, {86, 12});
  c.Fill(fuse.Stroke(5), Hex(0x3a2410));
  c.Fill(fuse.Stroke(2.6f), Hex(0xc89a5a));
  GlossyBody(c, body, o, r, {Hex(0x7a7e94), Hex(0x34364a), Hex(0x14141e), Hex(0x05050a), 3.0f, 1.0f, false});
  // Spark at the fuse end.
  V2 s{87, 11};
  // Added to the colours beneath rather than laid over them, so the glow brightens the end of the
  // fuse instead of hiding it.
  c.Soft(Circle(s, 10), 6, Hex(0xffb020, 0.7f), Blend::Add);
  c.Fill(Star(s, 10, 3.5f, 8, 0, 0.6f), Hex(0xffd040));
  c.Fill(Star(s, 6, 2.2f, 8, Deg(22), 0.4f), Hex(0xffffff));
}

void ColorBomb(Canvas& c) {
  V2 o{50, 50};
  float r = 40;
  Sdf ball = Circle(o, r);
  DropShadow(c, Offset(ball, 3));
  c.Fill(Offset(ball, 3), Hex(0x241438));
  // Rainbow swirl: hue turns with angle and twists with radius.
  c.Fill(ball, [o, r](V2 p) {
    V2 d = p - o;
    // The angle jumps by a full turn at the left of the ball, but a full turn is exactly six hues,
    // so no seam shows. The second term adds 2.2 radians from centre to rim, which bends the
    // stripes into a swirl.
    float a = std::atan2(d.y, d.x) + Len(d) / r * 2.2f;
    const RGBA hues[] = {Hex(0xff3a4a), Hex(0xff9a1a), Hex(0xffe030), Hex(0x5ad03a), Hex(0x2a8aff), Hex(0xa040f0)};
    float t = (a / (2 * kPi) + 1.0f) * 6.0f;
    int i = static_cast<int>(std::floor(t));
    // Colours blend only in the middle third or so of each step, which leaves broad plain bands.
    // For example, 20 px right of the centre a is 1.1 and t about 7.05, so i = 7, f is 0 and the
    // pixel takes hue 1.
    float f = Smooth(0.35f, 0.65f, t - i);
    // The double remainder keeps the index within 0 to 5 even for a negative i, where a single %
    // in C++ would give a negative result.
    return Mix(hues[((i % 6) + 6) % 6], hues[((i + 1) % 6 + 6) % 6], f);
  });
  c.PushClip(ball);
  // One overlay does both light and shade: white fades out by 0.55 of the radius and black builds
  // up after it. The centre is up and left, so the lower right rim, about 58 px away, comes out
  // nearly darkest.
  c.Fill(Everything(), Radial(o + V2{-12, -14}, 62,
                              {{0, RGBA{1, 1, 1, 0.35f}},
                               {0.55f, RGBA{1, 1, 1, 0}},
                               {0.8f, RGBA{0, 0, 0, 0.1f}},
                               {1, RGBA{0, 0, 0, 0.45f}}}));
  c.PopClip();
  Highlight(c, ball, o, r, 1.0f);
  c.Fill(Star(o + V2{18, 16}, 6, 2, 4, 0, 0.5f), RGBA{1, 1, 1, 0.9f});
}

void Swap(Canvas& c) {
  V2 o{50, 50};
  // Two curved arrows chasing each other around the centre.
  auto arrow = [&](float start, RGBA light, RGBA dark) {
    std::vector<V2> arc;
    for (int i = 0; i <= 24; ++i) arc.push_back(o + Polar(start + Deg(130.0f * i / 24), 30));
    V2 end = arc.back();
    // The direction along the circle at the arc's end is square to the radius, so the head
    // continues the curve, while n sets its base across the stroke.
    V2 dir = Norm(Perp(end - o));
    V2 n = Norm(end - o);
    Sdf body = Polyline(arc, 7);
    // The tip stands 17 px beyond the arc's end and the base reaches 14 to each side, so the head
    // is clearly wider than the shaft.
    Sdf head = Offset(Polygon({end + dir * 17, end + n * 14, end - n * 14}), 1.5f);
    Sdf shape = Union(body, head);
    DropShadow(c, Offset(shape, 2.5f), 0.3f, 3);
    c.Fill(Offset(shape, 2.5f), Shade(dark, 0.5f));
    c.Fill(shape, Linear(o + V2{-30, -30}, o + V2{30, 30}, {{0, light}, {1, dark}}));
    Bevel(c, shape, 2.5f, 0.5f, 0.2f);
  };
  arrow(Deg(190), Hex(0x9af070), Hex(0x2a9a2a));
  arrow(Deg(10), Hex(0x80d0ff), Hex(0x1a6ad0));
}

// A radius of 8 on a 32 px canvas leaves 8 px on each side for the 7 px softness, so the dot can
// fade before the border.
void Particle(Canvas& c) { c.Soft(Circle({16, 16}, 8), 7, kWhite); }

void Sparkle(Canvas& c) {
  V2 o{32, 32};
  c.Soft(Circle(o, 10), 9, RGBA{1, 1, 1, 0.6f});
  // The long points reach 30 of the 32 px available. The smaller star is turned by 45 degrees, so
  // its points fall between them.
  c.Fill(Star(o, 30, 4.5f, 4, Deg(-90), 1.0f), kWhite);
  c.Fill(Star(o, 14, 3, 4, Deg(-45), 0.8f), RGBA{1, 1, 1, 0.8f});
}

}  // namespace

// The powerups and collectibles share the 100 px square of the fruits; the knife, particle and
// sparkle have sizes of their own, matched to the fixed coordinates in their draw code.
void AddItemSprites(std::vector<SpriteDef>& out) {
  out.push_back({"cake", 100, 100, {0.5f, 0.5f}, "slice of layered cake with cream and a cherry (collectible)", Cake});
  out.push_back({"cupcake",
                 100,
                 100,
                 {0.5f, 0.5f},
                 "cupcake in a blue wrapper with pink frosting and a cherry (collectible)",
                 Cupcake});
  out.push_back({"donut", 100, 100, {0.5f, 0.5f}, "pink glazed donut with sprinkles (collectible)", Donut});
  out.push_back({"knife", 200, 68, {0.5f, 0.5f}, "chef's knife, blade to the right, for the long-chain strike", Knife});
  out.push_back({"crusher", 100, 100, {0.5f, 0.5f}, "steel mallet with gold faces (crusher powerup)", Crusher});
  out.push_back({"bomb", 100, 100, {0.5f, 0.5f}, "round black bomb with a lit fuse (bomb powerup)", Bomb});
  out.push_back({"color_bomb", 100, 100, {0.5f, 0.5f}, "glossy rainbow swirl ball (colour bomb powerup)", ColorBomb});
  out.push_back(
      {"swap", 100, 100, {0.5f, 0.5f}, "green and blue curved arrows chasing each other (swap powerup)", Swap});
  out.push_back({"particle", 32, 32, {0.5f, 0.5f}, "soft white dot for particle effects (tint it)", Particle});
  out.push_back({"sparkle", 64, 64, {0.5f, 0.5f}, "white four-point sparkle (tint it)", Sparkle});
}

}  // namespace art
