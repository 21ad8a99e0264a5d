/*
 * Keeps the battle tab's display in step with the player and the battle, and moves the game on
 * after each result. Events arrive through one table of listeners, and their handlers copy fresh
 * values into bound properties. Show and Hide change the battle's speed and start and stop the
 * view's refreshing. After a battle, BattleEnd leads to one of the two finish handlers, by way of
 * a banner if the tab is visible. A defeat may first open a screen, and m_IsOfferingBoost
 * remembers that the next level is still owed.
 */
#include "game/ui/screens/battle/battlefield.h"

#include "engine/ui/layout/layout.h"
#include "game/app/online/server_exchange_manager.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/units/ai_behaviour.h"
#include "game/config/records.h"
#include "game/core/assets/resources_loader.h"
#include "game/core/messenger.h"
#include "game/core/setting.h"
#include "game/core/text/localization.h"
#include "game/core/time_event_manager.h"
#include "game/core/tool_kit.h"
#include "game/player/player.h"
#include "game/player/services/pve_manager.h"
#include "game/player/services/store_manager.h"
#include "game/tutorial/guide_behaviour.h"
#include "game/ui/framework/tween/ui_play_tween.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/screens/battle/ad_item.h"
#include "game/ui/screens/battle/defeat.h"
#include "game/ui/screens/battle/level_up_tip.h"
#include "game/ui/screens/home/main_screen.h"
#include "game/ui/screens/home/pve_list_item.h"

namespace game {
namespace {

// Both parts are optional and independent: without a place there is no sparkle, but the text still
// plays, and the reverse.
void ShowGain(const std::string& effectName, SceneObject* place, UIPlayTween* textTween) {
  if (const auto effect = place ? ResourcesLoader::RentEffect(effectName, place) : nullptr) {
    effect->SetLocalScale(kOne);
    if (const auto tween = effect->GetComponent<UIPlayTween>()) tween->Play(true);
  }
  if (textTween) textTween->Play(true);
}

/// The day's second defeat, and every third from there. Not during a pop-up, which the offer might open beneath.
bool OffersAttackBoost(int defeatCount) {
  if (UIManager::Instance()->CurrentUIType != &TypeOf<MainScreenControl>()) return false;
  // Counts 2, 5 and 8 qualify. A boost that is already running, or a locked one, rules the offer
  // out.
  return defeatCount % 3 == 2 && GuideBehaviour::CheckFunctionUnlocked(FunctionEnum::AdAtk) &&
         !Player::Instance()->PlayerBuffDic.Contains(AdvertisingType::AddAtkBuff);
}

}  // namespace

BattlefieldControl::BattlefieldControl(BattlefieldView* view)
    : ControlOf(view),
      AtkAdItem(std::make_shared<AdItem>(view, AdvertisingType::AddAtkBuff)),
      CoinAdItem(std::make_shared<AdItem>(view, AdvertisingType::AddCoinIncomeBuff)),
      AutoAdItem(std::make_shared<AdItem>(view, AdvertisingType::AutoAttackBuff)) {
  SkillList.OnSelectionChange.Add(this, &BattlefieldControl::OnSkillListSelectionChange);
  // Subscribed here and not in ForEachListener's table, so RemoveListener leaves it in place.
  Messenger::AddListener(EGameEvent::E_RefreshBossLevelTip, this, &BattlefieldControl::ShowBossLevelTip);
  // The slots are made once and then only refilled; RefreshPVELevel relies on there being
  // PVEShowLevelCount of them.
  for (int i = 0; i < PVEShowLevelCount; ++i) PVELevelList.Add(std::make_shared<PVEListItem>());
}

void BattlefieldControl::Show(ShowParameter) {
  RefreshRealNameValidInfo();
  // The first showing has no Hide before it, so there is no speed change to undo and the else
  // branch must be skipped.
  if (std::exchange(m_IsFirst, false)) {
    UIManager::Instance()->ClearUIHistory();
    ShowMaskProperty = true;
    // A new player gets the bar when the opening story closes, and the story goes with the tutorial.
    if (Player::Instance()->FirstEnter && !Setting::Instance()->GuideEnabled) SetFoldingBarActive();
  } else {
    // Passes the reciprocal of what Hide passed: with a setting of 2, Hide gives 2 and this gives
    // 0.5. The setting must therefore not be 0.
    BattleSceneBehaviour::SetScale(1 / Setting::Instance()->BattleViewTimeScale);
  }
  RefreshSkillList();
  RefreshPlayerResourceInfo();
  RefreshPVELevel();
  RefreshAtk();
  m_View->StartRefreshSkillList();
  m_View->UIShowPlayTween->Play(true);
  UIManager::Instance()->InBattleFieldView = true;
  RefreshUnlock();
  ServerExchangeManager::Instance()->RefreshMailRedPoint();
  UIBaseControl::Show(nullptr);
  UnlockAtkProperty = GuideBehaviour::CheckFunctionUnlocked(FunctionEnum::AdAuto);
  // Brings the chip counter up to date through its listener, since RefreshPlayerResourceInfo
  // leaves chips out.
  Messenger::Broadcast(EGameEvent::E_PlayerAdChipChange);
  ViewManager::Instance()->FightPowerChange();
}

void BattlefieldControl::Hide() {
  BattleSceneBehaviour::SetScale(Setting::Instance()->BattleViewTimeScale);
  UIBaseControl::Hide();
  m_View->StopRefreshSkillList();
  m_View->UIShowPlayTween->Play(false);
  UIManager::Instance()->InBattleFieldView = false;
}

void BattlefieldControl::RefreshControl() {
  BattleSceneBehaviour::Instance()->PlayeBornAnimation();
  BattleSceneBehaviour::SetPauseBattle(false);
  RefreshSkillRedPoint();
  BattleSceneBehaviour::Instance()->ShowAward();
  GeneralManager::GetManager<StoreManager>()->SendDiamondRecord();
  UIBaseControl::RefreshControl();
}

// The single list of events and handlers, walked by both AddListener and RemoveListener, so that
// an entry added here is also removed. The handlers differ in their parameters, which is why the
// visitor takes them as auto; each must accept what its event is broadcast with.
template <class Visit>
void BattlefieldControl::ForEachListener(Visit visit) {
  using enum EGameEvent;
  visit(E_PlayerSkillRefresh, &BattlefieldControl::RefreshSkillList);
  visit(E_PlayBossTween, &BattlefieldControl::PlayBossTween);
  visit(E_BattleEnd, &BattlefieldControl::BattleEnd);
  visit(E_BattleStart, &BattlefieldControl::BattleStart);
  visit(E_UIShow, &BattlefieldControl::ReplayAfterOffer);
  visit(E_PlayerCoinChange, &BattlefieldControl::PlayerCoinChange);
  visit(E_PlayerCoinAddSpeedChange, &BattlefieldControl::PlayerCoinAddSpeedChange);
  visit(E_PlayerDiamondChange, &BattlefieldControl::PlayerDiamondChange);
  visit(E_PlayerAdChipChange, &BattlefieldControl::PlayerAdChipChange);
  visit(E_RefreshTurretData, &BattlefieldControl::RefreshFunction);
  visit(E_ExitOfflineRewardView, &BattlefieldControl::ExitOfflineRewardView);
  visit(E_EnterOfflineRewardView, &BattlefieldControl::EnterOfflineRewardView);
  visit(E_PlayerCoinChangeAdd, &BattlefieldControl::PlayerCoinChangeAdd);
  visit(E_PlayerExpChangeAdd, &BattlefieldControl::PlayerExpChangeAdd);
  visit(E_RefreshBottomRedPoint, &BattlefieldControl::RefreshBottomRedPoint);
  visit(E_FunctionUnlock, &BattlefieldControl::UnlockFunction);
  visit(E_MailRedPoint, &BattlefieldControl::RefreshMailRedPoint);
  visit(E_RefreshRealNameValidInfo, &BattlefieldControl::RefreshRealNameValidInfo);
  visit(E_ParadropAction, &BattlefieldControl::ShowParaIcon);
  visit(E_MissionRedPoint, &BattlefieldControl::RefreshMissionRedPoint);
  visit(E_MissionRefresh, &BattlefieldControl::RefreshMainTask);
  visit(E_GotOffLineAward, &BattlefieldControl::SetFoldingBarActive);
}

void BattlefieldControl::AddListener() {
  ForEachListener([this](EGameEvent event, auto handler) { Messenger::AddListener(event, this, handler); });
}

void BattlefieldControl::RemoveListener() {
  ForEachListener([this](EGameEvent event, auto handler) { Messenger::RemoveListener(event, this, handler); });
}

void BattlefieldControl::RefreshPlayerResourceInfo() {
  PlayerCoinChange();
  PlayerCoinAddSpeedChange();
  PlayerDiamondChange();
}

void BattlefieldControl::PlayerCoinChange() {
  // While the offline reward is showing, a coin change is dropped here, and the counter catches up
  // at the next call after the flag is cleared.
  if (!InOfflineReward) PlayerCoinProperty = ToolKit::ConvertToK(Player::Instance()->Coin());
}

void BattlefieldControl::PlayerCoinAddSpeedChange() {
  const std::string speed = ToolKit::ConvertToK(Player::Instance()->CoinAddSpeed());
  PlayerCoinAddSpeedProperty = Format("+{0}/{1}", speed, Localization::Get("s"));
  RefreshMainTaskAward();
}

void BattlefieldControl::PlayerDiamondChange() {
  PlayerDiamondProperty = std::to_string(Player::Instance()->Diamond());
}

void BattlefieldControl::PlayerAdChipChange() { PlayerAdchipProperty = Player::Instance()->AdvancedChip(); }

void BattlefieldControl::PlayerCoinChangeAdd(ZVInt gain) {
  // Stored even when the tab is hidden; only the animation is left out then.
  CoinAddProperty = ToolKit::ConvertToK(gain);
  if (IsShow()) ShowGain("CoinAddAnim", m_View->CoinTrans, m_View->CoinAddTextTween);
}

void BattlefieldControl::PlayerExpChangeAdd(ZVInt gain) {
  ExpAddProperty = ToolKit::ConvertToK(gain);
  if (IsShow()) ShowGain("ExpAddAnim", m_View->ExpTrans, m_View->ExpAddTextTween);
}

void BattlefieldControl::RefreshAtk() {
  TurretAtkProperty = ToolKit::ConvertToK(ToolKit::GetTurretFightPower());
  HeroAtkProperty = ToolKit::ConvertToK(ToolKit::GetHeroFightPower());
  TotalAtkProperty = ToolKit::ConvertToK(ToolKit::GetTotalFightPower());
  // Announces the challenge only while its button is on offer and after ShowBossLevelTip has set
  // the flag.
  if (ShowOpenBossButtonProperty && m_FirstShowChallengeBoss) Messenger::Broadcast(EGameEvent::E_BossCanchallenge);
}

ZVInt BattlefieldControl::TotalTurretAtk() {
  ZVInt total;
  for (const auto& [position, turret] : Player::Instance()->CurretPlayerBase->TurretDic) {
    // Locked turrets add nothing. Entries here must not be null, whereas TotalHeroAtk skips
    // missing heroes.
    if (turret->IsUnlocked()) total += turret->AtkWithLevel;
  }
  return total;
}

ZVInt BattlefieldControl::TotalHeroAtk() {
  ZVInt total;
  for (const auto& [type, hero] : BattleSceneBehaviour::Heros) {
    if (hero) total += hero->Fightable->AtkWithLevel;
  }
  return total;
}

void BattlefieldControl::RefreshPlayerBuff() {
  for (const auto& boost : {AtkAdItem, CoinAdItem, AutoAdItem}) boost->Refresh();
}

void BattlefieldControl::RefreshPVELevel() {
  const JsonClass::PVE& current = Require(BattleSceneBehaviour::Instance()->CurPVEData, "the level being fought");
  // Puts the current level in the middle of the five, except at the start: level 10 shows 8 to 12,
  // while level 2 shows 1 to 5.
  const int first = std::max(1, current.Level - PVEShowLevelCount / 2);
  // Position of the current level along the bar, from 0 to 1: level 10 gives 2 / 4 = 0.5 and level
  // 2 gives 1 / 4 = 0.25. Without the cast, whole-number division would give 0 for both.
  CurretPveProgressProperty = static_cast<float>(current.Level - first) / (PVEShowLevelCount - 1);
  for (int i = 0; i < PVEShowLevelCount; ++i) {
    const auto level = SampleFactory::PVESampleFactory.Get(first + i);
    if (!level) return;
    PVELevelList.GetItem(i)->Refresh(*level, current.Level);
  }
  IsBossLevelProperty = current.IsBossLevel;
  CurrentPveLevelProperty = Format("{0}{1}", Localization::Get("Checkpoint"), current.Level);
  Layout::RebuildNow(m_View->PVEList);
}

void BattlefieldControl::ShowBossLevelTip(bool show) {
  m_FirstShowChallengeBoss = true;
  ShowOpenBossButtonProperty = show;
}

void BattlefieldControl::OpenBossLevel() {
  // A tap during a pause is ignored, and the button stays for another try.
  if (BattleSceneBehaviour::PauseBattle()) return;
  ShowOpenBossButtonProperty = false;
  BattleSceneBehaviour::Instance()->ChallengeBossLevel();
}

void BattlefieldControl::PlayBossTween() {
  m_View->BossBornTween->Owner()->SetActive(true);
  m_View->BossBornTween->Play(true);
}

void BattlefieldControl::BattleStart() {
  // Once a battle is running no level is owed, so an offer that closes later must not send
  // E_EnterLevel again.
  m_IsOfferingBoost = false;
  m_View->CheckPointPlayTween->Owner()->SetActive(true);
  // Lifts the mask that the first Show put up.
  ShowMaskProperty = false;
  RefreshPVELevel();
  RefreshFunction();
}

void BattlefieldControl::BattleEnd(bool victor) {
  UIPlayTween* banner = victor ? m_View->VictorTween : m_View->DefeatTween;
  if (!banner) return;
  banner->Owner()->SetActive(true);
  // Behind another tab the banner is not played, so its finish handler is called directly;
  // otherwise the next level would wait for an animation that never ends.
  if (MainScreenControl::IsBattleTabShown()) {
    banner->Play(true);
  } else if (victor) {
    OnVictorTweenFinished();
  } else {
    OnDefeatTweenFinished();
  }
}

void BattlefieldControl::OnVictorTweenFinished() {
  BattleSceneBehaviour::Instance()->ShowAward();
  m_View->VictorTween->Owner()->SetActive(false);
}

void BattlefieldControl::OnDefeatTweenFinished() {
  // Comes before the count is raised, so that the first defeat of a new day is counted after the
  // daily refresh.
  if (ToolKit::CheckIsOtherDay()) ToolKit::OtherDayRefresh();
  const int defeatCount = ++GeneralManager::GetManager<PVEManager>()->DefeatCount;
  m_View->DefeatTween->Owner()->SetActive(false);
  // The first defeat opens the defeat screen. Later ones either offer the boost or go straight on:
  // the second goes on at once if the attack boost is already running.
  if (defeatCount == 1) {
    UIManager::Instance()->Enter<DefeatControl>();
  } else if (OffersAttackBoost(defeatCount)) {
    // This branch does not send E_EnterLevel itself; the flag lets ReplayAfterOffer do so once the
    // offer has closed.
    m_IsOfferingBoost = true;
    // OffersAttackBoost has already checked the unlock, so this opens the advert screen and not
    // the warning.
    AtkAdItem->OnClickItem();
  } else {
    Messenger::Broadcast(EGameEvent::E_EnterLevel, false);
  }
}

/// An offer that closes over another tab refreshes that tab instead of this one.
void BattlefieldControl::ReplayAfterOffer(const TypeInfo* shown) {
  // Acts only when the main screen returns with another tab in front. If this tab is showing,
  // RefreshControl takes care of going on.
  if (!m_IsOfferingBoost || IsShow() || shown != &TypeOf<MainScreenControl>()) return;
  // Cleared before the broadcast, so that one offer leads to one E_EnterLevel even if handling it
  // shows a screen.
  m_IsOfferingBoost = false;
  Messenger::Broadcast(EGameEvent::E_EnterLevel, false);
}

void BattlefieldControl::QuickLevelUp() {
  const auto target = m_QucikLevelUpFightable;
  if (!target) return;
  if (Player::Instance()->CheckResource(target->UpCoinWithLevel, AwardType::Coin, false)) {
    constexpr int kLevelsPerBar = 10;
    m_View->Play();
    // The upgrade itself is delayed, so target still has its old level here and the new one is
    // Level + 1.
    LevelProperty = Format("{0}{1}", Localization::Get("ShortLevel"), target->Level + 1);
    // The bar fills once in ten levels: going from 17 to 18 gives (7 + 1) / 10 = 0.8, from 19 to
    // 20 a full 1.0, and from 20 to 21 it starts over at 0.1.
    m_View->StartSliderAnimation(static_cast<float>(target->Level % kLevelsPerBar + 1) / kLevelsPerBar);

    const std::string& life = LifeAddValueProperty;
    // Without a life gain the tip speaks of attack alone.
    std::string text = life.empty() ? "" : Localization::Get("LifeWithColon") + life + " ";
    text += Localization::Get("AtkWithColon") + AtkAddValueProperty.GetValue();
    const auto tip = std::make_shared<UILevelUpTipShowParameter>(m_View->TipParent, text, true, m_View->TipLifeTime);
    TimeEventManager::DelayAction(m_View->TipTime, [tip] { UIManager::Instance()->PopLevelUpTipView(tip); });
  }
  // The callback holds a shared pointer, which keeps the target alive until the delay is over.
  TimeEventManager::DelayAction(m_View->DisappearTime,
                                [target] { Player::Instance()->UpgradeFightable(*target, 1, true); });
}

}  // namespace game
