/// A floating damage number. It is pooled, and returns by itself.
#pragma once

#include "game/battle/scene/overlays/world_overlay.h"
#include "game/core/zv_int.h"

namespace engine {
class Label;
}

namespace game {

class ColorGradient;
class FightBehaviour;
class PlayTweenOnEnable;

class DamageAdapter : public WorldOverlay {
 public:
  static constexpr char DamageTextPath[] = "DamageText";

  float ReturnTime = 2.5f;
  /// How far each newer number on the unit pushes this one, and how fast it follows.
  Vector3 Offset{0, 3, 0};
  float LerpSpeed = 1;
  /// The point of the world that it stands over now.
  Vector3 TargetPosition;

  static void Describe(Type<DamageAdapter>& type);

  bool IsVisiable() const { return m_IsVisiable; }
  void SetIsVisiable(bool value);
  /// Shows the number.
  void SetAnchorTransform(FightBehaviour* holder, Vector3 hitPosition, ZVInt damage);
  void SetTargetPosition() { m_IdealTargetPosition += Offset; }
  void SetPositionAndScale();
  void ReturnToPool();

 private:
  void OnCreated() override;
  void OnUpdate() override;

  Handle<FightBehaviour> m_Holder;
  Handle<PlayTweenOnEnable> m_PlayTweenOnEnable;
  Handle<Label> m_DamageText;
  Handle<ColorGradient> m_ColorGradient;
  Vector3 m_IdealTargetPosition;
  double m_InitTime = 0;
  bool m_IsVisiable = true;
};

}  // namespace game
