// What every shader of the 3D scene shares. Colours are written as displayed and lit as their squares.

layout(std140) uniform Scene {
  mat4 uWorldToClip;
  mat4 uWorldToShadow;
  vec4 uEye;            // w: far clip distance
  vec4 uFog;            // w: density
  vec4 uToSun;          // w: shadow strength
  vec4 uSunColor;       // w: one shadow texel in world units
  vec4 uToFill;
  vec4 uFillColor;
  vec4 uAmbientSky;
  vec4 uAmbientGround;
  vec4 uBalance;        // white balance, exposure and colour filter in one
  vec4 uLift;           // w: contrast
  vec4 uGamma;          // w: saturation
  vec4 uGain;           // w: seconds
};

float Seconds() { return uGain.w; }

// Thickens with the square of the distance, and closes before the far clip so that the world has no edge.
float FogAt(vec3 world) {
  float away = distance(world, uEye.xyz);
  float depth = away * uFog.w;
  float closing = uFog.w > 0.0 ? smoothstep(0.55 * uEye.w, uEye.w, away) : 0.0;
  return 1.0 - exp(-depth * depth) * (1.0 - closing);
}

vec3 Grade(vec3 color) {
  color = (color * uBalance.rgb - 0.5) * uLift.w + 0.5;
  color = color * uGain.rgb + uLift.rgb * (1.0 - color);
  color = pow(max(color, 0.0), uGamma.rgb);
  return mix(vec3(dot(color, vec3(0.2126, 0.7152, 0.0722))), color, uGamma.w);
}
