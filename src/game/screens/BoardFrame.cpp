/*
 * Paints a board's frame into an image from the outline of its cells. Bake first cleans the
 * outline with Simplify, then asks SignedDistance how far each pixel lies from it and picks the
 * layer by that distance: base inside, then rim, band and edge going outwards, with a soft shadow
 * behind. Style lengths are multiples of the cell pitch.
 */
#include "game/screens/BoardFrame.h"

#include <algorithm>
#include <cmath>

namespace game {

using fw::Color;
using fw::Vec2;

namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

float SmoothEdge(float e0, float e1, float x) {
  // An empty or reversed range becomes a hard step, which avoids dividing by zero.
  if (e1 <= e0) return x < e0 ? 0.f : 1.f;
  float t = std::clamp((x - e0) / (e1 - e0), 0.f, 1.f);
  return t * t * (3 - 2 * t);
}

Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Straight-alpha "top over bottom".
Color Over(Color top, Color bottom) {
  float a = top.a + bottom.a * (1 - top.a);
  // With nothing visible in either colour the division below would be by zero.
  if (a <= 0) return {0, 0, 0, 0};
  auto ch = [&](float t, float b) { return (t * top.a + b * bottom.a * (1 - top.a)) / a; };
  return {ch(top.r, bottom.r), ch(top.g, bottom.g), ch(top.b, bottom.b), a};
}

uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

}  // namespace

std::vector<Vec2> BoardFrame::Simplify(const std::vector<Vec2>& points) {
  std::vector<Vec2> p;
  for (Vec2 q : points) {
    // Repeated points have no direction between them and would upset the straightness test.
    if (!p.empty() && std::fabs(p.back().x - q.x) < 1e-4f && std::fabs(p.back().y - q.y) < 1e-4f) continue;
    p.push_back(q);
  }
  // The outline closes by itself, so a last point equal to the first is a duplicate too.
  while (p.size() > 1 && std::fabs(p.front().x - p.back().x) < 1e-4f && std::fabs(p.front().y - p.back().y) < 1e-4f)
    p.pop_back();
  // Remove points whose neighbours make a straight line through them, until
  // none is left (a removal can straighten the next corner's run).
  bool changed = true;
  while (changed && p.size() >= 3) {
    changed = false;
    for (size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
      Vec2 a = p[(i + p.size() - 1) % p.size()], b = p[i], c = p[(i + 1) % p.size()];
      Vec2 ab = b - a, bc = c - b;
      float scale = std::max(1e-6f, std::sqrt(Dot(ab, ab) * Dot(bc, bc)));
      // Dividing by both lengths leaves the sine of the turn, so the limit does not depend on the
      // outline's size. The positive dot product keeps a point where the line doubles back.
      if (std::fabs(Cross(ab, bc)) / scale < 1e-4f && Dot(ab, bc) > 0) {
        p.erase(p.begin() + static_cast<long>(i));
        changed = true;
        // Looks at the same index again, now the next point. At 0 the unsigned index wraps round
        // and the loop's increment brings it back to 0.
        --i;
      }
    }
  }
  if (p.size() < 3) p.clear();
  return p;
}

float BoardFrame::SignedDistance(const std::vector<Vec2>& poly, Vec2 p) {
  const size_t n = poly.size();
  // Without a polygon every point counts as far outside.
  if (n < 3) return 1e9f;
  float best = 1e30f;
  bool inside = false;
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    Vec2 a = poly[j], b = poly[i];
    Vec2 e = b - a, w = p - a;
    float len2 = Dot(e, e);
    // Clamping keeps the nearest point on the edge itself, so beyond its ends the distance is to a
    // corner.
    float t = len2 > 0 ? std::clamp(Dot(w, e) / len2, 0.f, 1.f) : 0.f;
    Vec2 d = w - e * t;
    best = std::min(best, Dot(d, d));
    // Each edge crossed to the right of the point flips the side. Level edges fail the first test,
    // so e.y is never zero in the division.
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * e.x / e.y) inside = !inside;
  }
  float dist = std::sqrt(best);
  return inside ? -dist : dist;
}

bool BoardFrame::Bake(const std::vector<Vec2>& outline, float pitch, float ppu, const BoardFrameStyle& s,
                      BakedFrame& out, int maxSide) {
  std::vector<Vec2> poly = Simplify(outline);
  if (poly.empty() || !(pitch > 0) || !(ppu > 0)) return false;
  Vec2 lo = poly[0], hi = poly[0];
  for (Vec2 q : poly) {
    lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
    hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
  }
  if (hi.x - lo.x <= 0 || hi.y - lo.y <= 0) return false;
  const float margin = s.margin * pitch;
  lo = lo - Vec2{margin, margin};
  hi = hi + Vec2{margin, margin};
  Vec2 size = hi - lo;
  // Lowers the resolution when the longer side would exceed the limit: 10 units at 200 pixels each
  // with a limit of 1024 become 102.4 per unit.
  ppu = std::min(ppu, static_cast<float>(std::max(maxSide, 16)) / std::max(size.x, size.y));
  const int w = std::max(1, static_cast<int>(std::ceil(size.x * ppu)));
  const int h = std::max(1, static_cast<int>(std::ceil(size.y * ppu)));
  // The pixel counts were rounded up, so the world size is taken back from them to keep pixels
  // square.
  size = {w / ppu, h / ppu};
  out.size = size;
  out.center = {lo.x + size.x * 0.5f, lo.y + size.y * 0.5f};
  out.image.width = w;
  out.image.height = h;
  out.image.rgba.assign(static_cast<size_t>(w) * h * 4, 0);

  const float band = s.band * pitch, rim = s.rim * pitch, edge = s.edge * pitch;
  const float aa = 0.75f / ppu;  // edge softening: about a pixel and a half
  const float blur = s.shadowBlur * pitch;
  const Vec2 shadowOffset = s.shadowOffset * pitch;
  const float top = hi.y - margin, bottom = lo.y + margin;

  for (int py = 0; py < h; ++py) {
    const float y = hi.y - (py + 0.5f) / ppu;  // rows top first, world y up
    const float g = std::clamp((top - y) / std::max(top - bottom, 1e-3f), 0.f, 1.f);
    const Color bandColor = Mix(s.bandTop, s.bandBottom, g);
    for (int px = 0; px < w; ++px) {
      const Vec2 p{lo.x + (px + 0.5f) / ppu, y};
      const float d = SignedDistance(poly, p);
      // The frame itself: base inside, rim, band, dark outer edge.
      Color c = s.base;
      c = Mix(c, s.rimColor, SmoothEdge(-aa, aa, d));
      c = Mix(c, bandColor, SmoothEdge(rim - aa, rim + aa, d));
      c = Mix(c, s.edgeColor, SmoothEdge(band - edge - aa, band - edge + aa, d));
      // The frame ends at the band's outer side; past it only the shadow is left.
      c.a *= 1 - SmoothEdge(band - aa, band + aa, d);
      if (c.a < 1) {
        // Only what the frame does not cover needs the shadow.
        const float ds = SignedDistance(poly, p - shadowOffset);
        Color sh = s.shadow;
        // The shadow starts to fade slightly inside the band's outer side and is gone one blur
        // width beyond it.
        sh.a *= 1 - SmoothEdge(band - blur * 0.35f, band + blur, ds);
        c = Over(c, sh);
      }
      uint8_t* o = out.image.Pixel(px, py);
      o[0] = Byte(c.r), o[1] = Byte(c.g), o[2] = Byte(c.b), o[3] = Byte(c.a);
    }
  }
  return true;
}

}  // namespace game
