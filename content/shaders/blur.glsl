// The mean of four diagonal taps. MASKED keeps only what blooms, which the fourth channel marks.
#include "full_screen.glsl"

#ifdef FRAGMENT
uniform sampler2D uPicture;
uniform vec4 uOffset;

vec3 Tap(vec2 direction) {
  vec4 texel = texture(uPicture, vUv + direction * uOffset.xy);
#ifdef MASKED
  return texel.rgb * texel.a;
#else
  return texel.rgb;
#endif
}

void main() {
  oColor = vec4(0.25 * (Tap(vec2(1, 1)) + Tap(vec2(1, -1)) + Tap(vec2(-1, 1)) + Tap(vec2(-1, -1))), 1.0);
}
#endif
