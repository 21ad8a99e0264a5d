/// Filing, stepping and removing a unit's skills.
#include "game/battle/scene/skills/battle_skill_mgr.h"

#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/units/fight_behaviour.h"

namespace game {

// Files a unit's skills by exact class and steps them class by class, each class in filing order.
// A removal through RemoveBattleSkill is only queued, and the next UpdateFixed destroys what is
// queued before it steps the rest. RemoveLastFrameSkill and RemoveAllBattleSkill bypass that
// queue.
BattleSkillMgr::BattleSkillMgr(FightBehaviour* holder) : m_Holder(holder) {}

std::shared_ptr<BattleSkill> BattleSkillMgr::AddBattleSkill(std::shared_ptr<JsonClass::Skill> skillData) {
  const auto skill = BattleSkill::Create(this, std::move(skillData), m_Holder);
  if (skill) m_Skills.GetOrAdd(typeid(*skill)).push_back(skill);
  return skill;
}

void BattleSkillMgr::RemoveBattleSkill(std::shared_ptr<BattleSkill> skill) {
  if (skill && m_Skills.Find(typeid(*skill))) m_LastFrameRemovedSkillList.push_back(std::move(skill));
}

void BattleSkillMgr::RemoveLastFrameSkill(std::shared_ptr<BattleSkill> skill) {
  m_Skills.Remove(skill);
  skill->Destroy();
}

void BattleSkillMgr::RemoveAllBattleSkill() {
  for (const auto& skill : m_Skills.TakeAll()) skill->Destroy();
}

void BattleSkillMgr::UpdateFixed() {
  const KeepAlive self(this);
  // The queue is emptied before the first skill is destroyed, so a removal requested meanwhile
  // waits for the next step instead of changing the list under this loop.
  for (const auto& skill : std::exchange(m_LastFrameRemovedSkillList, {})) RemoveLastFrameSkill(skill);

  for (std::size_t list = 0; list < m_Skills.size(); ++list) {
    for (std::size_t i = 0; i < m_Skills[list].size(); ++i) {
      // Copied, not referenced: a step may add to this list and move its storage, or empty it.
      const std::shared_ptr<BattleSkill> skill = m_Skills[list][i];
      skill->UpdateFixed();
      const float age = BattleSceneBehaviour::FixedTime - skill->CreateTime;
      // An ExistTime of 0 never expires. Created at 10 with 5, a skill is queued at 15.
      if (skill->ExistTime != 0 && skill->ExistTime <= age) RemoveBattleSkill(skill);
    }
  }
}

bool BattleSkillMgr::HasSkill() const {
  for (std::size_t list = 0; list < m_Skills.size(); ++list) {
    if (!m_Skills[list].empty()) return true;
  }
  return false;
}

}  // namespace game
