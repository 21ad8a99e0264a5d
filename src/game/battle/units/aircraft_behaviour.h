/// An armed unit that flies: it is steered by its velocity, keeps clear of its neighbours, and falls when it dies.
#pragma once

#include "engine/physics/collider.h"
#include "game/battle/units/armer_behaviour.h"

namespace game {

class AircraftBehaviour : public ArmerBehaviour, public ContactListener {
 public:
  /// Contacts do not crash it.
  bool IgnoreTrigger = false;

  void BattleInit(FightablePtr fightable, game::BattleCamp battleCamp) override;
  void C_FixedUpdate() override;
  void RunAIState() override;
  void BattleTimeScaleChange() override;
  void OnTriggerEnter(engine::Collider& other) override;
  bool IsAimedAtPosition(Vector3 target) const override;

  AIStatePtr GetBornState() override;
  AIStatePtr GetMoveState() override;
  AIStatePtr GetDeathState() override;

  /// Brings the velocity to the record's speed along a direction: at once, or by a tenth of the way.
  void KeepMove(Vector3 dir, bool immediately);
  void KeepMove(bool immediately) { KeepMove(Owner()->Forward(), immediately); }
  void StopMove() override;

  /// Every few steps, nudges it away from the attackers close by.
  virtual void SoftTouch();
  void HandleSoftTouch(const FightBehaviour* target, float mutiple);

 protected:
  void OnCreated() override;
  void OnLeaveBattle() override;

 private:
  void Fall();
  void StaggerMonstersAround(float power);

  Vector3 m_BoundsSize;  ///< Half the size of the box that it keeps clear.
  int m_CheckInterval = 1;
  int m_StepCount = 0;
};

}  // namespace game
