/*
 * Copies a skill record into the properties that a card binds to, and gives the equipped slot its
 * animated change of skill. The slot's Refresh handles an empty slot and an unchanged skill
 * itself, and passes other skills to the card's Refresh through DelayRefresh, at once or after the
 * old skill has left. ItemObjectInit finds the tween and the parent of the effect; both are tested
 * before use, so a slot refreshed earlier simply changes without them.
 */
#include "game/ui/screens/progression/skills/skill_edit_list_item.h"

#include "game/config/combat/skill.h"
#include "game/core/assets/resources_loader.h"
#include "game/core/text/localization.h"
#include "game/core/time_event_manager.h"
#include "game/player/player.h"
#include "game/ui/framework/tween/ui_play_tween.h"
#include "game/ui/screens/progression/upgrade_marks.h"
#include "game/ui/screens/view_motions.h"

namespace game {
namespace {

const Registered<SkillEditListItem, EquipedSkillListItem> kTypes;

// The time between the start of the Out group and the change of content. If it were shorter than
// that animation, the new skill would appear on a card still leaving.
constexpr float kLeaveSeconds = 0.18f;

}  // namespace

void SkillEditListItem::Describe(Type<SkillEditListItem>& type) {
  type.Field("TextColorProperty", &SkillEditListItem::TextColorProperty);
  type.Field("RedPointTypeProperty", &SkillEditListItem::RedPointTypeProperty);
  type.Field("UnLockTipProperty", &SkillEditListItem::UnLockTipProperty);
  type.Field("NameProperty", &SkillEditListItem::NameProperty);
  type.Field("IconProperty", &SkillEditListItem::IconProperty);
  type.Field("StarUPProgressProperty", &SkillEditListItem::StarUPProgressProperty);
  type.Field("StarUPProgressTextProperty", &SkillEditListItem::StarUPProgressTextProperty);
  type.Field("LevelProperty", &SkillEditListItem::LevelProperty);
  type.Field("TypeColorProperty", &SkillEditListItem::TypeColorProperty);
  type.Field("NameColorProperty", &SkillEditListItem::NameColorProperty);
  type.Field("QualityProgressColorProperty", &SkillEditListItem::QualityProgressColorProperty);
  type.Field("BeSelectedProperty", &SkillEditListItem::BeSelectedProperty);
  type.Field("IsLockProperty", &SkillEditListItem::IsLockProperty);
  type.Field("NotOpenProperty", &SkillEditListItem::NotOpenProperty);
  type.Field("IsEmptyProperty", &SkillEditListItem::IsEmptyProperty);
  type.Field("QualityIconProperty", &SkillEditListItem::QualityIconProperty);
}

void SkillEditListItem::Refresh(const std::shared_ptr<JsonClass::Skill>& skill) {
  IsEmptyProperty = !skill;
  IsLockProperty = !skill || skill->IsLocked;
  // Without a skill the other properties, and Skill itself, keep their last values, so
  // IsEmptyProperty has to be looked at first.
  if (!skill) return;

  Skill = skill;
  TextColorProperty = SkillLevelColor(skill->IsMax());
  NameProperty = Localization::Get(skill->Name);
  IconProperty = skill->Icon;
  StarUPProgressProperty = skill->UpgradeProgressValue();
  StarUPProgressTextProperty = "(" + skill->UpgradeProgressText() + ")";
  LevelProperty = ToText(skill->IsLocked ? 0 : skill->Level);
  TypeColorProperty = skill->GetTypeBGColor();
  NameColorProperty = skill->GetTypeNameColor();
  QualityProgressColorProperty = skill->GetTypeProgressColor();
  BeSelectedProperty = skill->IsEquiped;
  NotOpenProperty = skill->NotOpen();
  QualityIconProperty = skill->GetQualityIcon();
  // A progress of 1 is a full bar: 1.2 below the top level gives true, 0.9 gives false, and at the
  // top level even a full bar gives false.
  const bool canUpgrade = StarUPProgressProperty >= 1 && !skill->IsMax();
  RedPointTypeProperty = skill->IsLocked ? RedPointOf(false) : RedPointOf(canUpgrade, skill->IsNew);
}

// Index 0 gives Attack and index 2 the value two after it, with the text key
// Tip_SkillPositionUnLock2.
EquipedSkillListItem::EquipedSkillListItem(int index)
    : m_SkillSubType(static_cast<SkillSubType>(static_cast<int>(SkillSubType::Attack) + index)) {
  UnLockTipProperty = Localization::Get(Format("Tip_SkillPositionUnLock{0}", index));
}

void EquipedSkillListItem::ItemObjectInit() {
  m_UIPlayTween = itemObject->GetComponent<UIPlayTween>();
  m_ReplaceEffectParent = itemObject->FindChild("Skill/BG");
}

void EquipedSkillListItem::Refresh(const std::shared_ptr<JsonClass::Skill>& skill) {
  if (!skill) {
    IsEmptyProperty = true;
    // The card's Refresh marks a missing skill as locked; a slot may be empty yet open, so the
    // player is asked.
    IsLockProperty = Player::Instance()->CheckSkillIsLockBySubType(m_SkillSubType);
    return;
  }
  // RefreshSkills runs on each Show of the tab, and without this test the entry tween and the
  // effect would play again for an unchanged slot.
  if (skill == Skill) return;

  // A first skill, or another record of the same kind, goes in at once. The lambda holds the skill
  // by value to keep it alive through the wait.
  if (Skill && Skill->Kind != skill->Kind) {
    PlayTween(TweenGroup::Out);
    TimeEventManager::DelayAction(kLeaveSeconds, {this, [this, skill] { DelayRefresh(skill); }});
  } else {
    DelayRefresh(skill);
  }
  if (m_ReplaceEffectParent) ResourcesLoader::RentEffect("Effect_Skill_Replace", m_ReplaceEffectParent);
}

void EquipedSkillListItem::DelayRefresh(const std::shared_ptr<JsonClass::Skill>& skill) {
  PlayTween(TweenGroup::In);
  // Named with its class on purpose: a plain call would reach the slot's override, which would
  // find the old record still in Skill and start over.
  SkillEditListItem::Refresh(skill);
}

// The enum's order is the number of the tween group: Out is 0 and In is 1.
void EquipedSkillListItem::PlayTween(TweenGroup group) {
  if (m_UIPlayTween) PlayGroup(*m_UIPlayTween, static_cast<int>(group));
}

}  // namespace game
