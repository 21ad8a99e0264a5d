/*
 * Shows one skill and carries out the commands to equip and upgrade it. Show takes the skill from
 * its parameter, and Refresh copies it into the properties and keeps it in m_Skill, on which
 * Equip, Upgrade and RefreshAlt work. E_RefreshSkillInfo brings a skill to display, while
 * E_PlayerSkillRefresh redraws the present one. Hide sends events so that the skill tab catches up
 * with what was done here.
 */
#include "game/ui/screens/progression/skills/skill_info.h"

#include "game/config/combat/skill.h"
#include "game/core/assets/resources_loader.h"
#include "game/core/messenger.h"
#include "game/core/text/localization.h"
#include "game/core/text/text_define.h"
#include "game/player/player.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/screens/progression/upgrade_marks.h"

namespace game {
namespace {

const Registered<SkillInfoView, SkillInfoControl> kTypes;

}  // namespace

void SkillInfoControl::Describe(Type<SkillInfoControl>& type) {
  type.Base<UIBaseControl>();
  type.Field("RedPointTypeProperty", &SkillInfoControl::RedPointTypeProperty);
  type.Field("InteractableProperty", &SkillInfoControl::InteractableProperty);
  type.Field("CanEquipeProperty", &SkillInfoControl::CanEquipeProperty);
  type.Field("IsEquipedProperty", &SkillInfoControl::IsEquipedProperty);
  type.Field("IconProperty", &SkillInfoControl::IconProperty);
  type.Field("QualityIconProperty", &SkillInfoControl::QualityIconProperty);
  type.Field("NameProperty", &SkillInfoControl::NameProperty);
  type.Field("TypeColorProperty", &SkillInfoControl::TypeColorProperty);
  type.Field("NameColorProperty", &SkillInfoControl::NameColorProperty);
  type.Field("TextColorProperty", &SkillInfoControl::TextColorProperty);
  type.Field("LevelProperty", &SkillInfoControl::LevelProperty);
  type.Field("ProgressProperty", &SkillInfoControl::ProgressProperty);
  type.Field("ChipTextProperty", &SkillInfoControl::ChipTextProperty);
  type.Field("CurrentLevelTipProperty", &SkillInfoControl::CurrentLevelTipProperty);
  type.Field("NextLevelTipProperty", &SkillInfoControl::NextLevelTipProperty);
  type.Field("CurrentSkillCDProperty", &SkillInfoControl::CurrentSkillCDProperty);
  type.Field("NextSkillCDProperty", &SkillInfoControl::NextSkillCDProperty);
  type.Method("Equip", &SkillInfoControl::Equip);
  type.Method("Upgrade", &SkillInfoControl::Upgrade);
  type.Method("Close", &SkillInfoControl::Close);
}

void SkillInfoControl::Show(ShowParameter parameter) {
  const auto info = ParameterAs<UISkillInfoShowParameter>(parameter);
  if (!info || !info->Skill) return;
  // Opening the skill counts as having seen it. The card in the tab loses its mark later, when
  // Hide sends E_PlayerSkillRefresh.
  info->Skill->IsNew = false;
  Refresh(info->Skill);
  UIBaseControl::Show(std::move(parameter));
}

void SkillInfoControl::Hide() {
  UIBaseControl::Hide();
  // The skill tab answers this by filling its slots and cards again, which is how a cleared IsNew
  // reaches them.
  Messenger::Broadcast(EGameEvent::E_PlayerSkillRefresh);
  Messenger::Broadcast(EGameEvent::E_RefreshBottomRedPoint);
}

void SkillInfoControl::AddListener() {
  Messenger::AddListener(EGameEvent::E_RefreshSkillInfo, this, &SkillInfoControl::Refresh);
  // This event carries no skill, so it goes to RefreshAlt, which passes m_Skill on to Refresh.
  Messenger::AddListener(EGameEvent::E_PlayerSkillRefresh, this, &SkillInfoControl::RefreshAlt);
}

void SkillInfoControl::RemoveListener() {
  Messenger::RemoveListener(EGameEvent::E_RefreshSkillInfo, this, &SkillInfoControl::Refresh);
  Messenger::RemoveListener(EGameEvent::E_PlayerSkillRefresh, this, &SkillInfoControl::RefreshAlt);
}

// The skill must not be null. Whichever one an event brings becomes the one shown, and also the
// one that Equip and Upgrade act on, so display and commands cannot part.
void SkillInfoControl::Refresh(std::shared_ptr<JsonClass::Skill> skill) {
  m_Skill = skill;
  NameProperty = Localization::Get(skill->Name);
  IconProperty = skill->Icon;
  QualityIconProperty = skill->GetQualityIcon();
  CanEquipeProperty = !skill->IsLocked;
  TextColorProperty = SkillLevelColor(skill->IsMax());
  TypeColorProperty = skill->GetTypeBGColor();
  NameColorProperty = skill->GetTypeNameColor();
  IsEquipedProperty = skill->IsEquiped;
  LevelProperty = skill->IsLocked ? 0 : skill->Level;
  ProgressProperty = skill->UpgradeProgressValue();
  ChipTextProperty = skill->UpgradeProgressText();
  // A progress of 1 below the top level turns the button on; 0.9, or a full bar at the top level,
  // leaves it off. The next line reads the result back, so the order matters.
  InteractableProperty = ProgressProperty >= 1 && !skill->IsMax();
  RedPointTypeProperty = RedPointOf(InteractableProperty);
  CurrentLevelTipProperty = skill->GetInstruction();
  CurrentSkillCDProperty = skill->CDText();

  // Null stands for no further level, and the text for the top level then takes the place of the
  // instruction.
  const std::shared_ptr<JsonClass::Skill> next = skill->NextSkill();
  if (next) NextSkillCDProperty = next->CDText();
  NextLevelTipProperty = next ? next->GetInstruction() : Localization::Get(TextDefine::LevelMax);
}

void SkillInfoControl::Equip() {
  // Refresh sets this flag together with m_Skill, so once it is true there is a skill to equip.
  if (!CanEquipeProperty) return;
  Player::Instance()->ChangeSkill(m_Skill);
  ResourcesLoader::RentSound("sound_jineng_02");
  Close();
}

void SkillInfoControl::Upgrade() {
  if (!m_Skill) return;
  // Nothing is redrawn here: new values reach the properties through the two events in
  // AddListener. A refusal is shown to the user as too few chips.
  if (Player::Instance()->UpgradeSkill(m_Skill)) {
    ResourcesLoader::RentSound("sound_click_02");
  } else {
    UIManager::Instance()->PopWarningView("Tip_SkillChipIsNotEnough");
  }
}

void SkillInfoControl::Close() { UIManager::Instance()->Back(); }

}  // namespace game
