// Depth alone, as the sun sees it.
#include "mesh.glsl"

#ifdef VERTEX
void main() {
  Place(WorldPosition());
  gl_Position = vec4(2.0 * (uWorldToShadow * vec4(WorldPosition(), 1.0)).xyz - 1.0, 1.0);
}
#endif

#ifdef FRAGMENT
void main() { Cut(); }
#endif
