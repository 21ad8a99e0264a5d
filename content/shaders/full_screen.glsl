// One triangle over the whole viewport, at the far clip.

VARYING vec2 vUv;

#ifdef VERTEX
void main() {
  vUv = vec2((gl_VertexID & 1) * 2, gl_VertexID & 2);
  gl_Position = vec4(2.0 * vUv - 1.0, 1.0, 1.0);
}
#endif

#ifdef FRAGMENT
out vec4 oColor;
#endif
