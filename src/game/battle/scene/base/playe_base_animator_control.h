/// Moves the base's model, and plays the animation with which it grows. That animation's end starts the first battle.
#pragma once

#include <vector>

#include "game/core/prelude.h"

namespace engine {
class Animator;
class Renderer;
}  // namespace engine

namespace game {

class TurretAddForceAtPosition;

class PlayeBaseAnimatorControl : public Component {
 public:
  /// Of the column under each turret slot.
  std::vector<Handle<Renderer>> ColumnRenderer;
  Handle<SceneObject> TurretAddForceAtPositionParent;

  static void Describe(Type<PlayeBaseAnimatorControl>& type);

  void PlayBornAnimation();
  /// The clip's last event.
  void BornAnimationOver();
  /// Takes the shown columns out of the clip's reach, so that they grow once only.
  void SetAnimatorParent();
  /// Upwards, for one frame.
  void Move(float speed);
  void ResetPosition();

 private:
  void OnCreated() override;
  Routine LerpPosition();

  Handle<SceneObject> m_AnimatorTransformParent;
  Handle<SceneObject> m_ModelTransform;
  std::vector<Handle<TurretAddForceAtPosition>> m_AddForceAtPositions;
  std::vector<Handle<SceneObject>> m_CurrentLevelObjs;
  Handle<Animator> m_Animator;
};

}  // namespace game
