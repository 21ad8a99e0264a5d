/// The skills of one unit.
#pragma once

#include "game/battle/scene/skills/battle_skill.h"
#include "game/battle/scene/skills/lists_by_class.h"

namespace game {

class BattleSkillMgr : public Object {
 public:
  explicit BattleSkillMgr(FightBehaviour* holder);

  /// Null for a trigger type without a class.
  std::shared_ptr<BattleSkill> AddBattleSkill(std::shared_ptr<JsonClass::Skill> skillData);
  /// The skill ends at the start of the next step.
  void RemoveBattleSkill(std::shared_ptr<BattleSkill> skill);
  /// These two act at once.
  void RemoveLastFrameSkill(std::shared_ptr<BattleSkill> skill);
  void RemoveAllBattleSkill();

  void UpdateFixed();
  bool HasSkill() const;

 private:
  ListsByClass<BattleSkill> m_Skills;
  std::vector<std::shared_ptr<BattleSkill>> m_LastFrameRemovedSkillList;
  Handle<FightBehaviour> m_Holder;
};

}  // namespace game
