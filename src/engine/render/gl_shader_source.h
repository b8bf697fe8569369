// Shader text of the GLES 2 renderer. Attribute names and the vertex layout
// match Vertex in batch.h.
#pragma once

namespace fw::render::shader {

// The start of every vertex shader: pixels from the top left to clip space.
inline constexpr const char* kVertexHeader = R"(
attribute vec2 a_pos;
uniform vec2 u_viewport;
vec4 ClipPosition() { return vec4(a_pos.x / u_viewport.x * 2.0 - 1.0, 1.0 - a_pos.y / u_viewport.y * 2.0, 0.0, 1.0); }
)";

inline constexpr const char* kVertex = R"(
attribute vec2 a_uv;
attribute vec2 a_local;
attribute vec4 a_color;
attribute vec4 a_color2;
attribute vec4 a_shape;
attribute vec4 a_misc;
varying vec2 v_uv;
varying vec2 v_local;
varying vec4 v_color;
varying vec4 v_color2;
varying vec4 v_shape;
varying vec4 v_misc;
void main() {
  gl_Position = ClipPosition();
  v_uv = a_uv;
  v_local = a_local;
  v_color = a_color;
  v_color2 = a_color2;
  v_shape = a_shape;
  v_misc = a_misc;
}
)";

// The start of every fragment shader: the precision, and the rounded box
// of the shape quads (half size shape.xy, corner radius shape.z; a ring
// `ring` wide unless 0; edges blurred `blur` more; inside shape.w from the
// edge `color`, outside it `color2`).
inline constexpr const char* kHeader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
const float AA = 0.7;
vec4 RoundedBox(vec2 local, vec4 shape, float ring, float blur, vec4 color, vec4 color2) {
  vec2 q = abs(local) - shape.xy + vec2(shape.z);
  float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - shape.z;
  if (ring > 0.0) d = abs(d + 0.5 * ring) - 0.5 * ring;
  float cover = 1.0 - smoothstep(-AA - blur, AA, d);
  vec4 c = color;
  if (shape.w > 0.0) c = mix(color2, color, 1.0 - smoothstep(-AA, AA, d + shape.w));
  return c * cover;
}
)";

// Modes (v_misc.x): 0 sprite, 1 distance-field glyph, 2 rounded box.
// Local coordinates are pixels, so shape edges fade over about one pixel
// whatever the zoom.
inline constexpr const char* kFragment = R"(
uniform sampler2D u_tex;
varying vec2 v_uv;
varying vec2 v_local;
varying vec4 v_color;
varying vec4 v_color2;
varying vec4 v_shape;
varying vec4 v_misc;
const float TAU = 6.2831853;
void main() {
  if (v_misc.x < 0.5) {
    vec4 c = texture2D(u_tex, v_uv) * v_color;
    if (v_misc.z > 0.5 && v_misc.y < 0.9999) {
      float a = atan(v_local.x, v_local.y);
      if (a < 0.0) a += TAU;
      float r = length(v_local);
      c *= clamp((v_misc.y * TAU - a) * r + 0.5, 0.0, 1.0) * clamp(a * r + 0.5, 0.0, 1.0);
    }
    gl_FragColor = c;
  } else if (v_misc.x < 1.5) {
    float d = texture2D(u_tex, v_uv).a;
    gl_FragColor = v_color * smoothstep(0.5 - v_misc.y, 0.5 + v_misc.y, d);
  } else {
    gl_FragColor = RoundedBox(v_local, v_shape, v_misc.y, v_misc.z, v_color, v_color2);
  }
}
)";

// One program per kind of quad (batch.h); the same attributes, each vertex
// shader passing on only what its fragment shader reads.

inline constexpr const char* kSpriteVertex = R"(
attribute vec2 a_uv;
attribute vec4 a_color;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
  gl_Position = ClipPosition();
  v_uv = a_uv;
  v_color = a_color;
}
)";
inline constexpr const char* kSpriteFragment = R"(
uniform sampler2D u_tex;
varying vec2 v_uv;
varying vec4 v_color;
void main() { gl_FragColor = texture2D(u_tex, v_uv) * v_color; }
)";

inline constexpr const char* kTextVertex = R"(
attribute vec2 a_uv;
attribute vec4 a_color;
attribute vec4 a_misc;
varying vec2 v_uv;
varying vec4 v_color;
varying float v_smooth;
void main() {
  gl_Position = ClipPosition();
  v_uv = a_uv;
  v_color = a_color;
  v_smooth = a_misc.y;
}
)";
inline constexpr const char* kTextFragment = R"(
uniform sampler2D u_tex;
varying vec2 v_uv;
varying vec4 v_color;
varying float v_smooth;
void main() {
  float d = texture2D(u_tex, v_uv).a;
  gl_FragColor = v_color * smoothstep(0.5 - v_smooth, 0.5 + v_smooth, d);
}
)";

inline constexpr const char* kShapeVertex = R"(
attribute vec2 a_local;
attribute vec4 a_color;
attribute vec4 a_color2;
attribute vec4 a_shape;
attribute vec4 a_misc;
varying vec2 v_local;
varying vec4 v_color;
varying vec4 v_color2;
varying vec4 v_shape;
varying vec2 v_misc;
void main() {
  gl_Position = ClipPosition();
  v_local = a_local;
  v_color = a_color;
  v_color2 = a_color2;
  v_shape = a_shape;
  v_misc = a_misc.yz;
}
)";
inline constexpr const char* kShapeFragment = R"(
varying vec2 v_local;
varying vec4 v_color;
varying vec4 v_color2;
varying vec4 v_shape;
varying vec2 v_misc;
void main() { gl_FragColor = RoundedBox(v_local, v_shape, v_misc.x, v_misc.y, v_color, v_color2); }
)";

}  // namespace fw::render::shader
