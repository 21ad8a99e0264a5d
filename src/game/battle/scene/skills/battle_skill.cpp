/// A skill's life, its latch and the release of its buffs.
#include "game/battle/scene/skills/battle_skill.h"

#include <utility>

#include "engine/physics/collider.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/scene/skills/battle_skill_mgr.h"
#include "game/battle/scene/skills/effect_scale.h"
#include "game/battle/scene/skills/missile_support_skill.h"
#include "game/battle/scene/skills/trigger_skills.h"
#include "game/battle/units/heroes/i_hero.h"
#include "game/battle/units/main_turret_behaviour.h"
#include "game/config/records.h"
#include "game/core/assets/resources_loader.h"
#include "game/core/messenger.h"

namespace game {
namespace {

// A type with no class here gives null, which Create logs and passes on to its caller.
std::shared_ptr<BattleSkill> MakeSkill(SkillTriggerType type) {
  switch (type) {
    case SkillTriggerType::LifePerTrigger:
      return std::make_shared<LifePerTriggerSkill>();
    case SkillTriggerType::BattleStartTrigger:
      return std::make_shared<BattleStartTriggerSkill>();
    case SkillTriggerType::TimeTrigger:
      return std::make_shared<TimeTriggerSkill>();
    case SkillTriggerType::DistanceTrigger:
      return std::make_shared<DistanceTriggerSkill>();
    case SkillTriggerType::OnShootTriggerSkill:
      return std::make_shared<OnShootTriggerSkill>();
    case SkillTriggerType::PlayerTrigger:
      return std::make_shared<PlayerTriggerSkill>();
    case SkillTriggerType::MissileSupportSkill:
      return std::make_shared<MissileSupportSkill>();
    case SkillTriggerType::BombSkill:
      return std::make_shared<BombSkill>();
    default:
      return nullptr;
  }
}

}  // namespace

std::shared_ptr<BattleSkill> BattleSkill::Create(BattleSkillMgr* m, std::shared_ptr<JsonClass::Skill> data,
                                                 FightBehaviour* holder, FightBehaviour* releaser) {
  const JsonClass::Skill& record = Require(data, "a skill's record");
  const std::shared_ptr<BattleSkill> skill = MakeSkill(static_cast<SkillTriggerType>(record.TriggerType));
  if (!skill) {
    Log::Warning("BattleSkill id {0} unkown type {1}", record.Sid, record.TriggerType);
    return nullptr;
  }
  skill->CreateTime = BattleSceneBehaviour::FixedTime;
  skill->SkillData = std::move(data);
  skill->Holder = holder;
  skill->Releaser = releaser;
  skill->Mgr = m;
  // Comes last because it reads the record and the holder, and may share the skill, which needs
  // the shared pointer to exist already.
  skill->Init();
  return skill;
}

void BattleSkill::Init() {
  InitWeapon();
  InitEffect();
  ExistTime = SkillData->ExistTime;
  Messenger::AddListener(EGameEvent::E_BattleEnd, this, &BattleSkill::BattleEnd);
  if (SkillData->SkillType == SkillType::Hero) {
    if (IHero* hero = Holder.As<IHero>()) hero->SetBattleSkill(Share(this));
  }
  // Sub-skills make none of their own, so nesting stops after one level even if records name each
  // other.
  if (!IsSubSkill()) InitSubSkills();
}

void BattleSkill::InitEffect() {
  EffctObj = ResourcesLoader::RentGameObject(SkillData->Path, Holder->SelfCenterAnchorTransform.Get());
  if (!EffctObj) return;
  const auto box = Holder->Collider.As<BoxCollider>();
  // The effect is sized by the holder's box; a holder without a box collider counts as 1.
  EffctObj->SetLocalScale(EffectScale(box ? HalfLargestSize(*box) : 1, SkillData->Zoom));
  EffctObj->SetActive(false);
}

void BattleSkill::InitSubSkills() {
  for (const int sid : SkillData->SubSkillSids) {
    const auto record = SampleFactory::SkillSampleFactory.GetInstance(sid);
    // A sub-skill without a record or a class is skipped, so the list holds no nulls.
    if (auto skill = record ? Create(Mgr, record, Holder) : nullptr) m_SubSkills.push_back(std::move(skill));
  }
}

void BattleSkill::Destroy() {
  // Letting go of listeners and hooks could release the last owner, so the skill holds on to
  // itself until this returns.
  const KeepAlive self(this);
  // The flag is set before the clean-up runs, so a nested call does nothing and SetReady can no
  // longer set the latch.
  if (!std::exchange(m_IsDestroyed, true)) OnDestroy();
}

void BattleSkill::OnDestroy() {
  m_Ready = false;
  m_InReleaseAmmos = false;
  Messenger::RemoveListener(EGameEvent::E_BattleEnd, this, &BattleSkill::BattleEnd);
  // The handle is cleared as the object goes back, so a later step cannot switch an effect that
  // the pool may have lent to another skill.
  ResourcesLoader::ReturnGameObject(SkillData->Path, std::exchange(EffctObj, nullptr));
  UnhookWeapon();
  for (const auto& skill : m_SubSkills) skill->Destroy();
}

void BattleSkill::UpdateFixed() {
  if (EffctObj && EffctObj->IsActiveSelf() != IsActive) EffctObj->SetActive(IsActive);
  CheckReleaseAmmos();
  // A latch still waiting goes through SetReady again, which checks the holder anew and drops the
  // latch if it may no longer release.
  if (m_Ready) SetReady(true);
}

void BattleSkill::SetReady(bool value) {
  // A request is refused for a destroyed skill, a missing holder or one barred from releasing; the
  // latch then ends up clear, even if it was set.
  m_Ready = value && !m_IsDestroyed && Holder && Holder->CanReleaseSkill;
  if (!m_Ready) return;

  // ReleaseBuff may take the skill off its holder, and the lines after it still use the members.
  const KeepAlive self(this);
  SetReleased(false);
  ReleaseBuff();
  for (const auto& skill : m_SubSkills) skill->SetReady(true);
  // Runs after the buffs, which clear the latch, so only a skill without buffs still has a volley
  // to start here.
  if (Holder.As<MainTurretBehaviour>()) ReleaseAmmos();
}

void BattleSkill::SetReleased(bool value) {
  m_Released = value;
  // Only a start shows the effect. Passing false leaves IsActive as it is, so the effect can
  // outlast the release.
  if (value) ShowBuffEffect();
}

void BattleSkill::ShowBuffEffect() {
  IsActive = true;
  if (EffctObj) EffctObj->SetActive(true);
}

void BattleSkill::ReleaseBuff() {
  const auto effects = SkillData->BattleEffects;  // A copy: readying the shared record again replaces its list.
  if (effects.empty()) return;

  // Clears the latch first, so that the next step does not release the same buffs again. With
  // false, SetReady returns before it reaches ReleaseBuff, so the two do not call each other
  // endlessly.
  SetReady(false);
  SetReleased(true);
  for (const Handle<FightBehaviour>& target : GetBuffTargets()) {
    for (const auto& effect : effects) {
      effect->StarBuff = SkillData->StarBuff;
      // Tested for each effect, since a unit may go away after an earlier one.
      if (target) target->AddBattleBuff(effect, Holder, SkillData->Level);
    }
  }
  LeaveIfSpent();
  ResourcesLoader::RentSound(SkillData->Sound, Holder->Center());
  OnReleaseEnd();
}

void BattleSkill::OnReleaseEnd() {
  if (SkillData->SkillType == SkillType::Hero && Holder) {
    // SetReady asks the holder for this permission, so a hero's release holds back the next one
    // until the permission is given again.
    Holder->SetCanReleaseSkill(false);
    if (IHero* hero = Holder.As<IHero>()) hero->PlaySkillAnimation();
  }
  SetReleased(false);
}

void BattleSkill::LeaveIfSpent() {
  // The holder is handed a shared pointer to this skill; SetReady keeps the skill alive through
  // the removal.
  if (SkillData->DestroyAfterRelease) Holder->RemoveBattleSkill(Share(this));
}

void BattleSkill::BattleEnd(bool /*win*/) {
  // A battle that ends during a volley still finishes the release, and taking the flag down at
  // once makes that happen a single time.
  if (std::exchange(m_InReleaseAmmos, false)) OnReleaseEnd();
}

bool BattleSkill::IsSubSkill() const { return SkillData->SkillSubType() == SkillSubType::SubSkill; }

float BattleSkill::TriggerValue() const { return Parse<float>(SkillData->TriggerValue).value_or(0); }

}  // namespace game
