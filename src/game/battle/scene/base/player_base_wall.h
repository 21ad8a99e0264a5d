/// The wall around the base, with its gates and the places where heroes appear.
#pragma once

#include <memory>
#include <vector>

#include "game/config/record_enums.h"
#include "game/core/prelude.h"

namespace engine {
class Animator;
class Material;
class Renderer;
}  // namespace engine

namespace game {

class PlayerBaseWall : public Component {
 public:
  Handle<SceneObject> DamagedEffect;
  std::shared_ptr<Material> DamagedMaterial;
  /// The renderers that show the damage. When none are listed, all below `Wall`.
  std::vector<Handle<Renderer>> Walls;
  /// The part that sinks and rises.
  Handle<SceneObject> Wall;
  Handle<SceneObject> WallAnimatorParent;
  Handle<SceneObject> BornAnimatorParent;  ///< Optional.
  Handle<SceneObject> MonsterBornAnimatorParent;
  /// One for each exit of the base's guards.
  std::vector<Handle<Animator>> MonsterBornAnimators;
  /// By HeroType.
  std::vector<Handle<SceneObject>> HeroBornPos;

  static void Describe(Type<PlayerBaseWall>& type);

  /// Null when the wall has none for that type.
  SceneObject* GetHeroBornPos(HeroType type) const;
  void SetDamagedState(bool value);
  /// Opens or closes the gates and the exits.
  void PlayWallAnimators(bool forward);
  /// The exits alone.
  void PlayAnimators(bool forward);
  /// Acts once for each life of the base.
  void PlayWallBornAnimators();
  void PlayDeathAnimator() { Wall->SetActive(false); }
  void DeathAnimatorEnd();
  /// Upwards, for one frame.
  void Move(float speed);
  void ResetWallPosition() { Wall->SetLocalPosition(kZero); }

 private:
  void OnCreated() override;

  std::vector<std::shared_ptr<Material>> m_OriginMaterials;
  std::vector<Handle<Animator>> m_WallAnimators;
  std::vector<Handle<Animator>> m_BornAnimators;
  bool m_DamagedState = false;
  bool m_AnimatorIsForward = false;
  bool m_IsBorn = false;
};

}  // namespace game
