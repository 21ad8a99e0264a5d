/// Slow-downs, burns, taunts, freezes, black holes, invincibility and cures.
#include "game/battle/scene/buffs/status_buffs.h"

#include "engine/physics/rigid_body.h"
#include "game/battle/scene/base/player_base_behaviour.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/scene/weapons/hit_event.h"
#include "game/battle/units/aircraft_behaviour.h"
#include "game/battle/units/empty_fight_behaviour.h"
#include "game/battle/units/main_turret_behaviour.h"
#include "game/config/records.h"
#include "game/core/assets/resources_loader.h"
#include "game/core/resource_define.h"
#include "game/player/player.h"

namespace game {

// Each buff here applies its effect when it starts, and those that change lasting state undo it
// when they end. Burns and black holes also work on every fixed step, each with its own clock for
// the hits. Damage and healing are worked out once at the start, so later changes to the
// releaser's attack do not alter them. Many effects reach only holders that are AI units, which a
// cast checks first.
void ReduceSpeedBuff::Init() {
  constexpr float kWhole = 100;
  MaterialName = ResourceDefine::Material_MonsterIsFrozon;
  BattleBuff::Init();
  Percent = Number(buffData->Parm1) / kWhole;
  // The change is a sum, not a product, so slow-downs stack and can end in any order: 30 percent
  // takes off 0.3, and the end gives the same 0.3 back.
  ChangeSpeed(-Percent);
}

void ReduceSpeedBuff::OnDestroy() {
  BattleBuff::OnDestroy();
  if (Holder) ChangeSpeed(Percent);
}

void ReduceSpeedBuff::ChangeSpeed(float fraction) {
  Holder->GetFightable()->SpeedPerAdd += fraction;
  if (const auto unit = Holder.As<AIBehaviour>()) unit->BattleTimeScaleChange();
}

void ReduceLifeBuff::Init() {
  MaterialName = ResourceDefine::Material_MonsterIsOnFire;
  BattleBuff::Init();
  m_TriggerTime = Number(buffData->Parm1);
  // Dated back by one interval, so that the first hit does not wait: created at 10 with an
  // interval of 2, the last hit counts as made at 8, and one is due from 10 on.
  m_CurTime = CreateTime - m_TriggerTime;
  m_Damage = ReleaserAtk() * Number(buffData->Parm2);
}

ZVInt ReduceLifeBuff::ReleaserAtk() const {
  if (!Releaser.As<EmptyFightBehaviour>())
    return SkillAtk(ZVInt(Releaser->GetFightable()->Atk), Releaser->IsAttacker());
  // A bodiless carrier has no attack of its own.
  return SkillAtk(ZVInt(Require(Player::Instance()->GetCurrentMainTurret(), "the main turret").Atk), false);
}

void ReduceLifeBuff::UpdateFixed() {
  BattleBuff::UpdateFixed();
  if (BattleSceneBehaviour::FixedTime - m_CurTime < m_TriggerTime) return;
  // The next interval runs from this step, so a late hit moves those after it.
  m_CurTime = BattleSceneBehaviour::FixedTime;
  Hit(*Holder, Releaser, m_Damage, Holder->Position());
}

void TauntBuff::Init() {
  constexpr float kDefaultSeconds = 3;
  BattleBuff::Init();
  Holder->SetTarget(Releaser);
  if (buffData->ExistTime == 0) buffData->ExistTime = kDefaultSeconds;
}

void FreezingBuff::Init() {
  BattleBuff::Init();
  if (const auto unit = Holder.As<AIBehaviour>()) {
    unit->SwithState(unit->GetNoTargetState());
    unit->StopMove();
  }
}

void BlackHeroBuff::Init() {
  BattleBuff::Init();
  m_Power = Number(buffData->Parm1);
  m_Atk = SkillAtk(buffData->Parm2);
  m_HitCD = Number(buffData->Parm3);
  // The clock starts full, so the first update already hits.
  m_CurTime = m_HitCD;
  m_AIBehaviour = Holder.As<AIBehaviour>();
  if (!m_AIBehaviour) return;

  if (!Holder.As<AircraftBehaviour>()) {
    // A stagger takes a walker off the ground, and frees its body for the pull.
    HitEvent shove(Holder, ZVInt::Zero, Holder->Position());
    shove.HitPower = 1;
    Holder->OnAmmoHit(shove);
  }
  m_AIBehaviour->StopMove();
  SetGravity(false);
}

void BlackHeroBuff::UpdateFixed() {
  BattleBuff::UpdateFixed();
  m_CurTime += BattleSceneBehaviour::FixedDeltaTime();
  if (m_CurTime >= m_HitCD) {
    // Keeping the remainder holds the average rate: with 0.5 between hits, a clock at 0.51 goes on
    // from 0.01.
    m_CurTime -= m_HitCD;
    const auto turret = BattleSceneBehaviour::Instance()->PlayerBaseBehaviour->MainTurretBehaviour;
    Hit(*Holder, turret, m_Atk, Holder->HPTarget->Position());
  }
  // This comes after the hit, so even a holder without AI takes the first one before the buff
  // goes.
  if (!m_AIBehaviour || !Releaser) {
    RemoveBuff();
  } else if (m_AIBehaviour->Rigidbody) {
    // The direction has length 1, so the pull is equally strong at any distance.
    m_AIBehaviour->Rigidbody->AddForce(Normalized(Releaser->Center() - Holder->Center()) * m_Power);
  }
}

void BlackHeroBuff::OnDestroy() {
  BattleBuff::OnDestroy();
  // An aircraft goes back to its state without a target and its gravity stays off. Without an AI
  // unit the cast fails, and SetGravity() does nothing.
  if (m_AIBehaviour.As<AircraftBehaviour>()) {
    m_AIBehaviour->SwithState(m_AIBehaviour->GetNoTargetState());
  } else {
    SetGravity(true);
  }
}

void BlackHeroBuff::SetGravity(bool on) {
  if (m_AIBehaviour && m_AIBehaviour->Rigidbody) m_AIBehaviour->Rigidbody->UseGravity = on;
}

void InvincibleBuff::Init() {
  BattleBuff::Init();
  Holder->OnHitEvent.Add(this, &InvincibleBuff::NoDamage);
}

void InvincibleBuff::OnDestroy() {
  BattleBuff::OnDestroy();
  // The same pair that was added must come off, or the holder's event would keep a handler of a
  // buff that has ended.
  if (Holder) Holder->OnHitEvent.Remove(this, &InvincibleBuff::NoDamage);
}

void CureBuff::Init() {
  BattleBuff::Init();
  Holder->AddHP(SkillAtk(buffData->Parm1));
}

void CureHeroAndPlayerBaseBuff::Init() {
  BattleBuff::Init();
  const ZVInt life = SkillAtk(buffData->Parm1);
  const auto cure = [life](FightBehaviour* unit, const std::string& effect) {
    // The base or a hero may be absent, and is then passed over.
    if (!unit) return;
    unit->AddHP(life);
    ResourcesLoader::RentEffect(effect, unit->SelfCenterAnchorTransform.Get());
  };
  cure(BattleSceneBehaviour::Instance()->PlayerBaseBehaviour, buffData->ReleaserPath);
  for (const auto& [type, hero] : BattleSceneBehaviour::Heros) cure(hero, buffData->Path);
}

}  // namespace game
