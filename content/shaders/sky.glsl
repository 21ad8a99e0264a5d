// The sky: the fog's colour at and below the horizon, so that far ground melts into it; above, a gradient and the sun.
#include "scene.glsl"

uniform vec4 _HorizonColor;  // = 0.75 0.85 0.95 1
uniform vec4 _ZenithColor;   // = 0.25 0.45 0.8 1
uniform vec4 _SunGlow;       // = 0.4

VARYING vec3 vColor;

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;  // On a grid over the viewport.
uniform mat4 uClipToWorld;

void main() {
  gl_Position = vec4(aPosition.xy, 1.0, 1.0);
  vec4 far = uClipToWorld * gl_Position;
  vec3 look = normalize(far.xyz / far.w - uEye.xyz);
  vec3 sky = mix(_HorizonColor.rgb, _ZenithColor.rgb, smoothstep(0.08, 0.6, look.y));
  sky += uSunColor.rgb * _SunGlow.x * pow(max(dot(look, uToSun.xyz), 0.0), 12.0);
  vColor = Grade(mix(uFog.rgb, sky, smoothstep(0.0, 0.14, look.y)));
}
#endif

#ifdef FRAGMENT
out vec4 oColor;

void main() { oColor = vec4(vColor, 0.0); }
#endif
