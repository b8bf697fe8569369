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

// Shape of the whole region a canvas covers.
Sdf Everything();

}  // namespace art
