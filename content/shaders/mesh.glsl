// The vertices of meshes and ribbons, and the plane that the keyword CLIP_ONE cuts them by.
#include "scene.glsl"

#ifdef CLIP_ONE
uniform vec4 _planePos;   // = 0 0 0 0
uniform vec4 _planeNorm;  // = 0 1 0 0
VARYING float vPastPlane;
#endif

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4x3 aPose;

vec3 WorldPosition() { return aPose * vec4(aPosition, 1.0); }

// Through the cofactors, which stay true under uneven scale.
vec3 WorldNormal() {
  return normalize(mat3(cross(aPose[1], aPose[2]), cross(aPose[2], aPose[0]), cross(aPose[0], aPose[1])) * aNormal);
}

// The keyword ONE_COLOR ignores the mesh's own colours.
vec4 VertexColor() {
#ifdef ONE_COLOR
  return vec4(1.0);
#else
  return aColor;
#endif
}

void Place(vec3 world) {
  gl_Position = uWorldToClip * vec4(world, 1.0);
#ifdef CLIP_ONE
  vPastPlane = dot(world - _planePos.xyz, _planeNorm.xyz);
#endif
}
#endif

#ifdef FRAGMENT
out vec4 oColor;

void Cut() {
#ifdef CLIP_ONE
  if (vPastPlane > 0.0) discard;
#endif
}
#endif
