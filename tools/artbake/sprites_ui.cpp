// Interface pieces: stars, coin, heart, panels, buttons, bars, badges and
// small icons. Panels, buttons and bars keep their middles plain so they
// stretch as nine-slice images.
#include "sprites.h"
#include "style.h"

namespace art {
namespace {

// Layers go down back to front: shadow, outline, gold body, facets, gloss. Later fills cover
// earlier ones, so the order matters, and the two clips are pushed and popped in pairs so that
// neither limits what is painted after it.
void StarOn(Canvas& c) {
  V2 o{40, 42};
  // Outer radius 36, inner radius 17, five points, the first one at -90 degrees, which is straight
  // up because y grows downward. With the outline of 3 the star reaches 39 from x = 40 and so
  // stays inside the 80 wide sprite.
  Sdf star = Star(o, 36, 17, 5, Deg(-90), 5);
  DropShadow(c, Offset(star, 3));
  c.Fill(Offset(star, 3), Hex(0x8a4a00));
  c.Fill(star, Radial({32, 26}, 50, {{0, Hex(0xfffbd0)}, {0.35f, Hex(0xffd83a)}, {1, Hex(0xf08a00)}}));
  c.PushClip(star);
  // Facets: each tip has a lit and a shaded half.
  for (int i = 0; i < 5; ++i) {
    // Tips are 72 degrees apart (-90, -18, 54 and so on) and a further 36 degrees leads to the
    // valley after the tip. The triangle's radii 40 and 20 overshoot the star's 36 and 17 on
    // purpose; the clip trims them to the rounded edge.
    float a = Deg(-90 + 72.0f * i);
    std::vector<V2> half = {o, o + Polar(a, 40), o + Polar(a + Deg(36), 20)};
    c.Fill(Polygon(half), RGBA{0.95f, 0.55f, 0.0f, 0.22f});
  }
  c.PopClip();
  // A clip 3 units inside the star keeps a band of plain gold between the gloss and the outline.
  c.PushClip(Offset(star, -3));
  c.Soft(Rotate(Ellipse({33, 30}, {9, 5}), {33, 30}, Deg(-35)), 2, RGBA{1, 1, 1, 0.85f});
  c.Soft(Circle({20, 38}, 2.2f), 1, RGBA{1, 1, 1, 0.8f});
  c.PopClip();
}

void StarOff(Canvas& c) {
  // Centre, radii, roundness and rim width match StarOn, so the two sprites line up when one
  // replaces the other. The values are positional: 6 and 78 are the ends of the fill gradient, 42
  // - 36 and 42 + 36.
  DrawSunkenStar(
      c,
      {{40, 42}, 36, 17, 5, 3, Hex(0x3a3050, 0.9f), 6, 78, Hex(0x8a82a0), Hex(0x5a5270), 4, 3, Hex(0x1a1428, 0.55f)});
}

void Coin(Canvas& c) {
  V2 o{32, 32};
  Sdf rim = Circle(o, 28);
  DropShadow(c, Offset(rim, 2.5f), 0.35f, 2.5f);
  c.Fill(Offset(rim, 2.5f), Hex(0x7a4200));
  c.Fill(rim, Linear({10, 8}, {54, 58}, {{0, Hex(0xfff0a0)}, {0.5f, Hex(0xffc020)}, {1, Hex(0xd07a00)}}));
  Sdf face = Circle(o, 21);
  // The face runs dark to light while the rim runs light to dark along the same diagonal. That
  // reversal is what makes the face look pressed into the coin.
  c.Fill(face, Linear({10, 8}, {54, 58}, {{0, Hex(0xe89a10)}, {1, Hex(0xffd850)}}));
  Sdf star = Star(o, 13, 6, 5, Deg(-90), 1.5f);
  // The dark copy has to come before the star: only its lower right edge stays visible and gives
  // the star thickness.
  c.Fill(Move(star, {0.8f, 1.2f}), Hex(0xb86a00));
  c.Fill(star, Linear({20, 18}, {44, 46}, {{0, Hex(0xfffbe0)}, {1, Hex(0xffc830)}}));
  Highlight(c, rim, o, 28, 0.8f);
}

void Heart(Canvas& c) {
  Sdf heart = HeartShape();
  // The circle (32, 30) with radius 26 only places the gradient, shades and highlight; the heart
  // itself is the clip. The braces follow the field order of Gloss: light, mid, dark, outline,
  // outline width, shine, shadow.
  GlossyBody(c, heart, {32, 30}, 26, {Hex(0xff9aa8), Hex(0xf02a48), Hex(0xa00a26), Hex(0x5a0414), 2.8f, 1.0f, true});
}

void Panel(Canvas& c) {
  // Sizes are half extents, so the outer shape spans 6 to 114 and the inner one 15 to 105. The
  // frame is therefore 9 wide on each side, and the gradients below use the same end points.
  Sdf outer = RoundRect({60, 60}, {54, 54}, 34);
  Sdf inner = RoundRect({60, 60}, {45, 45}, 26);
  DropShadow(c, outer, 0.4f, 4);
  c.Fill(Offset(outer, 2), Hex(0x5a2e6a));
  c.Fill(outer, Linear({0, 6}, {0, 114}, {{0, Hex(0xb07ad0)}, {1, Hex(0x7a3e9a)}}));
  Bevel(c, outer, 3, 0.45f, 0.25f);
  c.Fill(inner, Linear({0, 15}, {0, 105}, {{0, Hex(0xfff9f0)}, {1, Hex(0xf4e6d4)}}));
  c.PushClip(inner);
  // This is the area outside a copy of the inner shape moved 4 down. Within the clip only the
  // strip from y = 15 to 19 and the upper corners remain, blurred, which reads as the frame's
  // shadow falling on the cream.
  c.Soft(Subtract(Everything(), Move(inner, {0, 4})), 3, Hex(0x5a2e6a, 0.3f));
  c.PopClip();
}

void Button(Canvas& c, RGBA light, RGBA mid, RGBA dark, RGBA lip) {
  // The base spans y 10 to 86 and the face 6 to 78 at the same width. Painting the face over the
  // base leaves 8 units of lip showing at the bottom; changing either height changes the lip.
  Sdf base = RoundRect({110, 48}, {104, 38}, 32);
  Sdf face = RoundRect({110, 42}, {104, 36}, 32);
  DropShadow(c, Offset(base, 2), 0.35f, 3);
  c.Fill(Offset(base, 2.5f), Shade(lip, 0.45f));
  c.Fill(base, lip);
  c.Fill(face, Linear({0, 6}, {0, 78}, {{0, light}, {0.5f, mid}, {1, dark}}));
  c.PushClip(face);
  // The gloss band spans y 10 to 38, the same range as its gradient, so it fades from 0.55 to 0.08
  // exactly over its own height.
  c.Fill(RoundRect({110, 24}, {92, 14}, 14),
         Linear({0, 10}, {0, 38}, {{0, RGBA{1, 1, 1, 0.55f}}, {1, RGBA{1, 1, 1, 0.08f}}}));
  c.PopClip();
  c.Stroke(Offset(face, -1.0f), 1.5f, RGBA{1, 1, 1, 0.35f});
}

void BarBg(Canvas& c) {
  // The corner radius equals the half height of 16, so the ends are half circles. Stretching may
  // only touch the straight part between them.
  Sdf bar = RoundRect({150, 20}, {146, 16}, 16);
  c.Fill(Offset(bar, 2), Hex(0xffffff, 0.8f));
  c.Fill(bar, Linear({0, 4}, {0, 36}, {{0, Hex(0x3a2450)}, {1, Hex(0x5a3e78)}}));
  c.PushClip(bar);
  c.Soft(Subtract(Everything(), Move(bar, {0, 4})), 3, Hex(0x100818, 0.5f));
  c.PopClip();
}

void BarFill(Canvas& c) {
  // Half height 14 against 16 in BarBg leaves 2 units of track visible above and below when the
  // two images are laid over each other. Both have the same length, so a full bar reaches the ends
  // of the track.
  Sdf bar = RoundRect({150, 20}, {146, 14}, 14);
  c.Fill(bar, Linear({0, 6}, {0, 34}, {{0, Hex(0xd8ff80)}, {0.5f, Hex(0x6ad030)}, {1, Hex(0x2e8a1a)}}));
  c.PushClip(bar);
  c.Fill(RoundRect({150, 13}, {140, 4}, 4), RGBA{1, 1, 1, 0.5f});
  c.PopClip();
  c.Stroke(bar, 1.2f, Hex(0x1e5a10, 0.6f));
}

void GoalSlot(Canvas& c) {
  Sdf slot = RoundRect({50, 50}, {46, 46}, 22);
  // The white is a whole shape and not a ring, so it also lies under the slot. The slot's own fill
  // is only about half opaque, and the white shows through and lightens it.
  c.Fill(Offset(slot, 1.5f), Hex(0xffffff, 0.7f));
  c.Fill(slot, Linear({0, 4}, {0, 96}, {{0, Hex(0x4a2e66, 0.55f)}, {1, Hex(0x6a4a8a, 0.45f)}}));
  c.PushClip(slot);
  c.Soft(Subtract(Everything(), Move(slot, {0, 5})), 4, Hex(0x1a0e28, 0.45f));
  c.PopClip();
}

void MovesBadge(Canvas& c) {
  V2 o{70, 70};
  // Sixteen shallow points, 66 outside and 58 inside, become a scalloped edge once they are
  // rounded by 6.
  Sdf scallop = Star(o, 66, 58, 16, 0, 6);
  DropShadow(c, scallop, 0.4f, 4);
  c.Fill(Offset(scallop, 2), Hex(0x7a3a00));
  c.Fill(scallop, Radial({52, 46}, 90, {{0, Hex(0xfff2a0)}, {0.5f, Hex(0xffc030)}, {1, Hex(0xe07a00)}}));
  Sdf disc = Circle(o, 50);
  c.Fill(Offset(disc, 2.5f), Hex(0xa05a00));
  c.Fill(disc, Radial({56, 50}, 70, {{0, Hex(0xc070f0)}, {0.6f, Hex(0x8a38c8)}, {1, Hex(0x5a1a8e)}}));
  c.PushClip(disc);
  c.Soft(Subtract(Everything(), Move(disc, {0, 5})), 4, Hex(0x2a0848, 0.5f));
  c.PopClip();
  Highlight(c, disc, o, 50, 0.45f);
}

void Tick(Canvas& c) {
  V2 o{32, 32};
  Sdf disc = Circle(o, 28);
  GlossyBody(c, disc, o, 28, {Hex(0xb8ff80), Hex(0x4ac828), Hex(0x1e8a14), Hex(0x0e4a0a), 2.5f, 0.6f, true});
  Sdf check = Polyline({{18, 33}, {28, 43}, {46, 22}}, 5);
  // Grown by 1 and moved 2 down, the dark copy peeks out below the white check as its shadow.
  c.Fill(Move(Offset(check, 1), {0, 2}), Hex(0x0e4a0a, 0.6f));
  c.Fill(check, kWhite);
}

void Lock(Canvas& c) {
  Path shackle;
  shackle.MoveTo({20, 32}).LineTo({20, 22}).CubicTo({20, 8}, {44, 8}, {44, 22}).LineTo({44, 32});
  // Stroking turns the open path into a solid shape 7 wide. Its legs end at y = 32 while the body
  // starts at 28, so the body, painted later, hides the ends.
  Sdf loop = shackle.Stroke(7);
  Sdf body = RoundRect({32, 44}, {22, 16}, 5);
  // One shadow for the union; separate shadows would darken twice where loop and body overlap.
  DropShadow(c, Offset(Union(loop, body), 2));
  c.Fill(Offset(loop, 2), Hex(0x2a2a34));
  c.Fill(loop, Linear({14, 0}, {50, 0}, {{0, Hex(0xf0f2f8)}, {1, Hex(0x7a8090)}}));
  c.Fill(Offset(body, 2.5f), Hex(0x6a3a00));
  c.Fill(body, Linear({0, 28}, {0, 60}, {{0, Hex(0xffe070)}, {1, Hex(0xd08a00)}}));
  Bevel(c, body, 2.5f, 0.5f, 0.25f);
  c.Fill(Union(Circle({32, 42}, 4.5f), RoundRect({32, 49}, {2, 5}, 1.5f)), Hex(0x5a3000));
}

void Plus(Canvas& c) {
  V2 o{24, 24};
  Sdf disc = Circle(o, 20);
  GlossyBody(c, disc, o, 20, {Hex(0xb8ff80), Hex(0x4ac828), Hex(0x1e8a14), Hex(0x0e4a0a), 2.5f, 0.5f, true});
  // The bars are joined into one shape because the shadow below is half transparent: filled one by
  // one, they would leave a darker square at the crossing.
  Sdf cross = Union(RoundRect(o, {11, 3.6f}, 2), RoundRect(o, {3.6f, 11}, 2));
  c.Fill(Move(cross, {0, 1.5f}), Hex(0x0e4a0a, 0.5f));
  c.Fill(cross, kWhite);
}

void Close(Canvas& c) {
  V2 o{32, 32};
  Sdf disc = Circle(o, 26);
  GlossyBody(c, disc, o, 26, {Hex(0xffa0a0), Hex(0xf0384a), Hex(0xa81226), Hex(0x5a0414), 2.5f, 0.5f, true});
  Sdf x = Union(Capsule({22, 22}, {42, 42}, 4.2f), Capsule({42, 22}, {22, 42}, 4.2f));
  c.Fill(Move(x, {0, 1.5f}), Hex(0x5a0414, 0.5f));
  c.Fill(x, kWhite);
}

void Bubble(Canvas& c) {
  // Radius and half height are both 28, which leaves a straight middle only from x = 32 to 48.
  // That is the part that can stretch without bending the round ends.
  Sdf b = RoundRect({40, 32}, {36, 28}, 28);
  c.Fill(Offset(b, 2.5f), Hex(0xffffff));
  c.Fill(b, Linear({0, 4}, {0, 60}, {{0, Hex(0xff7a7a)}, {1, Hex(0xd81a30)}}));
  c.PushClip(b);
  c.Fill(RoundRect({40, 18}, {26, 8}, 8), RGBA{1, 1, 1, 0.35f});
  c.PopClip();
}

}  // namespace

// Entries are appended and what is already in the list stays. The two sizes are the canvas the
// painter's fixed coordinates were written for, so a size can't be changed here without reworking
// its function.
void AddUiSprites(std::vector<SpriteDef>& out) {
  out.push_back({"star_on", 80, 80, {0.5f, 0.5f}, "earned star: glossy gold", StarOn});
  out.push_back({"star_off", 80, 80, {0.5f, 0.5f}, "star not yet earned: dull sunken grey-violet", StarOff});
  out.push_back({"coin", 64, 64, {0.5f, 0.5f}, "gold coin with a star", Coin});
  out.push_back({"heart", 64, 64, {0.5f, 0.5f}, "glossy red heart (a life)", Heart});
  out.push_back(
      {"panel", 120, 120, {0.5f, 0.5f}, "rounded popup panel: violet frame, cream inside (nine-slice)", Panel});
  // Button needs four colours besides the canvas, so a lambda binds them and leaves a painter that
  // takes only the canvas. Their order is light, mid, dark, lip.
  out.push_back({"button_green", 220, 96, {0.5f, 0.5f}, "green pill button with a 3D lip (nine-slice)", [](Canvas& c) {
                   Button(c, Hex(0xb8f570), Hex(0x5cc834), Hex(0x34a020), Hex(0x1e6e14));
                 }});
  out.push_back(
      {"button_orange", 220, 96, {0.5f, 0.5f}, "orange pill button with a 3D lip (nine-slice)", [](Canvas& c) {
         Button(c, Hex(0xffd070), Hex(0xff9a22), Hex(0xf07010), Hex(0xa84a08));
       }});
  out.push_back({"button_blue", 220, 96, {0.5f, 0.5f}, "blue pill button with a 3D lip (nine-slice)", [](Canvas& c) {
                   Button(c, Hex(0x9ae0ff), Hex(0x3aa8f0), Hex(0x1a78d8), Hex(0x0e4a98));
                 }});
  out.push_back({"bar_bg", 300, 40, {0.5f, 0.5f}, "sunken dark track of the score bar (stretch horizontally)", BarBg});
  out.push_back(
      {"bar_fill", 300, 40, {0.5f, 0.5f}, "green glossy fill of the score bar (fill from the left)", BarFill});
  out.push_back(
      {"goal_slot", 100, 100, {0.5f, 0.5f}, "sunken translucent rounded square behind a goal picture", GoalSlot});
  out.push_back({"moves_badge",
                 140,
                 140,
                 {0.5f, 0.5f},
                 "gold scalloped badge with a violet centre for the moves count",
                 MovesBadge});
  out.push_back({"tick", 64, 64, {0.5f, 0.5f}, "green round badge with a white check mark (goal done)", Tick});
  out.push_back({"lock", 64, 64, {0.5f, 0.5f}, "gold padlock (locked level or powerup)", Lock});
  out.push_back({"plus", 48, 48, {0.5f, 0.5f}, "green round badge with a white plus (get more)", Plus});
  out.push_back({"close", 64, 64, {0.5f, 0.5f}, "red round close button with a white cross", Close});
  out.push_back({"bubble", 80, 64, {0.5f, 0.5f}, "red count bubble with a white rim (stretches horizontally)", Bubble});
}

}  // namespace art
