/*
 * Builds shapes as closures that map a point to a signed distance. Primitives capture their
 * geometry by value, and the combinators wrap other closures, so a finished shape is a tree walked
 * again for each sampled point. Moving, turning or scaling a shape is done by applying the inverse
 * change to the point. Path collects flattened contours and hands copies of them to Polygon or
 * Polyline, so the result outlives the path.
 */
#include "shapes.h"

#include <limits>

#include "paint.h"

namespace art {
namespace {
float SegDist2(V2 p, V2 a, V2 b) {
  V2 pa = p - a, ba = b - a;
  // The floor on the divisor covers a == b: h becomes 0 and the result is the distance to that
  // single point.
  float h = Clamp01(Dot(pa, ba) / std::max(Dot(ba, ba), 1e-12f));
  V2 d = pa - ba * h;
  return Dot(d, d);
}
}  // namespace

Sdf Circle(V2 c, float r) {
  return [=](V2 p) { return Len(p - c) - r; };
}

Sdf Ellipse(V2 c, V2 r) {
  // Gradient-corrected implicit distance, slightly under the true distance.
  return [=](V2 p) {
    V2 q = p - c;
    float k0 = Len(q / r);
    float k1 = Len(q / (r * r));
    // At the centre both lengths are 0, so the formula below would divide 0 by 0.
    if (k1 < 1e-6f) return -std::min(r.x, r.y);
    return k0 * (k0 - 1.0f) / k1;
  };
}

Sdf RoundRect(V2 c, V2 half, float radius) {
  // A radius above the shorter half side would leave no inner box to round, so it is capped there.
  radius = std::min({radius, half.x, half.y});
  return [=](V2 p) {
    V2 q{std::fabs(p.x - c.x) - half.x + radius, std::fabs(p.y - c.y) - half.y + radius};
    V2 m{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return Len(m) + std::min(std::max(q.x, q.y), 0.0f) - radius;
  };
}

Sdf Capsule(V2 a, V2 b, float r) {
  return [=](V2 p) { return std::sqrt(SegDist2(p, a, b)) - r; };
}

Sdf Polygon(std::vector<std::vector<V2>> contours) {
  return [contours = std::move(contours)](V2 p) {
    float best = std::numeric_limits<float>::max();
    bool inside = false;
    for (const auto& pts : contours) {
      size_t n = pts.size();
      // Starting j at the last point closes the contour; an empty contour runs no iterations.
      for (size_t i = 0, j = n - 1; i < n; j = i++) {
        V2 a = pts[j], b = pts[i];
        best = std::min(best, SegDist2(p, a, b));
        // The first test is false for horizontal edges, so the division never meets a.y == b.y.
        // The flag is shared by all contours, which is why a contour inside another cuts a hole.
        if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x) inside = !inside;
      }
    }
    float d = std::sqrt(best);
    return inside ? -d : d;
  };
}

Sdf Polyline(std::vector<V2> pts, float halfWidth) {
  return [pts = std::move(pts), halfWidth](V2 p) {
    float best = std::numeric_limits<float>::max();
    if (pts.size() == 1) best = Dot(p - pts[0], p - pts[0]);
    for (size_t i = 1; i < pts.size(); ++i) best = std::min(best, SegDist2(p, pts[i - 1], pts[i]));
    return std::sqrt(best) - halfWidth;
  };
}

Sdf Star(V2 c, float outer, float inner, int points, float angle, float rounding) {
  std::vector<V2> pts;
  for (int i = 0; i < points * 2; ++i) {
    float a = angle + kPi * i / points;
    // Offset adds the rounding back, so the tips still reach `outer`: 7 with rounding 0.5 is built
    // at 6.5.
    float r = (i % 2 == 0 ? outer : inner) - rounding;
    pts.push_back(c + Polar(a, r));
  }
  return Offset(Polygon(pts), rounding);
}

Sdf Union(Sdf a, Sdf b) {
  return [=](V2 p) { return std::min(a(p), b(p)); };
}
Sdf Union(std::vector<Sdf> shapes) {
  return [shapes = std::move(shapes)](V2 p) {
    float d = std::numeric_limits<float>::max();
    for (const auto& s : shapes) d = std::min(d, s(p));
    return d;
  };
}
Sdf Intersect(Sdf a, Sdf b) {
  return [=](V2 p) { return std::max(a(p), b(p)); };
}
Sdf Subtract(Sdf a, Sdf b) {
  return [=](V2 p) { return std::max(a(p), -b(p)); };
}
Sdf SmoothUnion(Sdf a, Sdf b, float k) {
  return [=](V2 p) {
    float da = a(p), db = b(p);
    // Where the inputs differ by k or more this is a plain union. Where they are equal h is 0.5
    // and the result drops by k / 4, the fillet at its deepest. k must not be 0.
    float h = Clamp01(0.5f + 0.5f * (db - da) / k);
    return Lerp(db, da, h) - k * h * (1 - h);
  };
}
Sdf Offset(Sdf a, float d) {
  return [=](V2 p) { return a(p) - d; };
}
Sdf Shell(Sdf a, float width) {
  return [=](V2 p) { return std::fabs(a(p)) - width * 0.5f; };
}
Sdf Move(Sdf a, V2 by) {
  return [=](V2 p) { return a(p - by); };
}
Sdf Rotate(Sdf a, V2 centre, float radians) {
  return [=](V2 p) { return a(centre + art::Rot(p - centre, -radians)); };
}
Sdf Scale(Sdf a, V2 centre, float k) {
  // Distances measured in the shrunken space are multiplied by k to return to pixels; k must not
  // be 0.
  return [=](V2 p) { return a(centre + (p - centre) / k) * k; };
}
Sdf Wobble(Sdf a, float amp, float frequency, int seed) {
  // Noise slope is at most about 1.5 * frequency per unit.
  float lip = 1.0f + 1.5f * amp * frequency;
  return [=](V2 p) { return (a(p) + amp * (Noise(p * frequency, seed) - 0.5f)) / lip; };
}

Path& Path::MoveTo(V2 p) {
  contours_.push_back({p});
  return *this;
}
Path& Path::LineTo(V2 p) {
  if (contours_.empty()) contours_.push_back({});
  contours_.back().push_back(p);
  return *this;
}
Path& Path::QuadTo(V2 c, V2 p) {
  // Needs a current point. It is copied because the push_backs below may reallocate the contour,
  // and it is already stored, so i starts at 1.
  V2 a = contours_.back().back();
  const int n = 16;
  for (int i = 1; i <= n; ++i) {
    float t = static_cast<float>(i) / n;
    contours_.back().push_back(Lerp(Lerp(a, c, t), Lerp(c, p, t), t));
  }
  return *this;
}
Path& Path::CubicTo(V2 c1, V2 c2, V2 p) {
  V2 a = contours_.back().back();
  const int n = 20;
  for (int i = 1; i <= n; ++i) {
    float t = static_cast<float>(i) / n, u = 1 - t;
    contours_.back().push_back(a * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + p * (t * t * t));
  }
  return *this;
}
// Adds no point, since Polygon joins the last point to the first by itself.
Path& Path::Close() { return *this; }

Sdf Path::Fill() const { return Polygon(contours_); }

Sdf Path::Stroke(float width) const {
  std::vector<Sdf> parts;
  for (const auto& c : contours_) parts.push_back(Polyline(c, width * 0.5f));
  return Union(parts);
}

}  // namespace art
