/// Owning wrappers over OpenGL ES 3 objects and state. All need a current context, also when they are destroyed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <initializer_list>
#include <optional>
#include <span>
#include <utility>

#include "engine/render/blend.h"
#include "engine/render/display.h"
#include "engine/render/overlay.h"
#include "engine/render/texture.h"

namespace engine::gpu {

/// The number of a GL object, which is deleted with it.
class Name {
 public:
  using Deleter = void (*)(int count, const unsigned* names);

  Name() = default;
  Name(unsigned value, Deleter deleter) : m_Value(value), m_Deleter(deleter) {}
  Name(Name&& other) noexcept { *this = std::move(other); }
  Name& operator=(Name&& other) noexcept {
    std::swap(m_Value, other.m_Value);
    std::swap(m_Deleter, other.m_Deleter);
    return *this;
  }
  ~Name() {
    if (m_Value != 0) m_Deleter(1, &m_Value);
  }

  operator unsigned() const { return m_Value; }

 private:
  unsigned m_Value = 0;
  Deleter m_Deleter = nullptr;
};

/// A picture in the GPU's memory, filtered bilinearly.
class Image {
 public:
  Image(glm::ivec2 size, PixelFormat format);
  /// Depths, sampled as the share of a comparison that passes.
  static Image ForShadows(int side);

  glm::ivec2 Size() const { return m_Size; }
  unsigned Id() const { return m_Name; }
  void Upload(glm::ivec2 at, const Bitmap& bitmap);
  /// Tiles it; the default is to clamp.
  void Repeat();
  void Bind(int unit) const;

 private:
  Image(glm::ivec2 size, unsigned internalFormat);

  Name m_Name;
  glm::ivec2 m_Size;
};

/// Something to draw into.
class Target {
 public:
  static Target Flat(glm::ivec2 size);
  /// With more than one sample it has no `Picture`: copy it to a flat target to resolve it.
  static Target WithDepth(glm::ivec2 size, int samples);
  static Target ForShadows(int side);

  glm::ivec2 Size() const { return m_Size; }
  int Samples() const { return m_Samples; }
  const Image& Picture() const { return m_Picture.value(); }

  /// Also sets the viewport to all of it.
  void Bind() const;
  void CopyTo(const Target& other) const;
  /// Shows it in the window at `offset`, with black around it.
  void Present(glm::ivec2 offset) const;
  Bitmap Read() const;

 private:
  explicit Target(glm::ivec2 size);
  void Attach(Image picture, unsigned attachment);
  Name AttachBuffer(unsigned internalFormat, unsigned attachment) const;

  Name m_Framebuffer;
  Name m_ColorBuffer;
  Name m_DepthBuffer;
  std::optional<Image> m_Picture;
  glm::ivec2 m_Size;
  int m_Samples = 1;
};

struct Attribute {
  enum class Kind { Float, UnitByte };
  int Count;
  Kind Type;
  std::size_t Offset;
};

/// Indexed triangles. Attributes take the shader's locations in order: those of a vertex, then those of an instance.
class Geometry {
 public:
  Geometry(std::size_t vertexSize, std::initializer_list<Attribute> vertex, std::size_t instanceSize = 0,
           std::initializer_list<Attribute> instance = {});

  void SetVertices(std::span<const std::byte> vertices);
  void SetIndices(std::span<const std::uint32_t> indices);
  void SetInstances(std::span<const std::byte> instances);
  void Draw(std::size_t firstIndex, std::size_t indexCount, std::size_t instanceCount = 1) const;

 private:
  Name m_Array;
  Name m_Vertices;
  Name m_Indices;
  Name m_Instances;
};

/// The one uniform block, "Scene", which every program shares.
class SceneBlock {
 public:
  static constexpr unsigned kBinding = 0;

  SceneBlock();
  void Set(std::span<const std::byte> bytes);

 private:
  Name m_Buffer;
};

enum class DepthMode { Ignore, Test, TestAndWrite };

struct DrawState {
  Blend Mixing = Blend::Opaque;
  DepthMode Depth = DepthMode::Ignore;
  bool CullBackFaces = false;
};

void SetState(const DrawState& state);
void SetClip(const PixelRect& clip);
void SetViewport(const PixelRect& area);
void ClearColor(const glm::vec4& color);
void ClearDepth();
/// One triangle over the whole viewport, made by the vertex shader.
void DrawFullScreen();
/// Waits until everything asked for has been drawn.
void Finish();
/// What has been drawn since the last call.
DrawStats TakeStats();

}  // namespace engine::gpu
