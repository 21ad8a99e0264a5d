/// A view of the scene. Its arithmetic needs no window.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

struct Viewpoint;

/// Screen points are pixels from the bottom left; their z is the distance ahead of the camera.
class Camera : public Component {
 public:
  enum class Backdrop {
    Sky,   ///< The Environment's sky; only such a camera has fog.
    Solid,
    None,  ///< Draws over what is there.
  };

  /// In a template: `all`, a layer, or a list of layers.
  struct Layers {
    LayerMask Mask;
  };

  float FieldOfView = 60;  ///< Vertical.
  bool Orthographic = false;
  float OrthographicSize = 5;  ///< Half the height.
  float NearClip = 1;
  float FarClip = 600;
  /// By default all but the layers of the interface.
  Layers CullingMask{~(LayerBit(LayerByName("UI")) | LayerBit(LayerByName("UI3D")))};
  /// Cameras draw from the lowest depth up, and the interface's layers between them.
  float Depth = -1;
  Vector2 ViewportMin{0};  ///< As fractions of the display.
  Vector2 ViewportMax{1};
  Backdrop Background = Backdrop::Sky;
  Color BackgroundColor{0, 0, 0};
  bool PostEffects = true;

  static void Describe(Type<Camera>& type);
  /// The enabled cameras, by depth.
  static std::vector<Camera*> All();
  /// The enabled camera tagged "MainCamera", else the one of the lowest depth; none when there is no camera.
  static Handle<Camera> Main();

  Rect PixelArea() const;
  Matrix4 WorldToClip() const;
  Viewpoint View() const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  /// From the near clip plane, with a direction of length 1.
  Ray ScreenPointToRay(Vector2 screen) const;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  /// Half the width and height of what is seen at that distance.
  Vector2 HalfViewAt(float distance) const;
};

template <>
struct Codec<Camera::Layers> {
  static void Read(const Data& data, Camera::Layers& layers, const Reader&) { layers.Mask = ReadLayerMask(data); }
};

}  // namespace engine
