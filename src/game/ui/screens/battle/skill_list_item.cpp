/*
 * Keeps one slot of the skill bar in step with the skill that fills it. The constructor fixes the
 * slot's place, and Refresh swaps the skill, renews its look if needed and ends with the
 * cool-down. An emptied slot keeps the old name and icon, and IsEmptyProperty alone tells that
 * they are out of date.
 */
#include "game/ui/screens/battle/skill_list_item.h"

#include "game/battle/scene/skills/player_trigger_skill.h"
#include "game/config/combat/skill.h"
#include "game/core/text/localization.h"
#include "game/player/player.h"

namespace game {
namespace {

const Registered<SkillListItem> kTypes;

}  // namespace

// The place is an offset from Attack, so index 0 is Attack and index 2 lies two values further on;
// the order of the enum matters.
SkillListItem::SkillListItem(std::shared_ptr<game::BattleSkill> skill, int index)
    : Index(index), m_SkillSubType(static_cast<SkillSubType>(static_cast<int>(SkillSubType::Attack) + index)) {
  Refresh(std::move(skill));
  UnLockTipProperty = Localization::Get(Format("Tip_SkillPositionUnLock{0}", index));
}

void SkillListItem::Describe(Type<SkillListItem>& type) {
  type.Field("UnLockTipProperty", &SkillListItem::UnLockTipProperty);
  type.Field("IsEmptyProperty", &SkillListItem::IsEmptyProperty);
  type.Field("IsLockProperty", &SkillListItem::IsLockProperty);
  type.Field("NameProperty", &SkillListItem::NameProperty);
  type.Field("IconProperty", &SkillListItem::IconProperty);
  type.Field("TypeColorProperty", &SkillListItem::TypeColorProperty);
  type.Field("CanReleaseSkillProperty", &SkillListItem::CanReleaseSkillProperty);
  type.Field("CDProperty", &SkillListItem::CDProperty);
  type.Field("CDProgressProperty", &SkillListItem::CDProgressProperty);
}

void SkillListItem::Refresh(std::shared_ptr<game::BattleSkill> skill) {
  // Has to be read before `skill` is moved from below.
  IsEmptyProperty = !skill;
  IsLockProperty = Player::Instance()->CheckSkillIsLockBySubType(m_SkillSubType);
  const auto former = std::exchange(BattleSkill, std::move(skill));
  if (!BattleSkill) return;

  const JsonClass::Skill& record = *BattleSkill->SkillData;
  // Another instance of the same record keeps its texts, but the cool-down is then read from the
  // new instance.
  if (!former || former->SkillData->Sid != record.Sid) {
    NameProperty = Localization::Get(record.Name);
    IconProperty = record.Icon;
    TypeColorProperty = record.GetTypeBGColor();
  }
  RefreshCoolDown();
}

void SkillListItem::RefreshCoolDown() {
  const auto* skill = dynamic_cast<const PlayerTriggerSkill*>(BattleSkill.get());
  if (!skill) return;
  CanReleaseSkillProperty = skill->CanReleaseSkill;
  if (skill->CanReleaseSkill) return;
  // Rounded up, so that 0.2 seconds left show as 1 and not as 0.
  CDProperty = static_cast<int>(std::ceil(skill->GetRemainCD()));
  CDProgressProperty = skill->GetCDPercent();
}

}  // namespace game
