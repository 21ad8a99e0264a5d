/*
 * Connects a screen of input fields and buttons to the game-master commands. When an edit ends,
 * the view parses the text into one of the control's number properties; a button then runs a
 * control method that passes those numbers on. Commands without input are bound straight to the
 * tool functions, and the on/off pairs are templates that write a shared setting. Showing the
 * screen pauses the battle, and Close resumes it.
 */
#include "game/app/gm/zv_gm_tools_screen.h"

#include <limits>

#include "engine/ui/controls/input_field.h"
#include "game/app/gm/zv_gm_tools.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/scene/map/bgm.h"
#include "game/core/common_define.h"
#include "game/core/setting.h"
#include "game/player/player.h"
#include "game/ui/framework/ui_manager.h"

namespace game {
namespace {

const Registered<ZVGMToolsView, ZVGMToolsControl> kTypes;

// Text that does not parse becomes 0: "12" stores 12, "abc" stores 0. The handler keeps a
// reference to the property, so the property must live as long as the handler can be called.
void TakeNumberFrom(InputField& field, Property<int>& number) {
  field.EditEnded.Add(&number, [&number](const std::string& text) { number = Parse<int>(text).value_or(0); });
}

}  // namespace

void ZVGMToolsView::Describe(Type<ZVGMToolsView>& type) {
  type.Base<UIBaseView>();
  type.Field("SetPVELevelInputField", &ZVGMToolsView::SetPVELevelInputField);
  type.Field("ChipSidInputField", &ZVGMToolsView::ChipSidInputField);
  type.Field("ChipAddCountInputField", &ZVGMToolsView::ChipAddCountInputField);
  type.Field("SetHeroLevelInputField", &ZVGMToolsView::SetHeroLevelInputField);
  type.Field("UpgradeTalentInputField", &ZVGMToolsView::UpgradeTalentInputField);
}

// The control must already be attached, since the fields are bound to its properties here.
void ZVGMToolsView::OnCreated() {
  UIBaseView::OnCreated();
  ZVGMToolsControl& control = *ViewModel();
  TakeNumberFrom(*SetPVELevelInputField, control.PVELevelProperty);
  TakeNumberFrom(*ChipSidInputField, control.ChipSidProperty);
  TakeNumberFrom(*ChipAddCountInputField, control.ChipAddCountProperty);
  TakeNumberFrom(*SetHeroLevelInputField, control.HeroLevelProperty);
  TakeNumberFrom(*UpgradeTalentInputField, control.TalentSidProperty);
}

// Copies the count at each fixed step, so the control needs no event for births and deaths.
void ZVGMToolsView::OnFixedUpdate() {
  ViewModel()->RemainCountProperty = BattleSceneBehaviour::Instance()->AttackerCount;
}

void ZVGMToolsControl::Describe(Type<ZVGMToolsControl>& type) {
  using Self = ZVGMToolsControl;
  type.Base<UIBaseControl>();
  type.Field("ChipSidProperty", &Self::ChipSidProperty);
  type.Field("ChipAddCountProperty", &Self::ChipAddCountProperty);
  type.Field("PVELevelProperty", &Self::PVELevelProperty);
  type.Field("HeroLevelProperty", &Self::HeroLevelProperty);
  type.Field("TalentSidProperty", &Self::TalentSidProperty);
  type.Field("RemainCountProperty", &Self::RemainCountProperty);
  type.Method("AddCoin", &Self::AddCoin);
  type.Method("AddChip", &Self::AddChip);
  type.Method("UpgradeTalent", &Self::UpgradeTalent);
  type.Method("SetPVELevel", &Self::SetPVELevel);
  type.Method("SetHeroLevel", &Self::SetHeroLevel);
  // Run turns a static function into a member of the control, which is the form the other methods
  // are registered in. A further command without input needs only another line like this.
  type.Method("UnLockAllSkills", &Self::Run<&ZVGMTools::UnLockAllSkills>);
  type.Method("UnLockAllTurrets", &Self::Run<&ZVGMTools::UnLockAllTurret>);
  type.Method("UnLockAllHeros", &Self::Run<&ZVGMTools::UnLockAllHeros>);
  type.Method("UnLockHandbook", &Self::Run<&ZVGMTools::UnLockAllHandbook>);
  type.Method("ClearSaveData", &Self::Run<&ZVGMTools::DeleteCurretPlayerData>);
  // Each on/off pair is one template instantiated twice. The bodies can stay further down in this
  // source file because the instantiations are made here.
  type.Method("EnableGuide", &Self::SetGuide<true>);
  type.Method("DisableGuide", &Self::SetGuide<false>);
  type.Method("EnableLockFunction", &Self::SetFunctionLock<true>);
  type.Method("DisableLockFunction", &Self::SetFunctionLock<false>);
  type.Method("EnableBGM", &Self::SetMusic<true>);
  type.Method("DisableBGM", &Self::SetMusic<false>);
  type.Method("Close", &Self::Close);
}

void ZVGMToolsControl::Show(ShowParameter parameter) {
  UIBaseControl::Show(parameter);
  BattleSceneBehaviour::SetPauseBattle(true);
}

// Lifts the pause set in Show, after leaving the screen. A new way to close the screen would have
// to do the same.
void ZVGMToolsControl::Close() {
  UIManager::Instance()->Back();
  BattleSceneBehaviour::SetPauseBattle(false);
}

// Tops up to a target instead of adding a fixed amount: with 1000 diamonds, 1073741823 - 1000 =
// 1073740823 is passed on. Half of the int range leaves as much room again above the target before
// an overflow. A balance above the target gives a negative difference.
void ZVGMToolsControl::AddCoin() {
  constexpr int kPlenty = std::numeric_limits<int>::max() / 2;
  Player& player = *Player::Instance();
  ZVGMTools::AddCoin(std::numeric_limits<std::int64_t>::max());
  ZVGMTools::AddDiamond(kPlenty - player.Diamond());
  player.SetTalentPoint(kPlenty - player.TalentPoint);
}

// The commands use the numbers from the last finished edits, and a field that failed to parse
// counts as 0.
void ZVGMToolsControl::AddChip() { ZVGMTools::AddItem(ChipSidProperty, ChipAddCountProperty); }
void ZVGMToolsControl::UpgradeTalent() { ZVGMTools::UpgradeTalent(TalentSidProperty); }
void ZVGMToolsControl::SetPVELevel() { ZVGMTools::SetPVEByLevel(PVELevelProperty); }
void ZVGMToolsControl::SetHeroLevel() { ZVGMTools::SetHeroLevel(HeroLevelProperty); }

template <bool On>
void ZVGMToolsControl::SetGuide() {
  Setting::Instance()->GuideEnabled = On;
}

template <bool On>
void ZVGMToolsControl::SetFunctionLock() {
  Setting::Instance()->FunctionLockEnabled = On;
}

// The flag is written before the refresh, so the music is refreshed with the new value already in
// place.
template <bool On>
void ZVGMToolsControl::SetMusic() {
  CommonDefine::IsBGSoundOpen = On;
  BGM::Instance()->RefreshBGM();
}

}  // namespace game
