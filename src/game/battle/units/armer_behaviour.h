/// A unit whose record is a monster's or a hero's: it grows with the level, and an attacker pays for its death.
#pragma once

#include "game/battle/units/ai_behaviour.h"

namespace game {

class ArmerBehaviour : public AIBehaviour {
 public:
  /// The same object as `Fightable`.
  std::shared_ptr<JsonClass::Monster> Monster;
  /// Null for a unit without a page.
  std::shared_ptr<JsonClass::Handbook> Handbook;

  void BattleInit(FightablePtr fightable, game::BattleCamp battleCamp) override;
  void SetMaxAtkAndLife(ZVInt atk, ZVInt life) override;
  /// Takes the values of the level being fought. With `talent` it keeps its share of life, and otherwise is healed.
  void RefreshAtkAndLife(bool talent);
  void ChangeAtkAndLifeWithPVE();
  void DieHandler() override;
  void ExplodeSelf() override;

  AIStatePtr GetNoTargetState() override;
  AIStatePtr GetMoveState() override;
  AIStatePtr GetAtkState() override;

  int AtkActionCount() const;
  void OnFire(int weaponIndex) override;
  bool IsAimedAtPosition(Vector3 target) const override;
  /// An impulse at the centre of mass, wherever the position is.
  void AddForceAtPosition(Vector3 force, Vector3 position);

 protected:
  void OnCreated() override;
  void InitBeforeInitAI() override;
  AIType GetAIType() const;
  /// "Fire1" for 1.
  void SetNumberedFireTrigger(int number);

 private:
  void PayForKill();
};

}  // namespace game
