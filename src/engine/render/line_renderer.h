/// Bands that turn their face to the camera: beams and aiming lines, and the trails of what flies.
#pragma once

#include <span>

#include "engine/render/renderer.h"

namespace engine {

/// Width and colour run evenly from start to end, and the texture's u from 0 to 1. The default material is "Beam".
class RibbonRenderer : public Renderer {
 public:
  float StartWidth = 1;
  float EndWidth = 1;
  Color StartColor;
  Color EndColor;

  static void Describe(Type<RibbonRenderer>& type);

 protected:
  void SubmitThrough(DrawQueue& queue, std::span<const Vector3> points) const;

 private:
  MaterialList DefaultMaterials() const override;
};

class LineRenderer : public RibbonRenderer {
 public:
  std::vector<Vector3> Positions;
  bool UseWorldSpace = true;

  static void Describe(Type<LineRenderer>& type);
  void Submit(DrawQueue& queue) const override;

  int PositionCount() const { return static_cast<int>(Positions.size()); }
  void SetPositionCount(int count) { Positions.resize(count); }
  /// Throws when the index is out of range.
  void SetPosition(int index, Vector3 position) { Positions.at(index) = position; }
};

/// Starts at its object and ends where that was `Lifetime` seconds of engine time ago.
class TrailRenderer : public RibbonRenderer {
 public:
  float Lifetime = 0.3f;
  float MinPointDistance = 0.5f;

  static void Describe(Type<TrailRenderer>& type);
  void Submit(DrawQueue& queue) const override;

  void Clear() { m_Marks.clear(); }
  int PositionCount() const { return static_cast<int>(m_Marks.size()); }

 private:
  struct Mark {
    Vector3 Position;
    double LeftAt;
  };

  void OnDisabled() override;
  void OnLateUpdate() override;

  std::vector<Mark> m_Marks;  ///< Oldest first.
};

}  // namespace engine
