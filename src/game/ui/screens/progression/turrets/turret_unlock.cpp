/*
 * Fills the pop-up for a newly unlocked turret or skill and holds the battle while it is open.
 * Show pauses, picks the page by the runtime type of the record, and asks for the unlock sound.
 * Hide undoes the pause, announces the closing, and finally asks the battle scene for its unlock
 * view. The order in Hide matters, because a following pop-up pauses the battle again.
 */
#include "game/ui/screens/progression/turrets/turret_unlock.h"

#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/config/records.h"
#include "game/core/assets/pre_load_assets.h"
#include "game/core/assets/resources_loader.h"
#include "game/core/messenger.h"
#include "game/core/text/localization.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/screens/home/main_screen.h"

namespace game {
namespace {

const Registered<TurretUnlockView, TurretUnlockControl> kTypes;

}  // namespace

void TurretUnlockControl::Describe(Type<TurretUnlockControl>& type) {
  type.Base<UIBaseControl>();
  type.Field("TypeProperty", &TurretUnlockControl::TypeProperty);
  type.Field("IconProperty", &TurretUnlockControl::IconProperty);
  type.Field("NameProperty", &TurretUnlockControl::NameProperty);
  type.Field("InstructionProperty", &TurretUnlockControl::InstructionProperty);
  type.Field("DamageProperty", &TurretUnlockControl::DamageProperty);
  type.Field("ContinuousDamageProperty", &TurretUnlockControl::ContinuousDamageProperty);
  type.Field("SpeedProperty", &TurretUnlockControl::SpeedProperty);
  type.Field("DistanceProperty", &TurretUnlockControl::DistanceProperty);
  type.Field("TurretTypeIconProperty", &TurretUnlockControl::TurretTypeIconProperty);
  type.Field("SkillSubTypeProperty", &TurretUnlockControl::SkillSubTypeProperty);
  type.Field("SkillTypeColorProperty", &TurretUnlockControl::SkillTypeColorProperty);
  type.Field("SkillCDProperty", &TurretUnlockControl::SkillCDProperty);
  type.Field("SkillQualityIconProperty", &TurretUnlockControl::SkillQualityIconProperty);
  type.Method("OnClickClose", &TurretUnlockControl::OnClickClose);
}

void TurretUnlockControl::Show(ShowParameter parameter) {
  // Paused before the base class shows anything, so the battle does not run on during the showing.
  BattleSceneBehaviour::SetPauseBattle(true);
  UIBaseControl::Show(parameter);
  if (const auto unlock = ParameterAs<UITurretUnlockShowParameter>(parameter)) {
    // The raw pointers are borrowed: the record held by unlock keeps the object alive while the
    // page is filled. Data that is null or of another type fills neither page.
    if (const auto* turret = dynamic_cast<const JsonClass::Turret*>(unlock->Data.get())) ShowTurret(*turret);
    if (const auto* skill = dynamic_cast<const JsonClass::Skill*>(unlock->Data.get())) ShowSkill(*skill);
  }
  ResourcesLoader::RentSound(PreLoadAssets::Sound_SkillUnlock);
  BattleSceneBehaviour::SetPauseBattle(true);  // Whoever heard of the showing may have resumed it.
}

// The name and tips are localization keys, translated here. The figures are the turret's values at
// its present level.
void TurretUnlockControl::ShowTurret(const JsonClass::Turret& turret) {
  TypeProperty = static_cast<int>(PageType::Turret);
  IconProperty = turret.Icon;
  NameProperty = Localization::Get(turret.Name);
  InstructionProperty = Localization::Get(turret.Tips);
  DamageProperty = ToolKit::ConvertToK(turret.AtkWithLevel);
  const ZVInt continuous = turret.ContinuousDamageWithLevel;
  // A turret without continuous damage gets an empty text instead of a zero.
  ContinuousDamageProperty = continuous > ZVInt::Zero ? ToolKit::ConvertToK(continuous) : "";
  SpeedProperty = ToolKit::ConvertToK(turret.AttackSpeedWithLevel);
  DistanceProperty = ToolKit::ConvertToK(turret.RangeWithLevel);
  TurretTypeIconProperty = turret.GetTypeIcon();
}

// GetInstruction gives text that is shown as it is, whereas the name and subtype are keys that
// still need translating.
void TurretUnlockControl::ShowSkill(const JsonClass::Skill& skill) {
  TypeProperty = static_cast<int>(PageType::Skill);
  IconProperty = skill.Icon;
  NameProperty = Localization::Get(skill.Name);
  InstructionProperty = skill.GetInstruction();
  SkillSubTypeProperty = Localization::Get(skill.GetSubTypeText());
  SkillTypeColorProperty = skill.GetTypeBGColor();
  SkillCDProperty = skill.CDText();
  SkillQualityIconProperty = skill.GetQualityIcon();
}

void TurretUnlockControl::Hide() {
  // Type descriptors are compared by address. With the main screen current, the battle already
  // resumes before the base class hides and listeners are told; otherwise it waits for the call
  // below.
  if (UIManager::Instance()->CurrentUIType == &TypeOf<MainScreenControl>()) BattleSceneBehaviour::SetPauseBattle(false);
  UIBaseControl::Hide();
  Messenger::Broadcast(EGameEvent::E_CloseStarUpOrUnlockView);
  BattleSceneBehaviour::SetPauseBattle(false);
  // Has to come last. If it opens another unlock pop-up, that one's Show pauses the battle, and a
  // resume after it would cancel the pause.
  BattleSceneBehaviour::Instance()->ShowUnlockView();
}

void TurretUnlockControl::OnClickClose() { UIManager::Instance()->Back(); }

}  // namespace game
