// Unlit surfaces: beams, trails, shields, overlays, marks on the ground.
#include "mesh.glsl"

uniform vec4 _BaseColor;   // = 1 1 1 1
uniform vec4 _MainTex_ST;  // = 1 1 0 0 (scale, then offset)
uniform vec4 _Scroll;      // = 0 0 (texture widths a second)
uniform vec4 _Rim;         // = 0 (1 shows only what is seen edge on)
uniform vec4 _Core;        // = 0 (1 burns to white where the texture is fully opaque)
uniform vec4 _Flicker;     // = 0 (1 lets bands of nothing run up the surface)

VARYING vec4 vColor;
VARYING vec2 vUv;

#ifdef VERTEX
void main() {
  vec3 world = WorldPosition();
  Place(world);
  vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw + fract(_Scroll.xy * Seconds());

  float edgeOn = 1.0 - abs(dot(WorldNormal(), normalize(uEye.xyz - world)));
  float band = 0.5 + 0.5 * sin(2.0 * world.y + world.x + world.z - 9.0 * Seconds());
  vColor = VertexColor() * _BaseColor;
  vColor.a *= mix(1.0, edgeOn * edgeOn, _Rim.x) * (1.0 - _Flicker.x * band) * (1.0 - FogAt(world));
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;

void main() {
  Cut();
  vec4 texel = texture(_MainTex, vUv);
  float heat = texel.a * texel.a;
  oColor = texel * vec4(mix(vColor.rgb, vec3(1.0), _Core.x * heat * heat), 1.0) * vColor.a;
}
#endif
