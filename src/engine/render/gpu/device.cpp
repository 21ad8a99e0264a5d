/*
 * Wraps OpenGL ES objects and state for the renderer. Names free their objects through the deleter
 * stored with them, and targets and geometry are built on top. Much of the work goes through GL's
 * current bindings, so the order of calls matters: a target is bound while its parts are attached,
 * and binding one also resets viewport and clip. Draws add to a shared count that is taken once a
 * frame. All of it needs a current context.
 */
#include "engine/render/gpu/device.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <glm/common.hpp>

namespace engine::gpu {
namespace {

DrawStats frameStats;

Name Generate(void (*generate)(GLsizei, GLuint*), Name::Deleter deleter) {
  GLuint value = 0;
  generate(1, &value);
  return {value, deleter};
}

void Switch(GLenum capability, bool on) { (on ? glEnable : glDisable)(capability); }

// Replaces the buffer's whole store, so the new data may be larger or smaller than the old.
void Fill(GLenum kind, GLuint buffer, std::span<const std::byte> bytes) {
  glBindBuffer(kind, buffer);
  glBufferData(kind, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), GL_DYNAMIC_DRAW);
}

void CountDraw(std::size_t triangles) {
  ++frameStats.DrawCalls;
  frameStats.Triangles += static_cast<int>(triangles);
}

}  // namespace

Image::Image(glm::ivec2 size, unsigned internalFormat)
    : m_Name(Generate(glGenTextures, glDeleteTextures)), m_Size(size) {
  Bind(0);
  // This storage can never be resized; another size takes a new image.
  glTexStorage2D(GL_TEXTURE_2D, 1, internalFormat, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Image::Image(glm::ivec2 size, PixelFormat format) : Image(size, format == PixelFormat::Rgba ? GL_RGBA8 : GL_R8) {
  if (format == PixelFormat::Rgba) return;
  // Every channel reads the single stored one, so 128 arrives as half white at half opacity,
  // already multiplied as blending expects.
  for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
    glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
  }
}

Image Image::ForShadows(int side) {
  Image image({side, side}, GL_DEPTH_COMPONENT16);
  // Sampling now gives the result of a depth comparison instead of the depth, so the shader needs
  // a shadow sampler.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  return image;
}

void Image::Upload(glm::ivec2 at, const Bitmap& bitmap) {
  Bind(0);
  // Rows are packed tight. By default GL expects each to start at a multiple of four bytes and
  // would read a one-channel row of 5 pixels as 8 bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, bitmap.Width, bitmap.Height,
                  bitmap.Format == PixelFormat::Rgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE, bitmap.Pixels.data());
}

void Image::Repeat() {
  Bind(0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

// Leaves the given unit active, so later texture calls act on it.
void Image::Bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, m_Name);
}

Target::Target(glm::ivec2 size) : m_Framebuffer(Generate(glGenFramebuffers, glDeleteFramebuffers)), m_Size(size) {
  // Attaching works on the bound framebuffer, so no other target may be bound until the parts are
  // in place.
  Bind();
}

Target Target::Flat(glm::ivec2 size) {
  Target target(size);
  target.Attach(Image(size, PixelFormat::Rgba), GL_COLOR_ATTACHMENT0);
  return target;
}

Target Target::WithDepth(glm::ivec2 size, int samples) {
  // With several samples the colour lives in a renderbuffer, and there is no picture to sample
  // until it is copied to another target.
  Target target = samples > 1 ? Target(size) : Flat(size);
  // Has to be set before the buffers are attached, as their storage is sized by it.
  target.m_Samples = samples;
  if (samples > 1) target.m_ColorBuffer = target.AttachBuffer(GL_RGBA8, GL_COLOR_ATTACHMENT0);
  target.m_DepthBuffer = target.AttachBuffer(GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
  return target;
}

Target Target::ForShadows(int side) {
  Target target({side, side});
  target.Attach(Image::ForShadows(side), GL_DEPTH_ATTACHMENT);
  return target;
}

void Target::Attach(Image picture, unsigned attachment) {
  // The texture's name is read before the move; keeping the image then keeps the attachment alive.
  glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, picture.Id(), 0);
  m_Picture = std::move(picture);
}

Name Target::AttachBuffer(unsigned internalFormat, unsigned attachment) const {
  Name buffer = Generate(glGenRenderbuffers, glDeleteRenderbuffers);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  // One sample is asked for as 0, because GL may round a count of 1 up, and colour and depth would
  // then disagree.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, m_Samples > 1 ? m_Samples : 0, internalFormat, m_Size.x, m_Size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  return buffer;
}

void Target::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
  glViewport(0, 0, m_Size.x, m_Size.y);
  glDisable(GL_SCISSOR_TEST);
}

void Target::CopyTo(const Target& other) const {
  // Binding sets both the drawing and the reading side, so the source must come second. It also
  // lifts the clip, which would cut the copy. Several samples are merged into one on the way.
  other.Bind();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Framebuffer);
  glBlitFramebuffer(0, 0, m_Size.x, m_Size.y, 0, 0, m_Size.x, m_Size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Target::Present(glm::ivec2 offset) const {
  Bind();
  // Framebuffer 0 is the window; the target stays bound for reading.
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  if (offset != glm::ivec2(0)) ClearColor({0, 0, 0, 1});
  const glm::ivec2 end = offset + m_Size;
  glBlitFramebuffer(0, 0, m_Size.x, m_Size.y, offset.x, offset.y, end.x, end.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// Works on a target with one sample only, since GL cannot read pixels from several.
Bitmap Target::Read() const {
  Bind();
  Bitmap bitmap{m_Size.x, m_Size.y, PixelFormat::Rgba, std::vector<std::uint8_t>(4uL * m_Size.x * m_Size.y)};
  glReadPixels(0, 0, m_Size.x, m_Size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels.data());
  const auto row = [&](int y) { return bitmap.Pixels.begin() + 4 * y * m_Size.x; };
  // GL's first row is the bottom one and the bitmap's is the top. With 5 rows, 0 and 4 change
  // places, then 1 and 3, and row 2 stays.
  for (int y = 0; y < m_Size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(m_Size.y - 1 - y));
  // The fourth channel of a frame marks what blooms; the picture itself is opaque.
  for (std::size_t alpha = 3; alpha < bitmap.Pixels.size(); alpha += 4) bitmap.Pixels[alpha] = 255;
  return bitmap;
}

// Attribute locations are numbered through: after two for the vertex, the first for the instance
// is 2. The shaders must declare them alike.
Geometry::Geometry(std::size_t vertexSize, std::initializer_list<Attribute> vertex, std::size_t instanceSize,
                   std::initializer_list<Attribute> instance)
    : m_Array(Generate(glGenVertexArrays, glDeleteVertexArrays)),
      m_Vertices(Generate(glGenBuffers, glDeleteBuffers)),
      m_Indices(Generate(glGenBuffers, glDeleteBuffers)),
      m_Instances(Generate(glGenBuffers, glDeleteBuffers)) {
  glBindVertexArray(m_Array);
  GLuint location = 0;
  const auto describe = [&](GLuint buffer, std::size_t size, std::initializer_list<Attribute> list, GLuint divisor) {
    // Each attribute remembers the buffer bound here, so refilling that buffer later needs no new
    // description.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    for (const Attribute& attribute : list) {
      const bool isFloat = attribute.Type == Attribute::Kind::Float;
      glEnableVertexAttribArray(location);
      // Bytes are scaled to 0 to 1, so 255 reads as 1.0; floats pass unchanged.
      glVertexAttribPointer(location, attribute.Count, isFloat ? GL_FLOAT : GL_UNSIGNED_BYTE, !isFloat,
                            static_cast<GLsizei>(size), reinterpret_cast<const void*>(attribute.Offset));
      glVertexAttribDivisor(location++, divisor);
    }
  };
  describe(m_Vertices, vertexSize, vertex, 0);
  describe(m_Instances, instanceSize, instance, 1);
}

void Geometry::SetVertices(std::span<const std::byte> vertices) { Fill(GL_ARRAY_BUFFER, m_Vertices, vertices); }

void Geometry::SetIndices(std::span<const std::uint32_t> indices) {
  // The index binding belongs to the bound vertex array. Without this line the fill would change
  // the indices of whichever array was bound last.
  glBindVertexArray(m_Array);
  Fill(GL_ELEMENT_ARRAY_BUFFER, m_Indices, std::as_bytes(indices));
}

void Geometry::SetInstances(std::span<const std::byte> instances) { Fill(GL_ARRAY_BUFFER, m_Instances, instances); }

void Geometry::Draw(std::size_t firstIndex, std::size_t indexCount, std::size_t instanceCount) const {
  // An empty draw is left out of the count too.
  if (indexCount == 0) return;
  glBindVertexArray(m_Array);
  // GL wants the start in bytes: index 6 begins at byte 24.
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                          reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)),
                          static_cast<GLsizei>(instanceCount));
  CountDraw(indexCount / 3 * instanceCount);
}

SceneBlock::SceneBlock() : m_Buffer(Generate(glGenBuffers, glDeleteBuffers)) {}

void SceneBlock::Set(std::span<const std::byte> bytes) {
  Fill(GL_UNIFORM_BUFFER, m_Buffer, bytes);
  glBindBufferBase(GL_UNIFORM_BUFFER, kBinding, m_Buffer);
}

// Sets every switch it deals with each time, so a draw does not depend on the state left by the
// one before.
void SetState(const DrawState& state) {
  // Colours arrive multiplied by opacity. The target's fourth channel gathers how much each pixel blooms.
  const GLenum behind = state.Mixing == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA;
  Switch(GL_BLEND, state.Mixing != Blend::Opaque);
  // Alpha adds no bloom and dims what lies behind: at opacity 0.25, three quarters of the old
  // colour and bloom remain. Additive keeps all of both and adds its own.
  glBlendFuncSeparate(GL_ONE, behind, state.Mixing == Blend::Alpha ? GL_ZERO : GL_ONE, behind);

  Switch(GL_DEPTH_TEST, state.Depth != DepthMode::Ignore);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(state.Depth == DepthMode::TestAndWrite);
  // An overlay lies exactly on the surface that it covers, and must win.
  Switch(GL_POLYGON_OFFSET_FILL, state.Depth == DepthMode::Test);
  // Negative values pull the surface towards the eye.
  glPolygonOffset(-1, -4);

  Switch(GL_CULL_FACE, state.CullBackFaces);
  glFrontFace(GL_CW);  // Space is left-handed.
}

void SetClip(const PixelRect& clip) {
  // An empty rectangle means no clip at all.
  Switch(GL_SCISSOR_TEST, clip != PixelRect{});
  const glm::ivec2 min = glm::round(glm::max(clip.Min, 0.0f));
  // Edges are rounded, not the size, so neighbouring areas meet without a gap: 10.4 to 20.6
  // becomes 10 to 21. A reversed area shrinks to nothing, as GL rejects negative sizes.
  const glm::ivec2 size = glm::max(glm::ivec2(glm::round(clip.Max)) - min, 0);
  glScissor(min.x, min.y, size.x, size.y);
}

void SetViewport(const PixelRect& area) {
  // Unlike a clip, the corner may be negative; clamping it would shift or squeeze the picture.
  const glm::ivec2 min = glm::round(area.Min);
  const glm::ivec2 size = glm::max(glm::ivec2(glm::round(area.Max)) - min, 0);
  glViewport(min.x, min.y, size.x, size.y);
}

void ClearColor(const glm::vec4& color) {
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void ClearDepth() {
  // Clearing obeys the depth mask, which a blended draw leaves off; the clear would then do
  // nothing.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
}

void DrawFullScreen() {
  // No vertex data is bound, so the vertex shader has to place the three corners by their number
  // alone.
  glBindVertexArray(0);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  CountDraw(1);
}

void Finish() { glFinish(); }

// Empties the count as it is read, so each call covers only the draws since the last.
DrawStats TakeStats() { return std::exchange(frameStats, {}); }

}  // namespace engine::gpu
