/*
 * Paints the looks that sprites share by stacking fills and blurred shapes on a canvas, back to
 * front. Shapes are distance functions that are negative inside, so they can be grown, moved and
 * subtracted before they are painted. GlossyBody is the full recipe and calls DropShadow first and
 * Highlight last. Nothing is kept between calls, but a pushed clip has to be popped before
 * returning, or it would cut off later painting.
 */
#include "style.h"

namespace art {

Sdf Everything() {
  // A large negative distance at any point means deep inside. Subtracting a shape from it leaves
  // all that lies outside that shape.
  return [](V2) { return -1e6f; };
}

void DropShadow(Canvas& c, const Sdf& shape, float strength, float lift) {
  // With the default lift of 3 the shadow moves by (1.05, 3), to the lower right, away from the
  // light.
  c.Shadow(Offset(shape, 0.5f), {lift * 0.35f, lift}, lift + 1.5f, RGBA{0.10f, 0.05f, 0.15f, strength});
}

void Highlight(Canvas& c, const Sdf& body, V2 centre, float r, float strength) {
  c.PushClip(Offset(body, -r * 0.07f));
  V2 hc = centre + V2{-r * 0.36f, -r * 0.44f};
  Sdf streak = Rotate(Ellipse(hc, {r * 0.40f, r * 0.19f}), hc, Deg(-40));
  c.Soft(streak, r * 0.05f,
         Linear(hc + V2{-r * 0.1f, -r * 0.2f}, hc + V2{r * 0.15f, r * 0.25f},
                {{0, RGBA{1, 1, 1, 0.95f * strength}}, {1, RGBA{1, 1, 1, 0.25f * strength}}}));
  V2 dot = centre + V2{-r * 0.66f, -r * 0.02f};
  c.Soft(Circle(dot, r * 0.075f), r * 0.03f, RGBA{1, 1, 1, 0.85f * strength});
  c.PopClip();
}

void GlossyBody(Canvas& c, const Sdf& body, V2 centre, float r, const Gloss& g) {
  // The shadow is cast by the outlined shape; cast by the bare body, much of it would hide under
  // the outline.
  if (g.shadow) DropShadow(c, Offset(body, g.outlineWidth));
  c.Fill(Offset(body, g.outlineWidth), g.outline);
  c.Fill(body, Radial(centre + V2{-r * 0.3f, -r * 0.38f}, r * 1.45f,
                      {{0.0f, g.light}, {0.42f, g.mid}, {0.9f, g.dark}, {1.0f, Shade(g.dark, 0.2f)}}));
  c.PushClip(body);
  // Core shade: the part of the body the light cannot reach.
  c.Soft(Subtract(Everything(), Move(body, {-r * 0.12f, -r * 0.16f})), r * 0.14f,
         WithAlpha(Shade(g.dark, 0.35f), 0.55f));
  // Reflected light along the lower rim.
  c.Soft(Subtract(Offset(body, -r * 0.02f), Move(body, {r * 0.02f, -r * 0.07f})), r * 0.03f,
         WithAlpha(Tint(g.mid, 0.45f), 0.4f));
  c.PopClip();
  // Highlight sets its own, narrower clip, so it runs after the body clip is gone.
  Highlight(c, body, centre, r, g.shine);
}

Sdf HeartShape() {
  Path p;
  p.MoveTo({32, 56})
      .CubicTo({10, 42}, {2, 28}, {8, 17})
      .CubicTo({14, 6}, {28, 6}, {32, 16})
      .CubicTo({36, 6}, {50, 6}, {56, 17})
      .CubicTo({62, 28}, {54, 42}, {32, 56});
  return p.Fill();
}

void DrawSunkenStar(Canvas& c, const SunkenStar& s) {
  Sdf star = Star(s.centre, s.outer, s.inner, 5, Deg(-90), s.roundness);
  c.Fill(Offset(star, s.rim), s.rimColour);
  c.Fill(star, Linear({s.centre.x, s.top}, {s.centre.x, s.bottom}, {{0, s.topColour}, {1, s.bottomColour}}));
  c.PushClip(star);
  c.Soft(Subtract(Everything(), Move(star, {0, s.drop})), s.softness, s.shade);
  c.PopClip();
}

void DrawChevrons(Canvas& c, float angle, const Chevrons& s) {
  V2 o{50, 50};
  for (int side = 0; side < 2; ++side) {
    float a = angle + side * kPi;
    V2 dir = Polar(a, 1), n = Perp(dir);
    V2 tip = o + dir * s.tip;
    V2 back = o + dir * s.back;
    // The notch point lies from the back edge towards the tip, which dents the back and turns a
    // triangle into a chevron.
    std::vector<V2> head = {tip, back + n * s.halfWidth, back + dir * s.notch, back - n * s.halfWidth};
    Sdf chevron = Offset(Polygon(head), 1.5f);
    c.Soft(Offset(chevron, s.glow), s.glowSoftness, s.glowColour);
    c.Fill(Offset(chevron, s.rim), s.rimColour);
    c.Fill(chevron, Linear(back, tip, {{0, s.backColour}, {1, s.tipColour}}));
  }
}

void Bevel(Canvas& c, const Sdf& shape, float width, float lightAlpha, float darkAlpha) {
  c.PushClip(shape);
  // Moving the shape right and down uncovers a strip along its top left edge, and the next line
  // does the opposite. A width of 3 moves it by (1.8, 3).
  c.Soft(Subtract(Everything(), Move(shape, {width * 0.6f, width})), width * 0.5f, RGBA{1, 1, 1, lightAlpha});
  c.Soft(Subtract(Everything(), Move(shape, {-width * 0.6f, -width})), width * 0.5f, RGBA{0, 0, 0, darkAlpha});
  c.PopClip();
}

}  // namespace art
