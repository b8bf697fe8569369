// Popup pieces: the title ribbon, the sunken slot a won star drops into,
// the tutorial's hand, the pause button, a cross for a goal not met and a
// broken heart for the life a lost level takes.
#include "sprites.h"
#include "style.h"

namespace art {
namespace {

// Painted from back to front: tails, dark folds, then the band. The folds reach x 56 and 184 while
// the band spans 52 to 188, so it covers their inner edges and they seem to pass behind it.
void Ribbon(Canvas& c) {
  // A wide band with folded tails: the middle stretches, the ends stay.
  Path tails;
  // The point at {18, 58} lies inside the tail's outer edge at x 4 and cuts the swallowtail notch.
  tails.MoveTo({4, 30}).LineTo({40, 30}).LineTo({40, 86}).LineTo({4, 86}).LineTo({18, 58}).Close();
  Path tailsR;
  tailsR.MoveTo({236, 30}).LineTo({200, 30}).LineTo({200, 86}).LineTo({236, 86}).LineTo({222, 58}).Close();
  Sdf t = Union(tails.Fill(), tailsR.Fill());
  DropShadow(c, t, 0.3f, 3);
  c.Fill(t, Linear({0, 30}, {0, 86}, {{0, Hex(0xc0306a)}, {1, Hex(0x8a1848)}}));
  c.Fill(Polygon(std::vector<V2>{{40, 30}, {56, 20}, {56, 76}, {40, 86}}), Hex(0x6a1038));
  c.Fill(Polygon(std::vector<V2>{{200, 30}, {184, 20}, {184, 76}, {200, 86}}), Hex(0x6a1038));
  Sdf band = RoundRect({120, 46}, {68, 30}, 10);
  DropShadow(c, band, 0.35f, 3);
  c.Fill(Offset(band, 2), Hex(0x7a1240));
  c.Fill(band, Linear({0, 14}, {0, 78}, {{0, Hex(0xff8ab0)}, {0.45f, Hex(0xf0467e)}, {1, Hex(0xc82660)}}));
  c.PushClip(band);
  c.Fill(RoundRect({120, 24}, {64, 7}, 7), RGBA{1, 1, 1, 0.35f});
  c.PopClip();
  c.Stroke(Offset(band, -2), 1.5f, RGBA{1, 1, 1, 0.3f});
}

void StarSlot(Canvas& c) {
  // The sunken look comes from DrawSunkenStar; only this slot's values are set here, and they are
  // matched by position, so their order matters.
  DrawSunkenStar(
      c, {{52, 54}, 44, 21, 6, 2, Hex(0xffffff, 0.8f), 8, 98, Hex(0x5a4278), Hex(0x7a62a0), 5, 4, Hex(0x1a0e2a, 0.6f)});
}

void Hand(Canvas& c) {
  // A pointing hand, fingertip at the sprite's top left quarter.
  Sdf finger = Capsule({34, 16}, {34, 56}, 10);
  Sdf palm = RoundRect({50, 74}, {26, 22}, 14);
  Sdf knuckles =
      Union({Capsule({50, 52}, {50, 60}, 9), Capsule({64, 56}, {64, 64}, 8.5f), Capsule({76, 62}, {76, 70}, 8)});
  Sdf thumb = Capsule({24, 66}, {16, 56}, 8);
  // Shadow, outline and fill use the union, so the overlapping parts read as one hand. The finger
  // alone is stroked again afterwards to set it off from the palm.
  Sdf hand = Union({finger, palm, knuckles, thumb});
  DropShadow(c, hand, 0.45f, 4);
  c.Fill(Offset(hand, 3), Hex(0x5a3020));
  c.Fill(hand, Linear({10, 10}, {86, 96}, {{0, Hex(0xffffff)}, {1, Hex(0xe8dcd0)}}));
  c.Stroke(Offset(finger, -0.5f), 1.2f, Hex(0xb8a898, 0.7f));
  c.Soft(Circle({31, 22}, 4), 2, RGBA{1, 1, 1, 0.9f});
}

void PauseButton(Canvas& c) {
  V2 o{40, 40};
  Sdf disc = Circle(o, 34);
  DropShadow(c, disc, 0.35f, 3);
  c.Fill(Offset(disc, 2.5f), Hex(0x2e1448));
  c.Fill(disc, Linear({0, 6}, {0, 74}, {{0, Hex(0xb07ad0)}, {1, Hex(0x6a2e8a)}}));
  Bevel(c, disc, 3, 0.45f, 0.25f);
  // The bars cover x 24 to 36 and 44 to 56, which leaves a gap of 8 centred on the disc at 40.
  Sdf bars = Union(RoundRect({30, 40}, {6, 16}, 3), RoundRect({50, 40}, {6, 16}, 3));
  c.Fill(Move(bars, {0, 2}), Hex(0x2e1448, 0.6f));
  c.Fill(bars, Hex(0xffffff));
  // Comes after the bars, so the gloss lies over the white as well and the button looks like one
  // surface.
  Highlight(c, disc, o, 34, 0.6f);
}

void CrossBadge(Canvas& c) {
  V2 o{32, 32};
  Sdf disc = Circle(o, 27);
  DropShadow(c, disc, 0.35f, 2.5f);
  c.Fill(Offset(disc, 2), Hex(0x7a0a1a));
  c.Fill(disc, Linear({0, 6}, {0, 58}, {{0, Hex(0xff8a8a)}, {1, Hex(0xd0243a)}}));
  // The two strokes mirror each other about x = 32, so they cross exactly at the badge's centre.
  Sdf x = Union(Capsule({22, 22}, {42, 42}, 4.5f), Capsule({42, 22}, {22, 42}, 4.5f));
  c.Fill(x, Hex(0xffffff));
  Highlight(c, disc, o, 27, 0.6f);
}

void HeartBroken(Canvas& c) {
  Sdf heart = HeartShape();
  Sdf crack = Polygon(std::vector<V2>{{31, 14}, {36, 26}, {29, 34}, {35, 44}, {32, 58}, {29, 44}, {24, 34}, {31, 26}});
  // The crack is cut out of the heart rather than painted on it, so the shadow, the fill and the
  // light edge all follow the broken outline.
  Sdf halves = Subtract(heart, crack);
  DropShadow(c, halves, 0.3f, 2.5f);
  c.Fill(halves, Linear({0, 8}, {0, 56}, {{0, Hex(0xb8a0b8)}, {1, Hex(0x7a6080)}}));
  c.Stroke(Offset(halves, -1), 1.2f, RGBA{1, 1, 1, 0.35f});
}

}  // namespace

void AddPopupSprites(std::vector<SpriteDef>& out) {
  out.push_back(
      {"popup_ribbon", 240, 100, {0.5f, 0.5f}, "pink title ribbon with folded tails (nine-slice across)", Ribbon});
  out.push_back({"star_slot", 104, 104, {0.5f, 0.5f}, "sunken star-shaped slot a won star drops into", StarSlot});
  // The pivot works out at about {31.7, 12.5}, inside the rounded fingertip, which is centred at
  // {34, 16} with radius 10. Moving the finger in Hand means changing it, or the hand will point
  // beside its target.
  out.push_back(
      {"hand", 96, 104, {0.33f, 0.12f}, "white pointing hand of the tutorial (pivot at the fingertip)", Hand});
  out.push_back({"button_pause", 80, 80, {0.5f, 0.5f}, "violet round pause button", PauseButton});
  out.push_back({"cross", 64, 64, {0.5f, 0.5f}, "red round badge with a white cross (goal not met)", CrossBadge});
  out.push_back({"heart_broken", 64, 64, {0.5f, 0.5f}, "grey broken heart (a life lost)", HeartBroken});
}

}  // namespace art
