// Shared looks so every sprite has the same light (from the top left), the
// same outline weight and the same kind of gloss.
#pragma once
#include "canvas.h"

namespace art {

struct Gloss {
  RGBA light, mid, dark, outline;
  float outlineWidth = 3.0f;
  float shine = 0.9f;  // strength of the white highlight
  bool shadow = true;  // soft drop shadow under the body
};

// Shadow, outline, light-to-dark body, core shade, reflected rim light and
// highlight for a round-ish body whose bounding circle is (`centre`, `r`).
void GlossyBody(Canvas& c, const Sdf& body, V2 centre, float r, const Gloss& g);
// Just the highlight streak and dot of a glossy body.
void Highlight(Canvas& c, const Sdf& body, V2 centre, float r, float strength);
// Soft shadow below a shape, in the shared light direction.
void DropShadow(Canvas& c, const Sdf& shape, float strength = 0.35f, float lift = 3.0f);
// A flat-ish slab with a bevel: lit top-left edge and shaded bottom-right edge.
void Bevel(Canvas& c, const Sdf& shape, float width, float lightAlpha, float darkAlpha);

// The heart of the 64 x 64 heart sprites, tip at (32, 56).
Sdf HeartShape();

// A five-pointed star sunk into the surface: a rim ring `rim` wide, a fill
// running from `top` to `bottom` (heights in the sprite), and inside it the
// shade of the rim cast `drop` down.
struct SunkenStar {
  V2 centre;
  float outer, inner, roundness;
  float rim;
  RGBA rimColour;
  float top, bottom;
  RGBA topColour, bottomColour;
  float drop, softness;
  RGBA shade;
};
void DrawSunkenStar(Canvas& c, const SunkenStar& s);

// Two chevrons pointing out along a line through the centre of a 100 x 100
// cell at `angle`: each from `back` to `tip` from the centre, `halfWidth`
// across and notched `notch` deep, in a rim `rim` wide over a soft glow.
struct Chevrons {
  float tip, back, halfWidth, notch;
  float glow, glowSoftness;
  RGBA glowColour;
  float rim;
  RGBA rimColour;
  RGBA backColour, tipColour;
};
void DrawChevrons(Canvas& c, float angle, const Chevrons& s);

// Shape of the whole region a canvas covers.
Sdf Everything();

}  // namespace art
