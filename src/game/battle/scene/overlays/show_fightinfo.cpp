/*
 * Copies a unit's state, life, attack and speed into plain fields every frame, and a turret's own
 * values as well when the unit is one. The unit is looked up on the same object each time, so the
 * probe keeps no link to it. While there is no unit or it has no fighting data, the fields keep
 * their last values.
 */
#include "game/battle/scene/overlays/show_fightinfo.h"

#include "game/battle/units/ai/ai_state.h"
#include "game/battle/units/ai_behaviour.h"
#include "game/config/combat/turret.h"

namespace game {
namespace {

const Registered<ShowFightinfo> kTypes;

}  // namespace

void ShowFightinfo::Describe(Type<ShowFightinfo>& type) {
  type.Field("State", &ShowFightinfo::State);
  type.Field("CurLife", &ShowFightinfo::CurLife);
  type.Field("RealAtk", &ShowFightinfo::RealAtk);
  type.Field("RealSpeed", &ShowFightinfo::RealSpeed);
  type.Field("Level", &ShowFightinfo::Level);
  type.Field("HitRadius", &ShowFightinfo::HitRadius);
  type.Field("MissileAngularSpeed", &ShowFightinfo::MissileAngularSpeed);
  type.Field("FlySpeed", &ShowFightinfo::FlySpeed);
}

void ShowFightinfo::OnUpdate() {
  const Handle<FightBehaviour> unit = GetComponent<FightBehaviour>();
  if (!unit || !unit->Fightable) return;
  const AIBehaviour* thinker = unit.As<AIBehaviour>();
  // A unit that does not think, or has no state yet, shows an empty name.
  const AIState* state = thinker ? thinker->AIState.get() : nullptr;
  State = state ? ShortTypeName(typeid(*state)) : "";
  CurLife = unit->Fightable->CurLife().ToString();
  RealAtk = unit->Fightable->RealAtk().ToString();
  RealSpeed = unit->Fightable->RealSpeed();
  // For other units the cast gives null, and the four turret fields are left untouched.
  if (const auto* turret = dynamic_cast<const JsonClass::Turret*>(unit->Fightable.get())) {
    Level = turret->Level;
    HitRadius = turret->HitRadiusWithLevel;
    MissileAngularSpeed = turret->MissileAngularSpeedWithLevel;
    FlySpeed = turret->FlySpeedWithLevel;
  }
}

}  // namespace game
