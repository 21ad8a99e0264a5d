/// A shield that swallows hits until it is used up, and the dome that shows it over the base.
#pragma once

#include "game/battle/scene/buffs/battle_buff.h"

namespace game {

class ControlParticlesSpawner;
struct HitEvent;

/// Marks a shield's effect as the base's dome, and unfolds and folds it on the battle clock.
class ForceFieldController : public Component {
 public:
  /// Seconds to fold up.
  static constexpr float kCloseTime = 1.4f;

  /// The child that grows from nothing to its full size. Without one nothing moves.
  Handle<SceneObject> Dome;
  float OpenTime = 0.5f;
  /// From 0, folded, to 1.
  float Openness = 0;
  bool IsClosing = false;

  static void Describe(Type<ForceFieldController>& type);

 private:
  void OnLateUpdate() override;
};

class ShieldBuff : public BattleBuff {
 public:
  /// The damage that it can still take.
  ZVInt ShieldValue;

  void UpdateFixed() override;
  /// Answers what is left of the hit: nothing, however large, as long as the shield has any value.
  virtual HitEvent OnAmmoHit(HitEvent hit);

 private:
  void Init() override;
  void InitEffectOver() override;
  void OnDestroy() override;
  void RefreshDome();

  Handle<ForceFieldController> m_ForceFieldController;
  Handle<ControlParticlesSpawner> m_ControlParticlesSpawner;
  Handle<SceneObject> m_ReleaseGameObject;
  float m_EffectSize = 0;  ///< The radius.
};

}  // namespace game
