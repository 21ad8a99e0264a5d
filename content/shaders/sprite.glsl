// Particles, the shadows under units, and the whole interface.

VARYING vec4 vColor;
VARYING vec2 vUv;

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uToClip;

void main() {
  gl_Position = uToClip * vec4(aPosition, 1.0);
  vUv = aUv;
  vColor = vec4(aColor.rgb, 1.0) * aColor.a;
}
#endif

#ifdef FRAGMENT
uniform sampler2D uPicture;
out vec4 oColor;

void main() { oColor = texture(uPicture, vUv) * vColor; }
#endif
