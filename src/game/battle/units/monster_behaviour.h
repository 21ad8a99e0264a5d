/// An armed unit that walks, and that a forceful hit staggers.
#pragma once

#include "engine/physics/collider.h"
#include "game/battle/units/armer_behaviour.h"

namespace engine {
class NavAgent;
}

namespace game {

class MonsterBehaviour : public ArmerBehaviour, public ContactListener {
 public:
  /// A guard within this distance is at his post.
  static constexpr float kPostRadius = 1;

  Handle<NavAgent> Agent;
  /// The post of a guard; zero for all others.
  Vector3 DefendPosition;

  void BattleInit(FightablePtr fightable, game::BattleCamp battleCamp) override;
  void OnAmmoHit(HitEvent hit) override;
  void OnTriggerEnter(engine::Collider& other) override;
  AIStatePtr GetBornState() override;

  void BattleTimeScaleChange() override;
  /// Gives the agent a multiple of the record's speed and turning speed.
  void SetPace(float factor = 1);
  /// Hands it to its agent, at the speeds of its present state.
  void StartWalking();
  void StopMove() override;
  void ChangeDestination(Vector3 end);
  /// True when it has just died of being stuck, or of having no way to its destination.
  bool CheckStuck();

  /// Moves a guard's post outward with the base's wall.
  void RefreshDefendPosition();
  bool CheckInDefendPosition() const;

  // Animation events.
  void MeleeHit();
  void MeleeRangeHit();
  void AttackEnd();

 protected:
  void OnCreated() override;
  void OnLeaveBattle() override;

 private:
  void PushStaggeredNeighbour(engine::Collider& other);
};

/// Stands beside the animator, and passes the events of its clips on to the monster above it.
class AnimationEventReceiver : public Component {
 public:
  static void Describe(Type<AnimationEventReceiver>& type);

  void MeleeHit();
  void MeleeRangeHit();
  void LandEnd();
  void AttackEnd();

 private:
  void OnCreated() override;

  Handle<MonsterBehaviour> m_MonsterBehaviour;
};

}  // namespace game
