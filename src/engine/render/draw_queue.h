/// What one camera sees in one frame. Components fill it; it knows nothing of the GPU.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/blend.h"
#include "engine/render/overlay.h"

namespace engine {

class Material;
struct Mesh;

Rgba8 ToRgba8(Color color);

struct Sphere {
  Vector3 Centre{0};
  float Radius = 0;
};

/// The space that a matrix maps into the clip cube.
class Frustum {
 public:
  explicit Frustum(const Matrix4& worldToClip);
  bool Touches(const Sphere& sphere) const;

 private:
  std::array<Vector4, 6> m_Planes;
};

struct Viewpoint {
  Matrix4 WorldToClip{1};
  Vector2 Pixels{1};  ///< The viewport's size.
  Vector3 Eye{0};
  Vector3 Right{1, 0, 0};
  Vector3 Up{0, 1, 0};
  Vector3 Forward{0, 0, 1};
  bool IsParallel = false;

  Vector3 LineOfSight(const Vector3& point) const { return IsParallel ? Forward : point - Eye; }
};

struct SurfaceVertex {
  Vector3 Position;
  Vector3 Normal;
  Vector2 Uv;
  Rgba8 Tint;
};

/// One part of a mesh, or with no `Shape` a strip of the queue's ribbon vertices.
struct SurfaceDraw {
  const Material* Look = nullptr;
  std::shared_ptr<const Mesh> Shape;
  std::size_t Part = 0;
  glm::mat4x3 Pose{1};
  bool IsMirrored = false;
  std::size_t FirstVertex = 0;
  std::size_t VertexCount = 0;
};

/// A textured quad reaching `Right` and `Up` from its centre, both ways.
struct SpriteDraw {
  const Texture* Picture = nullptr;
  Blend Mixing = Blend::Alpha;
  int Order = 0;  ///< Among sprites that blend alike, a higher one covers a lower; equals go by distance.
  Vector3 Centre{0};
  Vector3 Right{1, 0, 0};
  Vector3 Up{0, 1, 0};
  Rgba8 Tint{};
};

struct RibbonPoint {
  Vector3 Position;
  float Width;
  float U;
  Color Tint;
};

class DrawQueue {
 public:
  /// With `worldToSunClip`, shadows are cast and what casts them is gathered too.
  explicit DrawQueue(const Viewpoint& view, const std::optional<Matrix4>& worldToSunClip = {});

  const Viewpoint& View() const { return m_View; }
  bool HasShadows() const { return m_SunFrustum.has_value(); }

  void AddMesh(const std::shared_ptr<const Mesh>& mesh, std::size_t part, const Material& material,
               const Matrix4& pose, bool castsShadow);
  /// A band through the points that turns its face to the eye.
  void AddRibbon(std::span<const RibbonPoint> points, const Material& material);
  void AddSprite(const SpriteDraw& sprite);
  /// Puts each list in drawing order, with what can share a draw side by side.
  void Sort();

  std::span<const SurfaceDraw> Surfaces() const { return m_Surfaces; }
  /// Their material is none unless it cuts the shape.
  std::span<const SurfaceDraw> ShadowCasters() const { return m_ShadowCasters; }
  std::span<const SurfaceVertex> RibbonVertices() const { return m_RibbonVertices; }
  std::span<const SpriteDraw> Sprites() const { return m_Sprites; }

 private:
  Viewpoint m_View;
  Frustum m_Frustum;
  std::optional<Frustum> m_SunFrustum;
  std::vector<SurfaceDraw> m_Surfaces;
  std::vector<SurfaceDraw> m_ShadowCasters;
  std::vector<SurfaceVertex> m_RibbonVertices;
  std::vector<SpriteDraw> m_Sprites;
};

}  // namespace engine
