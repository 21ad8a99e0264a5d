/// What the battle screen's template may set and bind.
#include "game/ui/framework/tween/ui_play_tween.h"
#include "game/ui/screens/battle/ad_item.h"
#include "game/ui/screens/battle/battlefield.h"
#include "game/ui/screens/battle/skill_list_item.h"
#include "game/ui/screens/home/pve_list_item.h"

namespace game {
namespace {

// Nothing refers to this object by name; constructing it during static initialisation is its whole
// use, so it must not be removed as an unused variable.
const Registered<BattlefieldView, BattlefieldControl> kTypes;

}  // namespace

// Each string is the name the template uses, and the pointer beside it is the member it reaches.
// The compiler does not compare the two, so a renamed member keeps its old template name, and a
// swapped pair would still compile.
void BattlefieldView::Describe(Type<BattlefieldView>& type) {
  type.Base<UIBaseView>();
  type.Field("BossBornTween", &BattlefieldView::BossBornTween);
  // OnCreated subscribes to the end of this tween and of DefeatTween without a null check, so the
  // template must set both before then.
  type.Field("VictorTween", &BattlefieldView::VictorTween);
  type.Field("DefeatTween", &BattlefieldView::DefeatTween);
  type.Field("CheckPointPlayTween", &BattlefieldView::CheckPointPlayTween);
  type.Field("CoinTrans", &BattlefieldView::CoinTrans);
  type.Field("ExpTrans", &BattlefieldView::ExpTrans);
  type.Field("CoinAddTextTween", &BattlefieldView::CoinAddTextTween);
  type.Field("ExpAddTextTween", &BattlefieldView::ExpAddTextTween);
  // Indexed by the order of kBoosts: attack, coin income, auto attack. With only two entries the
  // auto attack boost has index 2, finds no parent and gets no glow.
  type.Field("BuffEffectParentTrans", &BattlefieldView::BuffEffectParentTrans);
  type.Field("ParaShowPlayTween", &BattlefieldView::ParaShowPlayTween);
  type.Field("PVEList", &BattlefieldView::PVEList);
  // RefreshUnlock rebuilds this group's layout once the championship is unlocked.
  type.Field("IconGroup", &BattlefieldView::IconGroup);
  // Active while the player's real name is not yet valid, and hidden once it is.
  type.Field("RealNameValidObj", &BattlefieldView::RealNameValidObj);
  // Switched on by SetFoldingBarActive and off by RefreshUnlock when all main tasks are finished.
  type.Field("FoldingBar", &BattlefieldView::FoldingBar);
  // Mirrored at each fold and unfold, never set to a fixed direction, so its direction in the
  // template must match the initial value of IsFold.
  type.Field("FoldingBarArrow", &BattlefieldView::FoldingBarArrow);
  // ChangeFoldingBar plays this tween or the one below without a null check, so both are required.
  type.Field("FoldingBarFoldTween", &BattlefieldView::FoldingBarFoldTween);
  type.Field("FoldingBarUnFoldTween", &BattlefieldView::FoldingBarUnFoldTween);
  // Optional: without it Play does nothing, and the two groups are not switched.
  type.Field("SwitchTween", &BattlefieldView::SwitchTween);
  type.Field("DisappearGroup", &BattlefieldView::DisappearGroup);
  type.Field("AppearGroup", &BattlefieldView::AppearGroup);
  type.Field("DisappearTime", &BattlefieldView::DisappearTime);
  // In seconds. At zero or below, the slider animation ends before its first step and the progress
  // stays where it was.
  type.Field("SliderDuration", &BattlefieldView::SliderDuration);
  type.Field("TipTime", &BattlefieldView::TipTime);
  type.Field("TipLifeTime", &BattlefieldView::TipLifeTime);
  type.Field("TipParent", &BattlefieldView::TipParent);
  // Toggles the fold state and mirrors the arrow, so it has to be called exactly once for each
  // completed fold or unfold; a second call would undo the first.
  type.Method("FoldingBarChanged", &BattlefieldView::FoldingBarChanged);
}

// The template finds these members by string, so the spelling matters as it stands: changing
// "CurretPveProgressProperty" or "IsVisbleHeroProperty" here means changing the bindings as well.
void BattlefieldControl::Describe(Type<BattlefieldControl>& type) {
  type.Base<UIBaseControl>();
  // Holds shortened text, not a number. During the coin animation CoinAnimation writes it every
  // frame, and PlayerCoinChange runs at the end.
  type.Field("PlayerCoinProperty", &BattlefieldControl::PlayerCoinProperty);
  type.Field("PlayerCoinAddSpeedProperty", &BattlefieldControl::PlayerCoinAddSpeedProperty);
  type.Field("PlayerDiamondProperty", &BattlefieldControl::PlayerDiamondProperty);
  type.Field("PlayerAdchipProperty", &BattlefieldControl::PlayerAdchipProperty);
  type.Field("CoinAddProperty", &BattlefieldControl::CoinAddProperty);
  type.Field("ExpAddProperty", &BattlefieldControl::ExpAddProperty);
  type.Field("TurretAtkProperty", &BattlefieldControl::TurretAtkProperty);
  type.Field("HeroAtkProperty", &BattlefieldControl::HeroAtkProperty);
  type.Field("TotalAtkProperty", &BattlefieldControl::TotalAtkProperty);

  type.Field("PVELevelList", &BattlefieldControl::PVELevelList);
  type.Field("CurretPveProgressProperty", &BattlefieldControl::CurretPveProgressProperty);
  type.Field("IsBossLevelProperty", &BattlefieldControl::IsBossLevelProperty);
  type.Field("CurrentPveLevelProperty", &BattlefieldControl::CurrentPveLevelProperty);
  type.Field("ShowOpenBossButtonProperty", &BattlefieldControl::ShowOpenBossButtonProperty);
  type.Field("ShowMaskProperty", &BattlefieldControl::ShowMaskProperty);

  // Filled by RefreshSkillList with one row per slot, including slots that hold no skill.
  type.Field("SkillList", &BattlefieldControl::SkillList);
  type.Field("AtkAdItem", &BattlefieldControl::AtkAdItem);
  type.Field("CoinAdItem", &BattlefieldControl::CoinAdItem);
  type.Field("AutoAdItem", &BattlefieldControl::AutoAdItem);
  type.Field("UnlockAtkProperty", &BattlefieldControl::UnlockAtkProperty);

  type.Field("FunctionTextProperty", &BattlefieldControl::FunctionTextProperty);
  type.Field("FunctionIconProperty", &BattlefieldControl::FunctionIconProperty);
  type.Field("IsVisPreviewItemProperty", &BattlefieldControl::IsVisPreviewItemProperty);
  // Set when RefreshFunction finds nothing left to announce.
  type.Field("IsClosedFunctionProperty", &BattlefieldControl::IsClosedFunctionProperty);
  type.Field("IsSkillBGProperty", &BattlefieldControl::IsSkillBGProperty);
  type.Field("IsVisbleHeroProperty", &BattlefieldControl::IsVisbleHeroProperty);
  type.Field("IsVisbleTurretProperty", &BattlefieldControl::IsVisbleTurretProperty);
  type.Field("GongNengisVisibleProperty", &BattlefieldControl::GongNengisVisibleProperty);
  type.Field("SkillBGColorProperty", &BattlefieldControl::SkillBGColorProperty);

  // Receives a parsed colour, while MissionColorProperty below receives the hex text itself,
  // although both start from TintOf.
  type.Field("SignColorProperty", &BattlefieldControl::SignColorProperty);
  type.Field("MissionColorProperty", &BattlefieldControl::MissionColorProperty);
  type.Field("HasMissionProperty", &BattlefieldControl::HasMissionProperty);
  type.Field("HasMailProperty", &BattlefieldControl::HasMailProperty);
  // Changes only with a mark of type Count, so after any other mark it still holds the last number
  // given.
  type.Field("MailsCountProperty", &BattlefieldControl::MailsCountProperty);
  type.Field("MoreRedPointVisibleProperty", &BattlefieldControl::MoreRedPointVisibleProperty);
  // This and the two entries below are worked out when ToMore runs, not in RefreshUnlock, so they
  // show the state at the last opening of the menu.
  type.Field("UnlockMailProperty", &BattlefieldControl::UnlockMailProperty);
  type.Field("UnlockChangeProperty", &BattlefieldControl::UnlockChangeProperty);
  type.Field("UnlockRealNameProperty", &BattlefieldControl::UnlockRealNameProperty);
  type.Field("MoreOpenProperty", &BattlefieldControl::MoreOpenProperty);
  type.Field("IsOppoProperty", &BattlefieldControl::IsOppoProperty);
  type.Field("ChampionShipUnLockProperty", &BattlefieldControl::ChampionShipUnLockProperty);
  // Has two writers: the countdown puts the remaining time here, and RefreshChampionCount puts a
  // "not entered" text when the player is not taking part.
  type.Field("RankRemainTimesProperty", &BattlefieldControl::RankRemainTimesProperty);
  type.Field("HasParaProperty", &BattlefieldControl::HasParaProperty);

  type.Field("MainTaskAwardProperty", &BattlefieldControl::MainTaskAwardProperty);
  type.Field("MainTaskAwardIconProperty", &BattlefieldControl::MainTaskAwardIconProperty);
  type.Field("MainTaskDesProperty", &BattlefieldControl::MainTaskDesProperty);
  type.Field("MainTaskProgressProperty", &BattlefieldControl::MainTaskProgressProperty);
  type.Field("MainTaskFinishProperty", &BattlefieldControl::MainTaskFinishProperty);
  type.Field("ArrowColorProperty", &BattlefieldControl::ArrowColorProperty);
  // The number behind AwardType, so the template depends on the enum's values; reordering the enum
  // would change what is shown.
  type.Field("AwardIconTypeProperty", &BattlefieldControl::AwardIconTypeProperty);
  type.Field("SkillBgProperty", &BattlefieldControl::SkillBgProperty);
  type.Field("NotHeroProperty", &BattlefieldControl::NotHeroProperty);

  type.Field("HaveNewYearActivityProperty", &BattlefieldControl::HaveNewYearActivityProperty);
  // Decides more than the look of the icon: ToNewYear picks the screen to open from it.
  type.Field("ActivityStartProperty", &BattlefieldControl::ActivityStartProperty);
  type.Field("NewYearActivityIconProperty", &BattlefieldControl::NewYearActivityIconProperty);
  type.Field("NewYearIconTipProperty", &BattlefieldControl::NewYearIconTipProperty);
  type.Field("NewYearIconPreTipProperty", &BattlefieldControl::NewYearIconPreTipProperty);
  // Recomputed only once the event has started; before that, RefreshActivity leaves it alone.
  type.Field("HasAwardProperty", &BattlefieldControl::HasAwardProperty);

  type.Field("LevelProperty", &BattlefieldControl::LevelProperty);
  // Also an input: SliderAnimation reads its current value as the starting point, so an
  // interrupted animation continues from where it stopped.
  type.Field("QuickLevelUpProgressProperty", &BattlefieldControl::QuickLevelUpProgressProperty);
  type.Field("AtkAddValueProperty", &BattlefieldControl::AtkAddValueProperty);
  type.Field("LifeAddValueProperty", &BattlefieldControl::LifeAddValueProperty);

  // Methods the template can call by name. The string must stay the same even if the C++ method is
  // renamed.
  type.Method("OpenBossLevel", &BattlefieldControl::OpenBossLevel);
  type.Method("QuickLevelUp", &BattlefieldControl::QuickLevelUp);
  type.Method("ToMainTask", &BattlefieldControl::ToMainTask);
  type.Method("ToMission", &BattlefieldControl::ToMission);
  type.Method("ToSignIn", &BattlefieldControl::ToSignIn);
  type.Method("ToNewYear", &BattlefieldControl::ToNewYear);
  type.Method("ToMail", &BattlefieldControl::ToMail);
  type.Method("ToChange", &BattlefieldControl::ToChange);
  type.Method("ToHandBook", &BattlefieldControl::ToHandBook);
  type.Method("ToFunctionPreview", &BattlefieldControl::ToFunctionPreview);
  type.Method("ToChampionShip", &BattlefieldControl::ToChampionShip);
  type.Method("ToSetting", &BattlefieldControl::ToSetting);
  type.Method("ToWorldMap", &BattlefieldControl::ToWorldMap);
  type.Method("ToRealNameVerified", &BattlefieldControl::ToRealNameVerified);
  type.Method("ToMore", &BattlefieldControl::ToMore);
  type.Method("ToMoreClose", &BattlefieldControl::ToMoreClose);
  type.Method("ToMoreWonderful", &BattlefieldControl::ToMoreWonderful);
  type.Method("OnClickParadropIcon", &BattlefieldControl::OnClickParadropIcon);
  // Also called from UnlockFunction and RefreshUnlock, so a change to it affects more than the
  // button.
  type.Method("ChangeFoldingBar", &BattlefieldControl::ChangeFoldingBar);
}

}  // namespace game
