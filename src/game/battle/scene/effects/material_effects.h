/// Components that animate the material of their object's renderer, on engine time.
#pragma once

#include <memory>
#include <string>

#include "engine/animation/curve.h"
#include "game/core/prelude.h"

namespace engine {
class Material;
}

namespace game {

/// Changes one property of the shared material; idle when the material lacks it.
class ChangeMaterialValue : public Component {
 public:
  Curve AnimationCurve;
  std::string PropertyName;

  static void Describe(Type<ChangeMaterialValue>& type);

 protected:
  void OnCreated() override;
  virtual void RefreshValue() = 0;

  std::shared_ptr<Material> m_material;
  float m_Time = 0;

 private:
  void OnUpdate() override;

  bool m_HasProperty = false;
};

class ChangeMaterialFloatValue : public ChangeMaterialValue {
 private:
  void RefreshValue() override;
};

class ChangeMaterialColorValue : public ChangeMaterialValue {
 public:
  Color StartColor;
  Color EndColor;
  float Speed = 0.1f;

  static void Describe(Type<ChangeMaterialColorValue>& type);

 private:
  void OnCreated() override;
  void RefreshValue() override;

  Color m_CurrentColor;
};

/// Cuts the model by a plane, from its start until it is first disabled.
class SliceObject : public Component {
 public:
  bool isClip = true;
  Vector3 plane1Position;
  Vector3 plane1Rotation;

  static void Describe(Type<SliceObject>& type);

 private:
  void OnStart() override;
  void OnDisabled() override;
};

/// Scrolls the shared material's texture.
class UVAnimate : public Component {
 public:
  float UVSpeedX = -6;
  float UVSpeedY = -6;
  float UVOffsetX = 0;
  float UVOffsetY = 0;

  static void Describe(Type<UVAnimate>& type);

 private:
  void OnCreated() override;
  void OnUpdate() override;

  std::shared_ptr<Material> targetMaterial;
};

/// Scrolls the texture of the renderer's own material, and makes its alpha swell and ebb.
class PicMove : public Component {
 public:
  Vector2 speed;
  float alphaSpeed = 0;
  Vector2 alphaRange{0, 1};
  std::string mainTex = "_BaseMap";
  std::string tintColor = "_BaseColor";

  static void Describe(Type<PicMove>& type);

 private:
  void OnStart() override;
  void OnUpdate() override;
  void SwingAlpha();

  std::shared_ptr<Material> m_material;
  Vector2 offset;
  bool forward = true;
};

}  // namespace game
