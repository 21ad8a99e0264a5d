// Solid surfaces. Faces are flat, so light, fog and grading are all worked out per vertex and a pixel costs nearly nothing.
#include "mesh.glsl"

uniform vec4 _BaseColor;  // = 1 1 1 1
uniform vec4 _Emission;   // = 0 (1 ignores the light, and blooms)
uniform vec4 _Gloss;      // = 0.12

VARYING vec4 vLit;
#ifdef SHADOWS
VARYING vec3 vShaded;
VARYING vec3 vInShadowMap;
#endif

#ifdef VERTEX
vec3 Displayed(vec3 albedo, vec3 light, float fog) {
  vec3 color = mix(sqrt(light), albedo, _Emission.x);
  return Grade(mix(color, uFog.rgb, fog));
}

void main() {
  vec3 world = WorldPosition();
  vec3 normal = WorldNormal();
  Place(world);

  vec4 paint = VertexColor() * _BaseColor;
  vec3 albedo = paint.rgb * paint.rgb;
  vec3 ambient = mix(uAmbientGround.rgb, uAmbientSky.rgb, 0.5 + 0.5 * normal.y);
  vec3 shaded = albedo * (ambient + uFillColor.rgb * max(dot(normal, uToFill.xyz), 0.0));

  float facing = max(dot(normal, uToSun.xyz), 0.0);
  vec3 halfway = normalize(normalize(uEye.xyz - world) + uToSun.xyz);
  float sheen = _Gloss.x * pow(max(dot(normal, halfway), 0.0), 24.0);
  vec3 sun = uSunColor.rgb * facing * (albedo + sheen);

  float fog = FogAt(world);
  vLit.rgb = Displayed(paint.rgb, shaded + sun, fog);
#ifdef TRANSPARENT
  vLit = vec4(vLit.rgb, 1.0) * paint.a;
#else
  vLit.a = _Emission.x * (1.0 - fog);
#endif
#ifdef SHADOWS
  vShaded = Displayed(paint.rgb, shaded + sun * (1.0 - uToSun.w), fog);
  // Looked up a little off the surface, or it would shade itself.
  vInShadowMap = (uWorldToShadow * vec4(world + (1.5 * normal + uToSun.xyz) * uSunColor.w, 1.0)).xyz;
#endif
}
#endif

#ifdef FRAGMENT
uniform highp sampler2DShadow uShadowMap;

void main() {
  Cut();
  oColor = vLit;
#ifdef SHADOWS
  vec2 fromCentre = abs(vInShadowMap.xy - 0.5);
  float beyondMap = clamp((max(fromCentre.x, fromCentre.y) - 0.45) * 20.0, 0.0, 1.0);
  // Three taps around the point round off the map's stairs.
  vec3 reach = vec3(0.65 / vec2(textureSize(uShadowMap, 0)), 0.0);
  float sunlit = texture(uShadowMap, vInShadowMap + reach * vec3(0.97, 0.26, 0.0)) +
                 texture(uShadowMap, vInShadowMap + reach * vec3(-0.71, 0.71, 0.0)) +
                 texture(uShadowMap, vInShadowMap + reach * vec3(-0.26, -0.97, 0.0));
  oColor.rgb = mix(vShaded, vLit.rgb, max(sunlit / 3.0, beyondMap));
#endif
}
#endif
