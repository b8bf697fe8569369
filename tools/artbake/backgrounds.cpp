// Full-screen backgrounds, kept out of the atlas because of their size.
// Both draw to whatever canvas size they are given.
#include "sprites.h"
#include "style.h"

namespace art {

// Soft sky gradient with faint light blobs; quiet enough that the board
// stays the brightest thing on screen.
void GameBackground(Canvas& c) {
  // Size() is in drawing units, so the same fractions work for the board preview, whose canvas has
  // other proportions than 360 by 640.
  V2 s = c.Size();
  c.Fill(Everything(), Linear({0, 0}, {0, s.y}, {{0, Hex(0x8ccbf5)}, {0.45f, Hex(0xb9b2ee)}, {1, Hex(0xf3b8d6)}}));
  // Hash gives the same values on each run, so the blobs never move between bakes; a different
  // second argument per property keeps position, radius and opacity unrelated.
  for (int i = 0; i < 14; ++i) {
    V2 p{Hash(i, 1) * s.x, Hash(i, 2) * s.y};
    float r = s.x * (0.05f + 0.12f * Hash(i, 3));
    c.Soft(Circle(p, r), r * 0.5f, RGBA{1, 1, 1, 0.06f + 0.06f * Hash(i, 4)});
  }
  c.Fill(Everything(), Radial({s.x * 0.5f, s.y * 0.45f}, s.y * 0.75f,
                              {{0, RGBA{1, 1, 1, 0.12f}}, {1, RGBA{0.3f, 0.2f, 0.5f, 0.12f}}}));
}

// Sun rays behind the title, rolling hills at the bottom.
void MenuBackground(Canvas& c) {
  V2 s = c.Size();
  V2 sun{s.x * 0.5f, s.y * 0.34f};
  c.Fill(Everything(), Radial(sun, s.y * 0.8f, {{0, Hex(0xfff2b0)}, {0.35f, Hex(0xffc878)}, {1, Hex(0xf07a9a)}}));
  c.Fill(Everything(), [sun](V2 p) {
    V2 d = p - sun;
    // The angle becomes -9 to 9, one ray per unit, so 18 rays spaced 20 degrees apart. The count
    // must stay whole: atan2 jumps from pi to -pi left of the sun, and only whole counts make the
    // bands meet there.
    float a = std::atan2(d.y, d.x) / (2 * kPi) * 18.0f;
    float band = Smooth(0.45f, 0.55f, std::fabs(a - std::floor(a) - 0.5f) * 2.0f);
    return RGBA{1, 1, 0.9f, 0.14f * band};
  });
  // Painted after the rays so the glow softens the point where they converge.
  c.Soft(Circle(sun, s.x * 0.16f), s.x * 0.12f, RGBA{1, 1, 0.95f, 0.7f});
  // Puffy clouds: a flat-bottomed row of circles with a shaded underside.
  const V2 clouds[] = {{0.18f, 0.12f}, {0.80f, 0.20f}, {0.30f, 0.56f}, {0.86f, 0.64f}};
  for (int i = 0; i < 4; ++i) {
    V2 o{clouds[i].x * s.x, clouds[i].y * s.y};
    float u = s.x * (0.05f + 0.015f * Hash(i, 8));
    // The rectangle's bottom edge at 1.05u does the flattening: the first circle reaches 1.2u and
    // the last 1.1u. Its top and sides stay clear of the circles.
    Sdf cloud =
        Intersect(Union({Circle(o + V2{-1.6f * u, 0.3f * u}, u * 0.9f), Circle(o + V2{-0.3f * u, -0.5f * u}, u * 1.3f),
                         Circle(o + V2{1.2f * u, 0}, u * 1.0f), Circle(o + V2{2.3f * u, 0.5f * u}, u * 0.6f)}),
                  RoundRect(o + V2{0.3f * u, -0.45f * u}, {3.2f * u, 1.5f * u}, u * 0.5f));
    c.Shadow(cloud, {0, u * 0.15f}, u * 0.3f, RGBA{0.8f, 0.35f, 0.3f, 0.25f});
    c.Fill(cloud, Linear(o + V2{0, -1.8f * u}, o + V2{0, 1.0f * u}, {{0, Hex(0xffffff)}, {1, Hex(0xffe6ea)}}));
  }
  struct Hill {
    // y and amp are fractions of the canvas height, freq is waves across the width, phase is in
    // radians.
    float y, amp, freq, phase;
    RGBA top, bottom;
  };
  // Ordered far to near, since each hill paints over the ones before it.
  const Hill hills[] = {{0.80f, 0.035f, 1.6f, 0.3f, Hex(0x9ee070), Hex(0x5ab048)},
                        {0.86f, 0.03f, 2.3f, 2.1f, Hex(0x6ccc52), Hex(0x3a9a38)},
                        {0.93f, 0.02f, 3.1f, 4.0f, Hex(0x4ab444), Hex(0x2a7a30)}};
  for (const auto& h : hills) {
    Sdf hill = [s, h](V2 p) {
      float top = s.y * (h.y - h.amp * std::sin(p.x / s.x * h.freq * 2 * kPi + h.phase));
      // Vertical distance overestimates the true distance on a slope, which would break the
      // canvas's block skipping. The 0.7 covers slopes up to about 1.02; the steepest here is 0.77
      // at 360 by 640, so recheck after raising amp or freq.
      return (top - p.y) * 0.7f;
    };
    c.Fill(hill, Linear({0, s.y * (h.y - h.amp)}, {0, s.y}, {{0, h.top}, {1, h.bottom}}));
    c.Soft(Shell(hill, 1.0f), 1.5f, RGBA{1, 1, 0.8f, 0.35f});
  }
  // Round bushes on the far hill.
  for (int i = 0; i < 5; ++i) {
    float x = s.x * (0.08f + 0.21f * i + 0.05f * Hash(i, 31));
    // Repeats the first hill's y, amp, freq and phase; change both together or the bushes leave
    // the crest.
    float top = s.y * (0.80f - 0.035f * std::sin(x / s.x * 1.6f * 2 * kPi + 0.3f));
    float r = s.x * (0.028f + 0.014f * Hash(i, 32));
    Sdf bush = Union(Circle({x, top + r * 0.3f}, r), Circle({x + r * 0.9f, top + r * 0.6f}, r * 0.75f));
    // The grown copy goes first, leaving a 1.2 unit dark outline around the bush.
    c.Fill(Offset(bush, 1.2f), Hex(0x2a7a30));
    c.Fill(bush, Radial({x - r * 0.4f, top - r * 0.4f}, r * 2, {{0, Hex(0xb8f080)}, {1, Hex(0x4aa040)}}));
  }
}

void AddBackgrounds(std::vector<SpriteDef>& out) {
  out.push_back({"bg_game",
                 360,
                 640,
                 {0.5f, 0.5f},
                 "soft sky-to-pink vertical gradient behind the board (stretch to fill)",
                 GameBackground});
  out.push_back({"bg_menu",
                 360,
                 640,
                 {0.5f, 0.5f},
                 "warm sunburst with rolling green hills for the home and map screens",
                 MenuBackground});
}

}  // namespace art
