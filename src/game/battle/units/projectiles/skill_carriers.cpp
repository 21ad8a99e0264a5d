/// The missiles that bring skills to a place, where a bodiless unit releases them.
#include "game/battle/units/projectiles/skill_carriers.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/scene/overlays/dui_adapter.h"
#include "game/battle/units/animator_parameters.h"
#include "game/battle/units/empty_fight_behaviour.h"
#include "game/config/combat/weapon.h"
#include "game/core/setting.h"
#include "game/ui/framework/tween/ui_play_tween.h"

namespace game {

void AmmoSkillReleaseBehaviour::Init(const WeaponPtr& weapon, FightBehaviour* releaser, FightBehaviour* target,
                                     WeaponBehaviour* weaponBehaviour) {
  // Set before the base call, so that whatever runs inside it can already ask `IsDecoy`.
  MissileSubType = game::MissileSubType{weapon->SubType};
  AmmoMissileBehaviour::Init(weapon, releaser, target, weaponBehaviour);
  // A carrier can be rented again, so the marks of its last flight are cleared here.
  m_IsArrived = false;
  m_IsReleaseSkill = false;
  m_ExistTime = weapon->LifeTime;
  EnlistUnit(*Owner());
}

void AmmoSkillReleaseBehaviour::EnlistUnit(SceneObject& object) {
  m_EmptyFightBehaviour = object.AddComponent<EmptyFightBehaviour>();
  m_EmptyFightBehaviour->BattleInit(IsAttacker, this);
}

void AmmoSkillReleaseBehaviour::OnStopFire() {
  // The handle is emptied first, so a second call finds nothing to end. A unit on a place of its
  // own takes that object with it; one on the carrier is only removed as a component.
  if (const auto unit = std::exchange(m_EmptyFightBehaviour, nullptr)) {
    if (unit->Owner() != Owner()) unit->Owner()->Destroy();
    unit->DestroyNow();  // The object may be rented again within the frame.
  }
  AmmoMissileBehaviour::OnStopFire();
}

bool AmmoSkillReleaseBehaviour::HasReachedItsPoint() const {
  return Position().y <= TargetPosition.y || Step >= Distance(Position(), TargetPosition);
}

bool AmmoSkillReleaseBehaviour::CheckArriveAtDestination() {
  // After the arrival the flag alone decides, and the answer stays true, so `Fire` no longer moves
  // the carrier. A life span of 0.1 with steps of 0.04 runs 0.06, 0.02, -0.02 and is over at the
  // third step, the arriving one included.
  if (!m_IsArrived && !HasReachedItsPoint()) return false;
  if (!std::exchange(m_IsArrived, true)) FirstArrive();
  m_ExistTime -= BattleSceneBehaviour::FixedDeltaTime();
  CheckTimeOver();
  return true;
}

void AmmoSkillReleaseBehaviour::FirstArrive() {
  // Only the height is corrected; the carrier stays over the spot where it came down.
  Owner()->SetPosition({Position().x, TargetPosition.y, Position().z});
  if (!IsDecoy()) return;
  // The later call from `CheckTimeOver` then does nothing, since the skills are released once in a
  // flight.
  ReleaseSkill();
  MakeHitEffect(true, TargetPosition);
}

void AmmoSkillReleaseBehaviour::CheckTimeOver() {
  if (m_ExistTime < 0) ReleaseSkill();
}

void AmmoSkillReleaseBehaviour::ReleaseSkill() {
  if (std::exchange(m_IsReleaseSkill, true) || Weapon->Skills.empty()) return;
  // If the unit has gone before the release, a new one is placed at the target point, and
  // `OnStopFire` destroys that object too.
  if (!m_EmptyFightBehaviour) {
    const auto place = SceneObject::Create("AmmoSkillRelease");
    place->SetPosition(TargetPosition);
    EnlistUnit(*place);
  }
  m_EmptyFightBehaviour->InitSkills(Weapon->Skills);
}

void AmmoBlackHoleBehaviour::SetTargetPosition(Vector3 /*position*/) {
  // The point comes from the scene and the argument is ignored. As the carrier is put on its own
  // target, `HasReachedItsPoint` holds without any flight.
  TargetPosition = Flat(BattleSceneBehaviour::Instance()->LastHitPoint) + kUp * Setting::Instance()->BlackHoleHeight;
  Owner()->SetPosition(TargetPosition);
}

void AmmoFreezingBehaviour::SetTargetPosition(Vector3 /*position*/) {
  TargetPosition = BattleSceneBehaviour::Instance()->LastHitPoint;
  Owner()->SetPosition(TargetPosition);
}

// The timed carrier.

void AmmoSelfDestructionBehaviour::OnCreated() {
  AmmoSkillReleaseBehaviour::OnCreated();
  m_Animator = Owner()->GetComponentInChildren<Animator>();
}

void AmmoSelfDestructionBehaviour::SetBoxColiderSize() {
  if (!IsDecoy()) AmmoSkillReleaseBehaviour::SetBoxColiderSize();  // A decoy's box is what its enemies shoot at.
}

void AmmoSelfDestructionBehaviour::FirstArrive() {
  constexpr float kLargestTilt = 30;
  // This carrier arrives by height alone, so its last step can end below the point.
  TakeBackOvershoot(TargetPosition.y);
  if (IsDecoy()) {
    Owner()->SetEulerAngles(Owner()->EulerAngles() + Vector3(Random::Range(-kLargestTilt, kLargestTilt), 0, 0));
  }
  // Opened before the base call, which releases a decoy's skills.
  SetOpen(true);
  AmmoSkillReleaseBehaviour::FirstArrive();
}

void AmmoSelfDestructionBehaviour::CheckTimeOver() {
  ShowCountdown();
  if (m_ExistTime >= 0) return;
  ReleaseSkill();
  // `RangeHit` would stop the flight at once and end the unit before its skills had their step, so
  // the blast and the stop are separate here.
  Explode();
  // The unit ends with the carrier, so skills that were released just now get their only step here.
  if (!IsDecoy() && m_EmptyFightBehaviour) m_EmptyFightBehaviour->C_FixedUpdate();
  StopFire();
}

void AmmoSelfDestructionBehaviour::OnStopFire() {
  // The adapter's label outlives the flight unless it is hidden here.
  if (m_TimeAdapter) m_TimeAdapter->SetIsVisiable(false);
  SetOpen(false);
  AmmoSkillReleaseBehaviour::OnStopFire();
}

void AmmoSelfDestructionBehaviour::SetOpen(bool open) {
  if (m_Animator) m_Animator->SetBool(AnimatorConstParameters::Open, open);
}

void AmmoSelfDestructionBehaviour::BindTimeAdapter(DUIAdapter* adapter) {
  // Without a label object nothing is bound, and `ShowCountdown` then does nothing.
  if (!adapter || !adapter->uiObj) return;
  m_TimeAdapter = adapter;
  // The label may still be hidden now, as `ShowCountdown` is what makes it visible.
  m_TimeText = adapter->uiObj->GetComponentInChildren<Label>(Search::IncludeInactive);
  m_UIPlayTween = adapter->uiObj->GetComponent<UIPlayTween>();
}

void AmmoSelfDestructionBehaviour::ShowCountdown() {
  if (!m_TimeAdapter) return;
  m_TimeAdapter->SetIsVisiable(true);
  const int seconds = ToInt(m_ExistTime);
  // The text and the tween change only with the whole second: at steps of 0.02 about fifty steps
  // share one number.
  if (std::exchange(m_LastTime, seconds) == seconds) return;
  if (m_UIPlayTween) m_UIPlayTween->Play(true);
  if (m_TimeText) m_TimeText->SetText(std::to_string(seconds));
}

}  // namespace game
