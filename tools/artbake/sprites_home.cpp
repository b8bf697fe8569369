// The home screen and its popups: the mascot (a round apple with a face,
// cut into parts that move on their own: body, leaf, eyes, mouths, hands,
// ground shadow), the title ribbon, round icon buttons, the page arrows and
// the settings switch.
#include "sprites.h"
#include "style.h"

namespace art {
namespace {

// RoundIcon falls back to kIconGloss; buttons in the orange style pass kOrangeGloss instead.
const Gloss kRedGloss{Hex(0xff9a8a), Hex(0xf03a3a), Hex(0xb01028), Hex(0x5a0818), 3.5f, 0.85f, false};
const Gloss kIconGloss{Hex(0xa8e4ff), Hex(0x3aa0f0), Hex(0x1a68c8), Hex(0x0c3a7a), 2.5f, 0.6f, true};
const Gloss kOrangeGloss{Hex(0xffe08a), Hex(0xffa020), Hex(0xe06a00), Hex(0x7a3000), 2.5f, 0.6f, true};

void MascotBody(Canvas& c) {
  V2 o{110, 116};
  // An apple: two lobes at the top, a softer point below.
  Sdf body =
      SmoothUnion(SmoothUnion(Circle({86, 104}, 70), Circle({134, 104}, 70), 24), Ellipse({110, 140}, {74, 62}), 30);
  // Caps the body at x 6 to 214 and y 16 to 216, so that however far the blends bulge, a few
  // pixels of the 220 px canvas remain for the outline.
  body = Intersect(body, RoundRect({110, 116}, {104, 100}, 40));
  GlossyBody(c, body, o, 96, kRedGloss);
  // Cheeks.
  c.Soft(Ellipse({62, 142}, {18, 11}), 7, Hex(0xff8aa0, 0.75f));
  c.Soft(Ellipse({158, 142}, {18, 11}), 7, Hex(0xff8aa0, 0.75f));
  // The dimple the stem sits in.
  c.Soft(Ellipse({110, 44}, {16, 6}), 5, Hex(0x5a0818, 0.45f));
}

// The stem goes first and the leaf covers part of it near (50, 36), where the leaf springs from
// the stem.
void MascotLeaf(Canvas& c) {
  Path stem;
  stem.MoveTo({44, 70}).CubicTo({44, 56}, {46, 42}, {54, 30});
  c.Fill(stem.Stroke(9), Hex(0x4a2a10));
  c.Fill(stem.Stroke(6), Linear({40, 0}, {56, 0}, {{0, Hex(0xa0643a)}, {1, Hex(0x6a3a18)}}));
  Path leaf;
  leaf.MoveTo({50, 36}).CubicTo({58, 8}, {80, 4}, {92, 10}).CubicTo({86, 34}, {70, 44}, {50, 36});
  Sdf l = leaf.Fill();
  c.Fill(Offset(l, 2.5f), Hex(0x1a5a10));
  c.Fill(l, Linear({50, 36}, {92, 10}, {{0, Hex(0x5ad03a)}, {1, Hex(0x9af060)}}));
  Path vein;
  vein.MoveTo({54, 34}).CubicTo({66, 26}, {76, 18}, {88, 12});
  c.Fill(vein.Stroke(1.6f), Hex(0x2a8a1a, 0.8f));
}

// Both states are drawn for the same 44 by 52 canvas and centred on x = 22, so one can replace the
// other without the eye jumping.
void MascotEye(Canvas& c, bool closed) {
  if (closed) {
    // A happy closed eye: an arc bowed upwards.
    Path arc;
    arc.MoveTo({8, 30}).CubicTo({14, 16}, {30, 16}, {36, 30});
    c.Fill(arc.Stroke(7), Hex(0x2a0a18));
    return;
  }
  Sdf white = Ellipse({22, 26}, {17, 22});
  c.Fill(Offset(white, 2.5f), Hex(0x2a0a18));
  c.Fill(white, Linear({0, 4}, {0, 48}, {{0, Hex(0xffffff)}, {1, Hex(0xdde4f0)}}));
  // Set 2 px right and 3 px down from the centre of the white, which gives the eye its direction.
  // Nothing clips it, so a bigger shift must still keep it within the white.
  Sdf pupil = Ellipse({24, 29}, {10, 13});
  c.Fill(pupil, Radial({22, 26}, 14, {{0, Hex(0x3a2a5a)}, {1, Hex(0x120818)}}));
  c.Fill(Circle({20, 23}, 4.5f), kWhite);
  c.Fill(Circle({28, 35}, 2), Hex(0xffffff, 0.8f));
}

// As with the eyes, both mouths share one canvas size and are centred on x = 40, so they can be
// swapped in place.
void MascotMouth(Canvas& c, bool open) {
  if (!open) {
    Path smile;
    smile.MoveTo({12, 12}).CubicTo({24, 38}, {56, 38}, {68, 12});
    c.Fill(smile.Stroke(7), Hex(0x2a0a18));
    return;
  }
  Path m;
  m.MoveTo({8, 8}).CubicTo({20, 10}, {60, 10}, {72, 8}).CubicTo({68, 40}, {12, 40}, {8, 8});
  Sdf mouth = m.Fill();
  c.Fill(Offset(mouth, 2.5f), Hex(0x2a0a18));
  c.Fill(mouth, Hex(0x5a0a20));
  // The tongue spans y 27 to 53, but the mouth's lower edge is at about 32 in the middle. The clip
  // leaves just the top of the tongue showing, and trims the teeth along the upper lip.
  c.PushClip(mouth);
  c.Fill(Ellipse({40, 40}, {20, 13}), Hex(0xff6a80));
  c.Fill(RoundRect({40, 10}, {24, 4}, 2), kWhite);
  c.PopClip();
}

void MascotHand(Canvas& c) {
  // Joined before the outline is drawn, so the dark line runs around palm and thumb together with
  // no seam between them.
  Sdf hand = Union(Circle({22, 24}, 15), Ellipse({34, 16}, {6, 8}));
  c.Fill(Offset(hand, 2.5f), Hex(0x5a0818));
  c.Fill(hand, Radial({17, 18}, 22, {{0, Hex(0xffffff)}, {1, Hex(0xdad4e4)}}));
}

// A sprite of its own, so it can stay on the ground while the body moves.
void MascotShadow(Canvas& c) { c.Soft(Ellipse({100, 20}, {80, 10}), 8, Hex(0x2a1a40, 0.45f)); }

void TitleRibbon(Canvas& c) {
  // A banner with folded tails either side.
  Sdf tailL = Polygon({{10, 34}, {70, 34}, {70, 96}, {10, 96}, {30, 65}});
  Sdf tailR = Polygon({{470, 34}, {410, 34}, {410, 96}, {470, 96}, {450, 65}});
  // The tails are painted before the band, which spans x 50 to 430 and so hides 20 px of each.
  // That overlap keeps a gap from opening, and lets the band's shadow fall on the tails.
  c.Fill(Offset(Union(tailL, tailR), 2.5f), Hex(0x5a0a30));
  c.Fill(tailL, Linear({0, 34}, {0, 96}, {{0, Hex(0xd0306a)}, {1, Hex(0x8a1040)}}));
  c.Fill(tailR, Linear({0, 34}, {0, 96}, {{0, Hex(0xd0306a)}, {1, Hex(0x8a1040)}}));
  Sdf band = RoundRect({240, 54}, {190, 40}, 14);
  DropShadow(c, band, 0.4f, 4);
  c.Fill(Offset(band, 3), Hex(0x5a0a30));
  c.Fill(band, Linear({0, 14}, {0, 94}, {{0, Hex(0xff7ab0)}, {0.5f, Hex(0xf0407e)}, {1, Hex(0xc01a5a)}}));
  Bevel(c, band, 4, 0.45f, 0.3f);
  c.Stroke(Offset(band, -7), 2, Hex(0xffd0e4, 0.7f));
}

// Round button with a white icon, as the sound switches.
void RoundIcon(Canvas& c, const Sdf& icon, const Gloss& g = kIconGloss) {
  V2 o{32, 32};
  GlossyBody(c, Circle(o, 27), o, 27, g);
  // A slightly larger copy, shifted down, gives the icon a shaded lower edge. Its dark blue is
  // fixed, so orange buttons get it too. Icons are drawn in the button's own 64 px space, around
  // (32, 32).
  c.Fill(Move(Offset(icon, 1.2f), {0, 1.5f}), Hex(0x0c3a7a, 0.55f));
  c.Fill(icon, kWhite);
}

Sdf Gear() {
  // Eight teeth reach out to 17 with valleys at 12.5; the disc of 13.5 fills the valleys, so the
  // teeth stand 3.5 high. The hole is cut last, since the disc would otherwise fill it.
  Sdf teeth = Star({32, 32}, 17, 12.5f, 8, 0, 1.2f);
  return Subtract(Union(teeth, Circle({32, 32}, 13.5f)), Circle({32, 32}, 5.5f));
}

// The two directions mirror each other about x = 32: matching x values add up to 64, as 25 and 39
// do.
Sdf Chevron(bool left) {
  std::vector<V2> pts =
      left ? std::vector<V2>{{37, 18}, {25, 32}, {37, 46}} : std::vector<V2>{{27, 18}, {39, 32}, {27, 46}};
  return Polyline(pts, 4.5f);
}

// The shaft starts at x = 21, just inside the head's point at 19, and has the same thickness, so
// the join doesn't show.
Sdf BackArrow() { return Union(Polyline({{30, 20}, {19, 32}, {30, 44}}, 4), Capsule({21, 32}, {44, 32}, 4)); }

void Switch(Canvas& c, bool on) {
  // The corner radius equals the half-height, 22, which makes the ends full half circles.
  Sdf track = RoundRect({50, 28}, {44, 22}, 22);
  c.Fill(Offset(track, 2.5f), on ? Hex(0x1a6a10) : Hex(0x4a4458));
  c.Fill(track, on ? Linear({0, 6}, {0, 50}, {{0, Hex(0x5ad03a)}, {1, Hex(0x2a9a1a)}})
                   : Linear({0, 6}, {0, 50}, {{0, Hex(0xa8a2b8)}, {1, Hex(0x7a748c)}}));
  c.PushClip(track);
  // The track moved down by 4 leaves a strip under its top edge, which reads as an inner shadow.
  // The clip keeps it off the surroundings.
  c.Soft(Subtract(Everything(), Move(track, {0, 4})), 3, RGBA{0, 0, 0, 0.3f});
  c.PopClip();
  // The centres 28 and 72 are those of the track's round ends, 6 + 22 and 94 - 22. A knob of
  // radius 18 thus keeps an even 4 px border at either end.
  V2 k{on ? 72.f : 28.f, 28};
  Sdf knob = Circle(k, 18);
  DropShadow(c, knob, 0.35f, 2);
  c.Fill(knob, Radial(k + V2{-5, -6}, 24, {{0, Hex(0xffffff)}, {1, Hex(0xd8dce8)}}));
}

}  // namespace

void AddHomeSprites(std::vector<SpriteDef>& out) {
  out.push_back(
      {"mascot_body", 220, 220, {0.5f, 0.5f}, "mascot: round red apple body with cheeks (no face)", MascotBody});
  // On the 100 by 76 canvas this pivot is about (44, 70), where the stem's curve begins, so
  // turning the sprite swings the leaf about its foot. Change the two together.
  out.push_back(
      {"mascot_leaf", 100, 76, {0.44f, 0.92f}, "mascot: stem and leaf; pivot at the stem's foot", MascotLeaf});
  out.push_back(
      {"mascot_eye", 44, 52, {0.5f, 0.5f}, "mascot: open eye with shine", [](Canvas& c) { MascotEye(c, false); }});
  out.push_back({"mascot_eye_closed", 44, 52, {0.5f, 0.5f}, "mascot: closed happy eye (wink)", [](Canvas& c) {
                   MascotEye(c, true);
                 }});
  out.push_back({"mascot_mouth", 80, 48, {0.5f, 0.5f}, "mascot: smile", [](Canvas& c) { MascotMouth(c, false); }});
  out.push_back({"mascot_mouth_open", 80, 48, {0.5f, 0.5f}, "mascot: open laughing mouth", [](Canvas& c) {
                   MascotMouth(c, true);
                 }});
  out.push_back({"mascot_hand", 48, 44, {0.5f, 0.5f}, "mascot: white round hand", MascotHand});
  out.push_back({"mascot_shadow", 200, 40, {0.5f, 0.5f}, "mascot: soft ground shadow", MascotShadow});
  out.push_back({"title_ribbon", 480, 110, {0.5f, 0.5f}, "pink title ribbon with folded tails", TitleRibbon});
  out.push_back({"icon_settings", 64, 64, {0.5f, 0.5f}, "blue round button, white gear", [](Canvas& c) {
                   RoundIcon(c, Gear());
                 }});
  out.push_back({"icon_rate", 64, 64, {0.5f, 0.5f}, "orange round button, white star", [](Canvas& c) {
                   RoundIcon(c, Star({32, 33}, 17, 7.5f, 5, 0, 1.5f), kOrangeGloss);
                 }});
  out.push_back({"icon_back", 64, 64, {0.5f, 0.5f}, "blue round button, white back arrow", [](Canvas& c) {
                   RoundIcon(c, BackArrow());
                 }});
  out.push_back({"arrow_page_left",
                 64,
                 64,
                 {0.5f, 0.5f},
                 "orange round button, white chevron left (previous page)",
                 [](Canvas& c) { RoundIcon(c, Chevron(true), kOrangeGloss); }});
  out.push_back(
      {"arrow_page_right", 64, 64, {0.5f, 0.5f}, "orange round button, white chevron right (next page)", [](Canvas& c) {
         RoundIcon(c, Chevron(false), kOrangeGloss);
       }});
  out.push_back(
      {"switch_on", 100, 56, {0.5f, 0.5f}, "green switch, knob to the right (on)", [](Canvas& c) { Switch(c, true); }});
  out.push_back({"switch_off", 100, 56, {0.5f, 0.5f}, "grey switch, knob to the left (off)", [](Canvas& c) {
                   Switch(c, false);
                 }});
}

}  // namespace art
