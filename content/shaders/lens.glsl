// Adds the bloom's halo, and parts red from blue towards the edges.
#include "full_screen.glsl"

#ifdef FRAGMENT
uniform sampler2D uPicture;
uniform sampler2D uHalo;
uniform vec4 uStrength;  // bloom, fringe

void main() {
  vec3 color = texelFetch(uPicture, ivec2(gl_FragCoord.xy), 0).rgb;
#ifdef FRINGE
  vec2 fromCentre = vUv - 0.5;
  vec2 shift = fromCentre * dot(fromCentre, fromCentre) * uStrength.y * 0.05;
  color.r = texture(uPicture, vUv - shift).r;
  color.b = texture(uPicture, vUv + shift).b;
#endif
#ifdef BLOOM
  // Screened rather than added, so that a bright core keeps its hue.
  color += min(texture(uHalo, vUv).rgb * uStrength.x, 1.0) * (1.0 - color);
#endif
  oColor = vec4(color, 0.0);
}
#endif
