// Signed-distance shapes: negative inside, positive outside, in @1x pixels.
// Every shape is a distance bound (never overestimates), which the canvas
// relies on to skip empty and solid blocks.
#pragma once
#include <functional>
#include <vector>

#include "geom.h"

namespace art {

using Sdf = std::function<float(V2)>;

Sdf Circle(V2 c, float r);
Sdf Ellipse(V2 c, V2 radii);
Sdf RoundRect(V2 c, V2 half, float radius);
Sdf Capsule(V2 a, V2 b, float r);
// Closed polygon(s), even-odd fill; exact distance to the edges.
Sdf Polygon(std::vector<std::vector<V2>> contours);
inline Sdf Polygon(std::vector<V2> pts) { return Polygon(std::vector<std::vector<V2>>{std::move(pts)}); }
// Open polyline of round-capped width 2 * halfWidth.
Sdf Polyline(std::vector<V2> pts, float halfWidth);
// Regular star with `points` tips, first tip pointing at `angle`.
Sdf Star(V2 c, float outer, float inner, int points, float angle, float rounding);

Sdf Union(Sdf a, Sdf b);
Sdf Union(std::vector<Sdf> shapes);
Sdf Intersect(Sdf a, Sdf b);
Sdf Subtract(Sdf a, Sdf b);
Sdf SmoothUnion(Sdf a, Sdf b, float k);
// Grows (d > 0) or shrinks (d < 0) a shape; growing rounds its corners.
Sdf Offset(Sdf a, float d);
// The band of width `width` centred on the outline.
Sdf Shell(Sdf a, float width);
Sdf Move(Sdf a, V2 by);
Sdf Rotate(Sdf a, V2 centre, float radians);
Sdf Scale(Sdf a, V2 centre, float k);
// Wobbles the outline by `amp` * (noise - 0.5); distances are scaled so the
// result stays a bound.
Sdf Wobble(Sdf a, float amp, float frequency, int seed);

// Bezier path builder, flattened into polygons or polylines.
class Path {
 public:
  Path& MoveTo(V2 p);
  Path& LineTo(V2 p);
  Path& QuadTo(V2 c, V2 p);
  Path& CubicTo(V2 c1, V2 c2, V2 p);
  Path& Close();
  Sdf Fill() const;
  Sdf Stroke(float width) const;
  const std::vector<std::vector<V2>>& Contours() const { return contours_; }

 private:
  std::vector<std::vector<V2>> contours_;
};

}  // namespace art
