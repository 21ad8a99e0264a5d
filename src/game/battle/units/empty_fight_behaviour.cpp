/*
 * Stands in the battle as a unit so that skills can run from a projectile's place. Entry sets the
 * camp, an empty record and the managers without the usual unit entry, and skills are added after
 * that. Each step then checks whether skills remain, and ends the carrier when none do. Taking
 * hits has no effect on it, and the end of the battle clears its skills early.
 */
#include "game/battle/units/empty_fight_behaviour.h"

#include "engine/physics/collider.h"
#include "game/battle/scene/battle_records.h"
#include "game/battle/scene/buffs/battle_buff_mgr.h"
#include "game/battle/scene/skills/battle_skill_mgr.h"
#include "game/battle/scene/weapons/hit_event.h"
#include "game/battle/units/projectiles/skill_carriers.h"
#include "game/config/records.h"
#include "game/core/messenger.h"
#include "game/core/tool_kit.h"

namespace game {
namespace {

const Registered<EmptyFightBehaviour> kTypes;

}  // namespace

void EmptyFightBehaviour::BattleInit(bool isAttacker, AmmoSkillReleaseBehaviour* releaseBehaviour) {
  BattleCamp = isAttacker ? game::BattleCamp::Attacker : game::BattleCamp::Defender;
  // The camp has to be set first, because joining picks the list by it.
  JoinCamp();
  Fightable = std::make_shared<EmptyFightable>();
  CreateSkillAndBuffManagers();
  if (const auto box = GetComponent<BoxCollider>()) box->Size = ColiderSize;
  m_AmmoSkillReleaseBehaviour = releaseBehaviour;
  // Only a self-destruction missile's unit can be found as a target.
  m_IsDecoy = releaseBehaviour && releaseBehaviour->MissileSubType == MissileSubType::SelfDestruction;
}

void EmptyFightBehaviour::InitSkills(std::string_view skills) {
  // Until this is set, an empty skill list does not end the carrier. It is set even if no Sid is
  // found, and the next step then ends it.
  m_IsReleaseSkill = true;
  for (const int sid : ToolKit::SplitStringToIntArray(skills)) {
    const auto skill = SampleFactory::SkillSampleFactory.GetInstance(sid);
    if (!skill) {
      Log::Info("没有找到技能{0}", sid);
      continue;
    }
    skill->BattleInit();
    Require(BattleSkillMgr, "skills").AddBattleSkill(skill);
  }
}

void EmptyFightBehaviour::C_FixedUpdate() {
  FightBehaviour::C_FixedUpdate();
  // Checked after the base step, so skills that expire in this step already count as gone.
  if (!m_IsReleaseSkill || BattleSkillMgr->HasSkill()) return;
  if (m_AmmoSkillReleaseBehaviour) {
    m_AmmoSkillReleaseBehaviour->StopFire();
  } else {
    Owner()->Destroy();
  }
}

void EmptyFightBehaviour::OnAmmoHit(HitEvent /*hitEvent*/) {}

void EmptyFightBehaviour::OnEnabled() {
  Messenger::AddListener(EGameEvent::E_BattleEnd, this, &EmptyFightBehaviour::BattleEnd);
}

void EmptyFightBehaviour::OnDisabled() {
  Messenger::RemoveListener(EGameEvent::E_BattleEnd, this, &EmptyFightBehaviour::BattleEnd);
}

void EmptyFightBehaviour::BattleEnd(bool /*isWin*/) {
  // The listener starts when the component is enabled, which can be before entry has made the
  // managers.
  if (BattleSkillMgr) BattleSkillMgr->RemoveAllBattleSkill();
}

void EmptyFightBehaviour::OnDestroyed() {
  // Without a record the unit never entered, so it has no managers to clear and no camp to leave.
  if (!Fightable) return;
  BattleBuffMgr->RemoveAllBuff();
  BattleSkillMgr->RemoveAllBattleSkill();
  LeaveCamp();
}

}  // namespace game
