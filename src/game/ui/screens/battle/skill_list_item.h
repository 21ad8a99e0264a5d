/// One slot of the battle screen's skill bar.
#pragma once

#include "game/config/records_fwd.h"
#include "game/ui/framework/screen.h"

namespace game {

class BattleSkill;

/// Skills fill the bar without gaps, while the lock that a slot shows goes by its place alone.
class SkillListItem : public ViewBind::Context {
 public:
  const int Index;
  /// Null in an empty slot.
  std::shared_ptr<game::BattleSkill> BattleSkill;

  Property<std::string> UnLockTipProperty;
  Property<bool> IsEmptyProperty;
  Property<bool> IsLockProperty;
  Property<std::string> NameProperty;
  Property<std::string> IconProperty;
  Property<std::string> TypeColorProperty;
  Property<bool> CanReleaseSkillProperty;
  /// What is left of the cool-down, in seconds and as a share. Stale while the skill is ready.
  Property<int> CDProperty;
  Property<float> CDProgressProperty;

  SkillListItem(std::shared_ptr<game::BattleSkill> skill, int index);
  static void Describe(Type<SkillListItem>& type);

  void Refresh(std::shared_ptr<game::BattleSkill> skill);

 private:
  void RefreshCoolDown();

  const SkillSubType m_SkillSubType;
};

}  // namespace game
