// Shop, reward and advert pieces: the video badge on rewarded buttons, the
// coin pile of coin prizes and packs, the daily reward's day cards and the
// sample advert's card mark.
#include "sprites.h"
#include "style.h"

namespace art {
namespace {

void VideoBadge(Canvas& c) {
  V2 o{32, 32};
  Sdf disc = Circle(o, 27);
  GlossyBody(c, disc, o, 27, {Hex(0xd6a0ff), Hex(0x8a3ae0), Hex(0x4a1490), Hex(0x2a0858), 2.5f, 0.7f, true});
  Sdf play = Offset(Polygon({{25, 19}, {25, 45}, {45, 32}}), 2);
  c.Fill(Move(play, {0.8f, 1.2f}), Hex(0x2a0858, 0.6f));
  c.Fill(play, Hex(0xffffff));
}

void CoinPile(Canvas& c) {
  // Stacks of coin edges with a coin face on top, lit from the top left.
  struct Stack {
    V2 base;
    int coins;
  } stacks[] = {{{30, 84}, 4}, {{70, 88}, 6}, {{50, 94}, 2}};
  for (const Stack& s : stacks) {
    for (int i = 0; i < s.coins; ++i) {
      V2 p = s.base - V2{0, 8.0f * i};
      Sdf edge = Ellipse(p, {20, 8});
      if (i == 0) DropShadow(c, edge, 0.35f, 3);
      c.Fill(Offset(edge, 2), Hex(0x7a4200));
      c.Fill(edge,
             Linear(p - V2{20, 0}, p + V2{20, 0}, {{0, Hex(0xffe080)}, {0.6f, Hex(0xffb020)}, {1, Hex(0xc06a00)}}));
    }
    V2 top = s.base - V2{0, 8.0f * s.coins};
    Sdf face = Ellipse(top, {20, 8});
    c.Fill(Offset(face, 2), Hex(0x7a4200));
    c.Fill(face, Linear(top - V2{16, 6}, top + V2{16, 6}, {{0, Hex(0xfff6c0)}, {1, Hex(0xffc830)}}));
    c.Fill(Ellipse(top, {11, 4}), Hex(0xe89a10, 0.8f));
  }
}

// One day's card of the daily reward: cream face in a coloured frame;
// today's is gold and glowing.
void DayCard(Canvas& c, RGBA frame, bool glow) {
  Sdf outer = RoundRect({60, 70}, {52, 62}, 18);
  Sdf inner = RoundRect({60, 74}, {44, 50}, 12);
  if (glow) c.Soft(Offset(outer, 4), 6, Hex(0xffe070, 0.9f));
  DropShadow(c, outer, 0.35f, 3);
  c.Fill(Offset(outer, 2.5f), Shade(frame, 0.55f));
  c.Fill(outer, Linear({0, 8}, {0, 132}, {{0, Tint(frame, 0.35f)}, {1, Shade(frame, 0.2f)}}));
  Bevel(c, outer, 3, 0.5f, 0.25f);
  c.Fill(Offset(inner, 1.5f), Shade(frame, 0.4f));
  c.Fill(inner, Linear({0, 24}, {0, 124}, {{0, Hex(0xfffaf0)}, {1, Hex(0xf4e6cc)}}));
}

// The corner mark of a sample advert: a grey rounded tag with "AD" cut
// from simple bars, so it reads without a font.
void AdMark(Canvas& c) {
  Sdf tag = RoundRect({40, 20}, {36, 16}, 8);
  c.Fill(Offset(tag, 1.5f), Hex(0x303040));
  c.Fill(tag, Linear({0, 4}, {0, 36}, {{0, Hex(0xf4f4f8)}, {1, Hex(0xc8c8d4)}}));
  RGBA ink = Hex(0x303040);
  // A
  c.Fill(Polyline({{16, 29}, {24, 11}, {32, 29}}, 2.4f), ink);
  c.Fill(Capsule({19.5f, 23}, {28.5f, 23}, 2), ink);
  // D
  Path d;
  d.MoveTo({44, 11}).LineTo({52, 11}).CubicTo({64, 11}, {64, 29}, {52, 29}).LineTo({44, 29}).LineTo({44, 11});
  c.Stroke(d.Fill(), 4.2f, ink);
}

}  // namespace

void AddShopSprites(std::vector<SpriteDef>& out) {
  out.push_back({"video_badge",
                 64,
                 64,
                 {0.5f, 0.5f},
                 "violet round badge with a white play triangle (watch a video)",
                 VideoBadge});
  out.push_back(
      {"reward_coins", 100, 100, {0.5f, 0.5f}, "three stacks of gold coins (a coin prize or pack)", CoinPile});
  out.push_back({"day_card", 120, 140, {0.5f, 0.5f}, "daily reward day card: violet frame, cream face", [](Canvas& c) {
                   DayCard(c, Hex(0x8a5ae0), false);
                 }});
  out.push_back({"day_card_today",
                 120,
                 140,
                 {0.5f, 0.5f},
                 "daily reward card of today: gold frame with a warm glow",
                 [](Canvas& c) { DayCard(c, Hex(0xffb020), true); }});
  out.push_back({"ad_mark", 80, 40, {0.5f, 0.5f}, "grey tag reading AD, on every sample advert", AdMark});
}

}  // namespace art
