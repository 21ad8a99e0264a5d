/*
 * Drives a unit through one battle at a time: BattleInit resets it and enters the born state, and
 * C_FixedUpdate then steps the current state and after it the weapons. A step returns the state to
 * be in next, and SwithState carries out the change, with the old state's exit before the new
 * one's entry. Aiming and firing are helpers that the states call, often once a step, so StartFire
 * and StopFire act only on a change. Death goes through a death state or straight to DieHandler,
 * depending on HaveDeathAnimation.
 */
#include "game/battle/units/ai_behaviour.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/scene/weapons/hit_event.h"
#include "game/battle/scene/weapons/weapon_behaviour.h"
#include "game/battle/units/ai/death_states.h"
#include "game/battle/units/ai/idle_states.h"
#include "game/battle/units/heroes/i_hero.h"
#include "game/config/combat/fightable.h"
#include "game/config/combat/weapon.h"
#include "game/core/messenger.h"

namespace game {
namespace {

const Registered<AIBehaviour> kTypes;

constexpr float kAimTolerance = 5;

}  // namespace

void AIBehaviour::Describe(Type<AIBehaviour>& type) {
  type.Base<FightBehaviour>();
  type.Field("Rigidbody", &AIBehaviour::Rigidbody);
  type.Field("AnimatorParent", &AIBehaviour::AnimatorParent);
  type.Field("WeaponParent", &AIBehaviour::WeaponParent);
  type.Field("WeaponTransforms", &AIBehaviour::WeaponTransforms);
}

void AIBehaviour::OnCreated() {
  FightBehaviour::OnCreated();
  if (!Rigidbody) Rigidbody = GetComponent<RigidBody>();
  Animator = (AnimatorParent ? AnimatorParent.Get() : Owner())->GetComponent<engine::Animator>();
  HasAnimator = Animator != nullptr;
  // Here only heroes get a death state; a derived class may set this again after calling this
  // method.
  HaveDeathAnimation = dynamic_cast<IHero*>(this) != nullptr;
  if (!Animator) return;
  // Kept as the base for later scaling, so that repeated changes of speed don't multiply up.
  OriginAnimatorSpeed = Animator->Speed;
  for (const Clip* clip : Animator->Clips()) {
    if (clip->Name != "Land" && clip->Name != "show") continue;
    HaveLandAnimation = true;
    LandAnimationLength = clip->Length;
    break;
  }
}

void AIBehaviour::BattleInit(FightablePtr fightable, game::BattleCamp battleCamp) {
  // A unit used again may still hold the death state of its last battle, and SwithState would
  // refuse to leave that.
  AIState = nullptr;
  // Left true, this would make StartFire return early, and the new weapons would never be told to
  // fire.
  m_CanFire = false;
  FightBehaviour::BattleInit(std::move(fightable), battleCamp);
  Messenger::AddListener(EGameEvent::E_BattleTimeScaleChange, this, &AIBehaviour::BattleTimeScaleChange);
  // The event reports later changes only, so the present scale is applied by hand. It needs the
  // Fightable, hence the place after the base call.
  BattleTimeScaleChange();
  InitBeforeInitAI();
  SwithState(GetBornState());
}

std::vector<Handle<SceneObject>> AIBehaviour::FindWeaponMounts() {
  // Mounts listed in the template win over the children of WeaponParent, and a child found by name
  // is kept for next time.
  if (!WeaponTransforms.empty()) return WeaponTransforms;
  if (!WeaponParent) WeaponParent = Owner()->FindChild("Weapons");
  if (WeaponParent) return {WeaponParent->Children().begin(), WeaponParent->Children().end()};
  if (!Fightable->WeaponList().empty()) Log::Info("找不到武器的父节点{0}", Owner()->Name());
  return {};
}

void AIBehaviour::InitWeapons() {
  for (const auto& earlier : std::exchange(WeaponBehaviourList, {})) {
    if (earlier) earlier->Destroy();
  }
  const auto mounts = FindWeaponMounts();
  const auto& weapons = Fightable->WeaponList();
  for (int i = 0; i < std::ssize(weapons); ++i) {
    // Weapon i goes on mount i. With three weapons and two mounts the third is logged and left
    // out; spare mounts stay empty.
    if (i >= std::ssize(mounts)) {
      Log::Info("初始化武器出错，没有找到对应的武器口:{0} {1}", i, Owner()->Name());
      break;
    }
    const auto weapon = mounts[i]->AddComponent<WeaponBehaviour>();
    weapon->BattleInit(this, weapons[i], i);
    WeaponBehaviourList.push_back(weapon);
  }
}

void AIBehaviour::C_FixedUpdate() {
  FightBehaviour::C_FixedUpdate();
  // A control buff freezes both the thinking and the weapons.
  if (HasControlBuff()) return;
  RunAIState();
  // Counting by index holds up if a weapon's step changes the list, where a range-for would be
  // left with dead iterators.
  for (std::size_t i = 0; i < WeaponBehaviourList.size(); ++i) WeaponBehaviourList[i]->C_FixedUpdate();
}

void AIBehaviour::RunAIState() {
  const AIStatePtr state = AIState;  // It may be replaced within its own step.
  SwithState(state ? state->Step() : GetBornState());
}

bool AIBehaviour::SwithState(AIStatePtr state) {
  // A null or unchanged state means stay, which is how an ordinary step ends.
  if (!state || state == AIState || StateAs<DeathState>()) return false;
  if (const AIStatePtr left = AIState) left->OnExit();
  SetAnimatorState(state->AnimatorState);
  // Set before OnEnter, so that an entry which itself switches state leaves the right one behind.
  // The local copy above keeps the old state alive through its exit.
  AIState = state;
  state->OnEnter(this);
  return true;
}

AIStatePtr AIBehaviour::GetBornState() { return std::make_shared<BornState>(); }
AIStatePtr AIBehaviour::GetNoTargetState() { return std::make_shared<IdleState>(); }

bool AIBehaviour::IsBeingBorn() const { return AIState && AIState->IsBornState; }

void AIBehaviour::LandEnd() {
  if (auto* born = StateAs<BornState>()) born->Land();
}

void AIBehaviour::OnAmmoHit(HitEvent hitEvent) {
  if (!IsBeingBorn()) FightBehaviour::OnAmmoHit(std::move(hitEvent));
}

bool AIBehaviour::CanBeFind(bool ignoreBattleRange) const {
  return AIState && !AIState->IsBornState && FightBehaviour::CanBeFind(ignoreBattleRange);
}

bool AIBehaviour::CheckDie() {
  if (!Fightable->IsDie()) return false;
  if (!HaveDeathAnimation) return true;
  // The death state now finishes the unit, so the answer is false, as for a living one. Repeated
  // calls change nothing, since SwithState refuses to leave a death state.
  SwithState(GetDeathState());
  return false;
}

void AIBehaviour::DieHandler() {
  if (IsDeathHandled()) return;
  // AIState stays set, and OnLeaveBattle calls OnExit on it again, so a state's OnExit must bear
  // running twice.
  if (const AIStatePtr state = AIState) state->OnExit();
  FightBehaviour::DieHandler();
  Messenger::RemoveListener(EGameEvent::E_BattleTimeScaleChange, this, &AIBehaviour::BattleTimeScaleChange);
}

void AIBehaviour::OnLeaveBattle() {
  // Since its death it may have entered another state, or finished entering its last one.
  if (const AIStatePtr state = AIState) state->OnExit();
  StopFire();
}

void AIBehaviour::ExplodeSelf() {
  if (!IsBeingBorn()) FightBehaviour::ExplodeSelf();
}

void AIBehaviour::BattleTimeScaleChange() {
  if (Animator)
    Animator->Speed = OriginAnimatorSpeed * (1 + Fightable->SpeedPerAdd) * BattleSceneBehaviour::TimeScale();
}

void AIBehaviour::SetKinematic(bool value) {
  if (!Rigidbody) return;
  if (Rigidbody->IsKinematic() != value) Rigidbody->SetKinematic(value);
  // Set even when the body was already in the wanted mode, as gravity may have been switched
  // separately.
  Rigidbody->UseGravity = !value;
}

bool TurnTowards(SceneObject& object, Vector3 direction, float step) {
  const Vector3 forward = object.Forward();
  const float angle = Angle(forward, direction);
  Vector3 axis = Normalized(Cross(forward, Normalized(direction)));
  // The cross product vanishes both straight ahead and straight behind. Behind, any axis would do,
  // so it turns about the vertical; without this it would never turn round.
  if (axis == kZero && angle > 90) axis = kUp;
  // The smaller angle prevents overshooting. With a step of 4, 30 degrees off turns by 4 and gives
  // false; 3 degrees off turns by 3 and gives true.
  if (angle > 0) object.SetRotation(AngleAxis(std::min(angle, step), axis) * object.Rotation());
  return angle <= step;
}

bool AIBehaviour::RotateTo(Vector3 targetPosition, float speed) {
  if (speed == 0) speed = Fightable->RealAngularSpeed();
  const bool isDone =
      TurnTowards(*Owner(), targetPosition - Position(), speed * BattleSceneBehaviour::FixedDeltaTime());
  const Vector3 angles = Owner()->LocalEulerAngles();
  // Roll is always dropped, and pitch too for a level unit. The result was taken before this, so
  // it still counts the difference in height.
  Owner()->SetLocalEulerAngles({m_ForceLocalXAngleToZero ? 0 : angles.x, angles.y, 0});
  return isDone;
}

void AIBehaviour::LerpRotateTo(Vector3 targetPosition, float speed) {
  LerpTowards(*Owner(), targetPosition - Position(), BattleSceneBehaviour::FixedDeltaTime() * speed);
}

void LerpTowards(SceneObject& object, Vector3 direction, float share) {
  // A zero direction has no look rotation.
  if (Normalized(direction) != kZero) object.SetRotation(Lerp(object.Rotation(), LookRotation(direction), share));
}

bool AIBehaviour::Faces(Vector3 direction, float degrees) const {
  if (Normalized(direction) == kZero) return true;
  // Whole rotations are compared, so a roll of the anchor counts against the tolerance too.
  return Angle(LookRotation(direction), SelfCenterAnchorTransform->Rotation()) < degrees;
}

bool AIBehaviour::IsAimedAtPosition(Vector3 targetPosition) const {
  return Faces(targetPosition - Center(), kAimTolerance);
}

bool AIBehaviour::IsAimedAtTarget() const { return Target && IsAimedAtPosition(Target->Center()); }

void AIBehaviour::StartFire() {
  if (std::exchange(m_CanFire, true)) return;
  for (const auto& weapon : WeaponBehaviourList) weapon->StartFire();
}

void AIBehaviour::StopFire() {
  if (!std::exchange(m_CanFire, false)) return;
  for (const auto& weapon : WeaponBehaviourList) weapon->StopFire();
}

void AIBehaviour::ListenToShots(WeaponBehaviour& weapon, bool add) {
  // Removing first keeps a second call from playing the animation twice for one shot.
  weapon.OnFire.Remove(this, &AIBehaviour::OnFire);
  if (add) weapon.OnFire.Add(this, &AIBehaviour::OnFire);
}

void AIBehaviour::ListenToShotsAndBeamEnd(WeaponBehaviour& weapon, bool add) {
  ListenToShots(weapon, add);
  weapon.OnLaserFireEnd.Remove(this, &AIBehaviour::OnLaserFireEnd);
  const bool isBeam = weapon.Weapon->WeaponType() == WeaponType::Laser;
  if (add && isBeam) weapon.OnLaserFireEnd.Add(this, &AIBehaviour::OnLaserFireEnd);
}

void AIBehaviour::ControlAtkAnimationListenner(bool add) {
  // Only the first weapon drives the attack animation; shots from the others don't trigger it.
  if (Animator && !WeaponBehaviourList.empty()) ListenToShotsAndBeamEnd(*WeaponBehaviourList.front(), add);
}

void AIBehaviour::OnFire(int /*weaponIndex*/) { SetAnimatorTrigger(AnimatorConstParameters::Fire); }
void AIBehaviour::OnLaserFireEnd() { SetAnimatorTrigger(AnimatorConstParameters::FireEnd); }

void AIBehaviour::SetAnimatorState(AnimatorState state) {
  if (Animator) Animator->SetInteger(AnimatorConstParameters::State, static_cast<int>(state));
}

void AIBehaviour::SetAnimatorTrigger(std::string_view name) {
  if (Animator) Animator->SetTrigger(name);
}

float AIBehaviour::GetAnimationLengthByName(std::string_view animationName) const {
  return Animator ? Animator->ClipLength(animationName) : 0;
}

}  // namespace game
