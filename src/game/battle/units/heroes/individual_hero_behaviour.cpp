/*
 * Runs a hero who raises his weapon before he can fire, and the timed summons derived from him.
 * Entering an attack state triggers the Aim animation, whose event sets AttackAnimationReady. From
 * then on the late update eases the weapon bone towards the target, and IsAimedAtTarget holds once
 * the bone is close enough. The aiming lines read that same answer each fixed step. Any accepted
 * state change clears the flag, so the weapon must be raised again.
 */
#include "game/battle/units/heroes/individual_hero_behaviour.h"

#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/scene/weapons/hit_event.h"
#include "game/battle/scene/weapons/weapon_behaviour.h"
#include "game/battle/units/ai/atk_states.h"
#include "game/battle/units/ai/death_states.h"
#include "game/battle/units/ai/hero_states.h"
#include "game/battle/units/ai/idle_states.h"
#include "game/battle/units/warn_once.h"

namespace game {
namespace {

const Registered<IndividualHeroBehaviour, SummoneBehaviour> kTypes;

}  // namespace

void IndividualHeroBehaviour::Describe(Type<IndividualHeroBehaviour>& type) {
  type.Base<BossBehaviour>();
  type.Field("WeaponBone", &IndividualHeroBehaviour::WeaponBone);
  type.Field("BodyBone", &IndividualHeroBehaviour::BodyBone);
  type.Field("WeaponPositionBone", &IndividualHeroBehaviour::WeaponPositionBone);
  type.Method("OnPreAttackOver", &IndividualHeroBehaviour::OnPreAttackOver);
  type.Method("OnSummonAnimationPlayEnd", &IndividualHeroBehaviour::OnSummonAnimationPlayEnd);
}

void IndividualHeroBehaviour::BattleInit(FightablePtr fightable, game::BattleCamp battleCamp) {
  HeroUnit::BattleInit(std::move(fightable), battleCamp);
  // DieHandler is what returns the lines. If the death was already handled during the base's
  // setup, lines rented now would miss that return.
  if (!IsDeathHandled()) InitLineRenders();
}

void IndividualHeroBehaviour::C_FixedUpdate() {
  RefreshLineRenders();
  GainEnergyOverTime();
  HeroUnit::C_FixedUpdate();
}

void IndividualHeroBehaviour::InitLineRenders() {
  for (const auto& weapon : WeaponBehaviourList) m_LineRenderers.emplace_back().Rent(*weapon->Owner());
}

void IndividualHeroBehaviour::RefreshLineRenders() {
  const bool isAimed = !TargetIsNullOrDie() && IsAimedAtTarget();
  // The lines reach the target only while the hero is truly aimed. In all other cases they shrink
  // to the muzzle but stay rented.
  for (AimingLine& line : m_LineRenderers) isAimed ? line.PointAt(Target->Center()) : line.Collapse();
}

void IndividualHeroBehaviour::DieHandler() {
  HeroUnit::DieHandler();
  for (AimingLine& line : m_LineRenderers) line.Return();
  m_LineRenderers.clear();
}

void IndividualHeroBehaviour::OnDieAnimationPlayEnd() {
  DieHandler();
  if (AIState && !StateAs<DeathState>()) Log::Info("hero die error{0}", ShortTypeName(typeid(*AIState)));
}

void IndividualHeroBehaviour::InitEnergy() {
  // The base returns early for a unit without energy, so the permission is withdrawn here first to
  // cover summons as well.
  SetCanReleaseSkill(false);
  HeroUnit::InitEnergy();
}

void IndividualHeroBehaviour::SetCanReleaseSkill(bool value) {
  HeroUnit::SetCanReleaseSkill(value);
  UpdateEnergy();
}

AIStatePtr IndividualHeroBehaviour::GetBornState() { return std::make_shared<MonsterBornState>(); }

bool IndividualHeroBehaviour::SwithState(AIStatePtr state) {
  // A refused switch returns before the flag is touched, so the hero keeps his raised weapon and
  // goes on aiming.
  if (!HeroUnit::SwithState(std::move(state))) return false;
  AttackAnimationReady = false;
  if (StateAs<AtkState>()) SetAnimatorTrigger(AnimatorConstParameters::Aim);
  return true;
}

void IndividualHeroBehaviour::PlaySkillAnimation() { SwithState(std::make_shared<IndividualSummonState>()); }

void IndividualHeroBehaviour::OnSummonAnimationPlayEnd() {
  // The clip's event may arrive after death, and a dead hero must not be pulled back into a living
  // state.
  if (AIState && !IsDie) SwithState(GetNoTargetState());
}

bool IndividualHeroBehaviour::IsAimedAtTarget() const {
  return AttackAnimationReady && m_IsWeaponAimTarget && HeroUnit::IsAimedAtTarget();
}

void IndividualHeroBehaviour::OnLateUpdate() {
  if (!AttackAnimationReady) return;
  if (!WeaponBone || !BodyBone) {
    // A model without these bones counts as aimed, or IsAimedAtTarget would stay false for good.
    m_IsWeaponAimTarget = true;
    return WarnOnce("{0} has no bones to aim with", Owner()->Name());
  }
  AimWeaponBone();
  // The body copies the weapon's rotation, so it has to follow AimWeaponBone. The position is set
  // last, once both rotations are settled.
  BodyBone->SetRotation(WeaponBone->Rotation());
  if (WeaponPositionBone) WeaponBone->SetPosition(WeaponPositionBone->Position());
}

void IndividualHeroBehaviour::AimWeaponBone() {
  constexpr float kEasing = 0.1f;
  constexpr float kAimTolerance = 5;
  const bool hasTarget = !TargetIsNullOrDie();
  const Quaternion look = hasTarget ? LookRotation(Target->Center() - WeaponBone->Position()) : Owner()->Rotation();
  // A sped-up frame stands for several, or his energy would fill before he had ever taken aim.
  const float frames = std::max(1.0f, BattleSceneBehaviour::TimeScale());
  // Compounds the easing over the frames this one stands for. At normal speed the step is 0.1, and
  // at double speed it is 1 - 0.9 * 0.9 = 0.19, just what two normal frames would cover.
  m_LastWeaponRotation = Lerp(m_LastWeaponRotation, look, 1 - std::pow(1 - kEasing, frames));
  // Within the tolerance the bone snaps to the exact direction, while the eased rotation goes on
  // closing in behind it. Without a target the bone eases back to the owner's rotation and never
  // counts as aimed.
  m_IsWeaponAimTarget = hasTarget && Angle(look, m_LastWeaponRotation) < kAimTolerance;
  WeaponBone->SetRotation(m_IsWeaponAimTarget ? look : m_LastWeaponRotation);
}

void SummoneBehaviour::Describe(Type<SummoneBehaviour>& type) {
  type.Base<IndividualHeroBehaviour>();
  type.Field("ExistTime", &SummoneBehaviour::ExistTime);
  type.Field("Offset", &SummoneBehaviour::Offset);
}

void SummoneBehaviour::C_FixedUpdate() {
  IndividualHeroBehaviour::C_FixedUpdate();
  // The clock stands still during the birth state, so a long entrance doesn't shorten the summon's
  // stay.
  if (!AIState || IsBeingBorn()) return;
  ExistTime -= BattleSceneBehaviour::FixedDeltaTime();
  if (ExistTime <= 0) SelfDie();
}

// Clearing m_HasEnergy also makes AddEnergy, UpdateEnergy and the base's InitEnergy return at
// once.
void SummoneBehaviour::SetHaveHPSlider() { HaveHPSlider = m_HasEnergy = false; }

void SummoneBehaviour::OnAmmoHit(HitEvent /*hitEvent*/) {}

}  // namespace game
