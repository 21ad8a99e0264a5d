/// A skill's volley of projectiles.
#include "game/battle/scene/base/player_base_behaviour.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/scene/skills/battle_skill.h"
#include "game/battle/scene/weapons/weapon_behaviour.h"
#include "game/battle/units/projectiles/missiles.h"
#include "game/config/records.h"
#include "game/core/assets/resources_loader.h"
#include "game/core/tool_kit.h"

namespace game {

// Spreads a skill's projectiles over time. Setup derives the interval, prepares the spawn points
// and subscribes to the holder's first weapon, whose event starts a volley if the skill is ready.
// From then on each CheckReleaseAmmos adds one fixed step to a clock and spawns what is due, until
// AmmoCount have left and EndVolley closes the volley. UnhookWeapon has to drop both subscriptions
// from the same weapon.
void BattleSkill::InitWeapon() {
  if (!SkillData->SkillWeapon()) return;
  // Two projectiles over 4 seconds leave 2 seconds apart. The test also keeps a count of 0 out of
  // the division.
  if (SkillData->AmmoCount > 0) m_AmmoReleaseInterval = SkillData->AmmoReleaseTime / SkillData->AmmoCount;
  InitSpawnPoints(FindSpawnParent());

  if (Holder->WeaponBehaviourList.empty()) {
    Log::Info(" weapon is null sid:{0}", Holder->GetFightable()->Sid);
    return;
  }
  m_HookedWeapon = Holder->WeaponBehaviourList.front();
  m_HookedWeapon->OnReleaseAmmo.Add(this, &BattleSkill::ReleaseAmmos);
  m_HookedWeapon->OnPreReleaseAmmo.Add(this, &BattleSkill::OnPreReleaseAmmo);
}

void BattleSkill::UnhookWeapon() {
  if (!m_HookedWeapon) return;
  m_HookedWeapon->OnReleaseAmmo.Remove(this, &BattleSkill::ReleaseAmmos);
  m_HookedWeapon->OnPreReleaseAmmo.Remove(this, &BattleSkill::OnPreReleaseAmmo);
}

SceneObject& BattleSkill::FindSpawnParent() const {
  constexpr char kName[] = "SkillWeapons";
  if (SkillData->SkillType == SkillType::Player) {
    const auto base = BattleSceneBehaviour::Instance()->PlayerBaseBehaviour;
    return Require(base->GetSkillWeapons(SkillData->SkillWeaponsIndex), "the base's skill weapons");
  }
  if (Holder->SkillWeaponParent) return *Holder->SkillWeaponParent;
  const auto child = Holder->Owner()->FindChild(kName);
  // A new parent goes under the holder's object by this name, where a later skill of the same
  // holder finds it and shares its points.
  return child ? *child : *SceneObject::Create(kName, Holder->Owner());
}

void BattleSkill::InitSpawnPoints(SceneObject& parent) {
  const int muzzles = parent.ChildCount();
  const auto& weapons = Holder->WeaponBehaviourList;
  const auto modelFor = [&](int index) {
    // With 2 muzzles and 5 projectiles, the added points 2, 3 and 4 copy muzzles 0, 1 and 0.
    // Without muzzles the weapons take turns, and without weapons the unit itself is the model.
    if (muzzles > 0) return parent.Child(index % muzzles);
    return weapons.empty() ? Holder->Owner() : weapons[index % weapons.size()]->Owner();
  };
  // Only the shortfall is made, so there are at least AmmoCount points and counting through them
  // in CreateAmmo stays in range.
  for (int index = muzzles; index < SkillData->AmmoCount; ++index) {
    const SceneObject* model = modelFor(index);
    const auto point = SceneObject::Create(ToText(index), &parent);
    point->SetPosition(model->Position());
    point->SetRotation(model->Rotation());
  }
  m_SkilWeapons.assign(parent.Children().begin(), parent.Children().end());
}

float BattleSkill::OnPreReleaseAmmo() {
  const auto weapon = SkillData->SkillWeapon();
  return m_Ready && weapon ? weapon->FireDelay : -1;
}

void BattleSkill::ReleaseAmmos() {
  const auto weapon = SkillData->SkillWeapon();
  if (!m_Ready || !weapon) return;

  SetReleased(true);
  // Cleared before anything is spawned, so another event from the weapon cannot restart the volley
  // unless the skill becomes ready again.
  SetReady(false);
  m_InReleaseAmmos = true;
  m_CurAmmoIndex = 0;
  // Set once for the volley, from the attack the holder has at its start.
  weapon->SetRealDamage(ToolKit::GetSkillAtk(ZVInt(Holder->GetFightable()->Atk), SkillData->Level, SkillData->StarBuff,
                                             Holder->IsAttacker()));
  m_CurAmmoReleaseInterval = m_AmmoReleaseInterval;  // The first projectile leaves at once.
  CheckReleaseAmmos();
}

void BattleSkill::CheckReleaseAmmos() {
  if (!m_InReleaseAmmos) return;
  m_CurAmmoReleaseInterval += BattleSceneBehaviour::FixedDeltaTime();
  if (m_CurAmmoReleaseInterval < m_AmmoReleaseInterval) return;

  ReleaseDueAmmos(GetWeaponTarget(SkillData->AutoTriggerRange));
  if (m_CurAmmoIndex >= SkillData->AmmoCount) EndVolley();
}

void BattleSkill::ReleaseDueAmmos(FightBehaviour* target) {
  if (!Holder || !Holder->SelfCenterAnchorTransform) {
    // Counting the volley as spent makes CheckReleaseAmmos end it right after this return.
    m_CurAmmoIndex = SkillData->AmmoCount;
    Log::Info("holder 为 null");
    return;
  }
  ResourcesLoader::RentSound(SkillData->Sound, Holder->Center());
  const bool firesMissiles = SkillData->SkillWeapon()->WeaponType() == WeaponType::Missile;
  // A step longer than the interval releases several at once: with an interval of 0.25 and a step
  // of 0.5, the clock opens at 0.75 and three leave. With an interval of 0 only the count stops
  // the loop, and the whole volley leaves together.
  while (m_AmmoReleaseInterval <= m_CurAmmoReleaseInterval && m_CurAmmoIndex < SkillData->AmmoCount) {
    m_CurAmmoReleaseInterval -= m_AmmoReleaseInterval;
    auto* missile = dynamic_cast<AmmoMissileBehaviour*>(CreateAmmo(target));
    if (missile && firesMissiles) missile->Index = m_CurAmmoIndex;
  }
}

AmmoAble* BattleSkill::CreateAmmo(FightBehaviour* target) {
  // The count moves on even when the point is drawn at random, because it also decides when the
  // volley is over.
  const int next = m_CurAmmoIndex++;
  const int index = SkillData->RandomWeapon ? Random::Range(0, static_cast<int>(m_SkilWeapons.size())) : next;
  const Handle<SceneObject> point = m_SkilWeapons.at(index);
  return CreateAmmo(target, point->Position(), point->Rotation());
}

AmmoAble* BattleSkill::CreateAmmo(FightBehaviour* target, Vector3 position, Quaternion rotation) {
  return AmmoAble::Create(SkillData->SkillWeapon(), Holder, target, position, rotation);
}

void BattleSkill::EndVolley() {
  LastTarget = nullptr;
  m_InReleaseAmmos = false;
  OnReleaseEnd();
  // The volley is closed even when the holder is gone; only what touches the holder is skipped.
  if (!Holder) return;
  Holder->SetSkillWeaponState(WeaponAtkState::End);
  LeaveIfSpent();
}

}  // namespace game
