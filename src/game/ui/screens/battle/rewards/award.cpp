/*
 * Presents won cards one by one or all at once, then shows the buttons, and settles the payout
 * when the pop-up hides. Show resets the state and calls Refresh, which fills one of two
 * collections; a click starts the reveal, Open steps through the cards by m_Index, and
 * HideSingleItem ends with the whole list. Extra cards earned by an advert take the same path
 * again and are then joined to the first ones. Show sets m_Parameter and Hide clears it, so
 * handlers that a late click or message can reach test it first.
 */
#include "game/ui/screens/battle/rewards/award.h"

#include <algorithm>
#include <tuple>

#include "engine/particles/particle_system.h"
#include "game/battle/scene/award_box_behaviour.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/core/messenger.h"
#include "game/core/setting.h"
#include "game/core/text/localization.h"
#include "game/player/awards/award_manager.h"
#include "game/player/player.h"
#include "game/player/player_buff.h"
#include "game/player/services/mission_manager.h"
#include "game/player/services/pve_manager.h"
#include "game/ui/framework/binding/data_context.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/screens/home/main_screen.h"
#include "game/ui/screens/progression/world_map.h"

namespace game {
namespace {

const Registered<AwardView, AwardControl> kTypes;

enum ListType { kNoList, kOneCard, kGrid };

constexpr float kHurriedSpeed = 1.7f;

// All conditions must hold: the setting is on, the automatic attack boost still has time left, and
// the award names a new chapter. A record with a NewChapterSid of 0 waits for a click.
bool OpensByItself(const UIAwardShowParameter& award) {
  const auto boost = Player::Instance()->GetPlayerByAdvertisingType(AdvertisingType::AutoAttackBuff);
  return Setting::Instance()->AutoBoxOpen && boost && boost->RemainTime > 0 && award.NewChapterSid != 0;
}

}  // namespace

UIAwardShowParameter::UIAwardShowParameter(Cards awardList, bool needShow, game::AwardSource awardSource, int boxIndex)
    : AwardList(std::move(awardList)), NeedShow(needShow), AwardSource(awardSource), BoxIndex(boxIndex) {}

UIAwardShowParameter::UIAwardShowParameter(Cards awardList, Cards extraAwardList, int oldChapterSid, int newChapterSid,
                                           int boxIndex)
    : AwardList(std::move(awardList)),
      ExtraAwardList(std::move(extraAwardList)),
      OldChapterSid(oldChapterSid),
      NewChapterSid(newChapterSid),
      BoxIndex(boxIndex) {}

UIAwardShowParameter::UIAwardShowParameter(Cards awardList, bool needShow)
    : AwardList(std::move(awardList)), NeedShow(needShow) {}

BoxSourceType UIAwardShowParameter::BoxSource() const {
  using enum BoxSourceType;
  // The position is the shop's box index: 0 gives Free, 1 Advanced, 2 None and 3 Extreme. Any
  // index outside that range, such as -1 or 4, also gives None.
  constexpr BoxSourceType kShopBoxes[] = {Free, Advanced, None, Extreme};
  switch (AwardSource) {
    case AwardSource::Shop:
      return BoxIndex >= 0 && BoxIndex < std::ssize(kShopBoxes) ? kShopBoxes[BoxIndex] : None;
    case AwardSource::SignIn:
      return Sign;
    case AwardSource::PVE:
      return PVE;
    case AwardSource::Activity:
      return Activity;
    default:
      return None;
  }
}

void UIAwardShowParameter::GrantCards() const {
  AwardManager::Instance()->GetEachAwardFromList(AwardList, AwardSource);
}

void UIAwardShowParameter::OweCards(OwedGrants& owed) const {
  AwardManager::OweEachAwardFromList(AwardList, AwardSource, owed);
}

AwardControl::AwardControl(AwardView* view) : ControlOf(view) {
  if (!view->SingleItemListTrans) {
    Log::Info("没找列表物体");
    return;
  }
  for (SceneObject* row : view->SingleItemListTrans->Children()) {
    const auto card = std::make_shared<AwardListItem>();
    // The count is read before the card is added, so each row is bound under the index its card is
    // about to get, starting from 0.
    WidItemDataContext::BindExist(row, card, SingleItemList.Count());
    SingleItemList.Add(card);
  }
}

void AwardControl::Describe(Type<AwardControl>& type) {
  type.Base<UIBaseControl>();
  type.Field("OneAwardList", &AwardControl::OneAwardList);
  type.Field("SixAwardList", &AwardControl::SixAwardList);
  type.Field("SingleItemList", &AwardControl::SingleItemList);
  type.Field("ShowFinalProperty", &AwardControl::ShowFinalProperty);
  type.Field("ListTypeProperty", &AwardControl::ListTypeProperty);
  type.Field("ShowSingleItemProperty", &AwardControl::ShowSingleItemProperty);
  type.Field("ShowButtonProperty", &AwardControl::ShowButtonProperty);
  type.Field("ShowBtnGetProperty", &AwardControl::ShowBtnGetProperty);
  type.Field("ShowBtnExtraGetProperty", &AwardControl::ShowBtnExtraGetProperty);
  type.Field("CloseAfterProperty", &AwardControl::CloseAfterProperty);
  type.Field("ExtraCountProperty", &AwardControl::ExtraCountProperty);
  type.Field("HasGotExtraAwardProperty", &AwardControl::HasGotExtraAwardProperty);
  type.Field("ExtraInteractableProperty", &AwardControl::ExtraInteractableProperty);
  type.Field("NeedShowProperty", &AwardControl::NeedShowProperty);
  type.Method("OnClickBegin", &AwardControl::OnClickBegin);
  type.Method("OnClickNext", &AwardControl::OnClickNext);
  type.Method("OnClickGet", &AwardControl::OnClickGet);
  type.Method("OnClickExtraGet", &AwardControl::OnClickExtraGet);
}

void AwardControl::Show(ShowParameter parameter) {
  Messenger::Broadcast(EGameEvent::E_MissionAwardToServer);
  // Must come before Refresh, which puts the watch count into the text and uses it to decide
  // whether the extra button can be pressed.
  Player::Instance()->RefreshExtraAwardCount();
  BattleSceneBehaviour::SetPauseBattle(true);
  UIBaseControl::Show(parameter);

  m_Parameter = ParameterAs<UIAwardShowParameter>(parameter);
  // Without a record there is nothing to grant, but the pop-up must still be able to close.
  if (!m_Parameter) m_Parameter = std::make_shared<UIAwardShowParameter>(Cards(), false);
  HasGotExtraAwardProperty = false;
  m_HaveGotExtraAward = false;
  m_View->PopSingle = false;
  // Cleared before Refresh, because a record that needs no showing runs straight through to
  // HideSingleItem, where a flag left from the last award would start the closing count-down.
  m_AutoGet = false;
  CloseTime = kCloseSeconds;
  AllCardAnimIsEnded = false;
  NeedShowProperty = m_Parameter->NeedShow;
  Refresh(m_Parameter->AwardList);

  m_AutoGet = OpensByItself(*m_Parameter);
  if (m_AutoGet) OnClickBegin();
  // The two differ when the empty record above was substituted, so only a real award is reported
  // as an opened box.
  if (m_Parameter == parameter) {
    MissionManager::Report(MissionTargetType::BoxOpenCount, static_cast<int>(m_Parameter->BoxSource()), 1);
  }
}

void AwardControl::Hide() {
  // Taken out before anything else, so a second Hide, or one set off by the calls below, finds
  // null and does not reach the payout again.
  const auto award = std::exchange(m_Parameter, nullptr);
  if (!award) return UIBaseControl::Hide();
  award->Payout.Grant();
  BattleSceneBehaviour::Instance()->WorldMapShowParameter =
      std::make_shared<UIWorldMapShowParameter>(award->OldChapterSid, award->NewChapterSid);
  if (award->IsBossAward) GeneralManager::GetManager<PVEManager>()->BossAwardState = BossAwardStateEnum::None;
  if (award->AwardSource != AwardSource::Shop && award->AwardSource != AwardSource::Activity) {
    // Follows the payout, so that the save includes what it granted.
    Player::Instance()->SavePlayerData(true);
  }
  // If another screen is current, the battle is left paused for it.
  if (UIManager::Instance()->CurrentUIType == &TypeOf<MainScreenControl>()) BattleSceneBehaviour::SetPauseBattle(false);
  AwardBoxBehaviour::Instance()->Hide();
  UIBaseControl::Hide();
  Messenger::Broadcast(EGameEvent::E_RefreshBottomRedPoint);
}

void AwardControl::Close() {
  if (m_View->HideSingleEffect) m_View->HideSingleEffect->Stop();
  BattleSceneBehaviour::SetPauseBattle(false);  // First, since Back may show the next pop-up, which pauses again.
  UIManager::Instance()->Back();
  BattleSceneBehaviour::Instance()->ShowUnlockView();
}

void AwardControl::AddListener() {
  Messenger::AddListener(EGameEvent::E_CloseStarUpOrUnlockView, this, &AwardControl::OnClosePopView);
  Messenger::AddListener(EGameEvent::E_ShowExtraAward, this, &AwardControl::ShowExtraAward);
}

void AwardControl::RemoveListener() {
  Messenger::RemoveListener(EGameEvent::E_CloseStarUpOrUnlockView, this, &AwardControl::OnClosePopView);
  Messenger::RemoveListener(EGameEvent::E_ShowExtraAward, this, &AwardControl::ShowExtraAward);
}

void AwardControl::Refresh(const Cards& list) {
  ListTypeProperty = kNoList;
  ShowSingleItemProperty = false;
  ShowBtnGetProperty = false;
  SetShowBtnExtraGet(false);
  if (m_Parameter->NeedShow) AwardBoxBehaviour::Instance()->Show(m_Parameter->BoxIndex);
  m_Index = 0;
  RefreshAwardList(list, true);
  ExtraCountProperty =
      Format("{0}/{1}", Player::Instance()->CurrentExtraAwardAdsWatchCount, Setting::Instance()->ExtraAwardLimit);
  // Both flags start as ended; otherwise the first Open would take its call as a wish to skip an
  // animation that is not running.
  CardAnimationEnded = true;
  StarAnimationEnded = true;
  m_View->SetGridScrolling(false);
  // SkipsReveal is true for such a record, so this goes directly to the final list and its
  // buttons.
  if (!m_Parameter->NeedShow) OnClickNext();
}

void AwardControl::RefreshAwardList(Cards list, bool sort) {
  if (sort) {
    // Higher Order comes first, then lower Quality, then lower Sid. Cards with (Order, Quality) of
    // (1, 3), (2, 5) and (1, 2) end up as (2, 5), (1, 2), (1, 3). The list was passed by value, so
    // the record keeps its own order.
    std::ranges::stable_sort(list, {},
                             [](const auto& card) { return std::tuple(-card->Order, card->Quality, card->Sid); });
  }
  m_AwardList = std::move(list);
  const int count = static_cast<int>(m_AwardList.size());
  // Two or more cards use the grid; a single card, or none, uses the other collection.
  m_CurCollection = count > 1 ? &SixAwardList : &OneAwardList;
  // Rows already there are refreshed in place. Going from 3 rows to 5 cards refreshes 3 and adds
  // 2; going from 5 to 3 refreshes 3 and then removes the surplus from the end.
  for (int i = 0; i < count; ++i) {
    if (const auto row = m_CurCollection->GetItem(i)) {
      row->Refresh(*m_AwardList[i]);
    } else {
      m_CurCollection->Add(std::make_shared<AwardListItem>(*m_AwardList[i]));
    }
  }
  while (m_CurCollection->Count() > count) m_CurCollection->Remove(m_CurCollection->Count() - 1);
}

// Any one reason is enough. It reads m_Parameter without a test, so callers must have made sure
// that it is set.
bool AwardControl::SkipsReveal() const {
  return Setting::Instance()->SkipAwardAnimation || !m_Parameter->NeedShow || !SingleItem();
}

void AwardControl::OnClickBegin() {
  if (!m_Parameter) return;
  // Once the extra offer is up, a click only stops the closing count-down, which gives the player
  // time to decide.
  if (ShowBtnExtraGetProperty) return StopCloseCountDown();
  AwardListCount = m_CurCollection->Count();
  if (AwardListCount == 0) Log::Info("商品数量为0,如果是gm,检查在正式环境下对应关卡商城是否解锁");
  if (SkipsReveal()) return HideSingleItem();
  // The first click starts the reveal at speed 1. While PopSingle is set, a further click raises
  // the speed to 1.7 and does not start a second routine.
  m_View->Speed = m_View->PopSingle ? kHurriedSpeed : 1;
  if (!m_View->PopSingle) m_View->StartReveal(m_AutoDelay);
}

void AwardControl::OnClickNext() {
  if (m_Parameter) SkipsReveal() ? HideSingleItem() : Open();
}

void AwardControl::Open() {
  // A call during a card's animation cuts it short. OnCardAnimationEnd sets the flag and calls
  // Open again, which then gets past this line, so the same click brings up the next card.
  if (!CardAnimationEnded) return OnCardAnimationEnd(true);
  StarAnimationEnded = true;
  if (!RefreshSingleItem()) {
    // Index and count are equal once the last card has been shown, and also for an empty list,
    // where both are 0.
    if (m_Index == m_CurCollection->Count()) HideSingleItem();
    return;
  }
  AwardBoxBehaviour& box = *AwardBoxBehaviour::Instance();
  if (box.IsOpened) {
    ShowSingleItemProperty = false;
    box.Jump(m_View->Speed);
  } else {
    box.Open(m_View->Speed);
  }
  const auto card = SingleItem();
  m_View->StartCardAnimation(card->Quality, card->ShowLightProperty);
  card->ShowLightProperty = false;  // It comes on with its tween.
}

bool AwardControl::RefreshSingleItem() {
  if (m_Index >= m_CurCollection->Count()) return false;
  const auto next = m_CurCollection->GetItem(m_Index);
  if (!next) {
    Log::Info("奖励列表未取得索引为{0}的数据", m_Index);
    return false;
  }
  SingleItem()->Refresh(next->Sid, next->CountProperty);
  // From here on m_Index is the number of cards presented, not the position of the one on display.
  // The flags below mark that card's animations as running.
  ++m_Index;
  CardAnimationEnded = false;
  StarAnimationEnded = false;
  return true;
}

void AwardControl::OnCardAnimationEnd(bool skip) {
  // The animation's own end and a skipping click can both arrive here; the second finds the flag
  // set and does nothing, so no card is passed over.
  if (std::exchange(CardAnimationEnded, true)) return;
  // A skipped or maxed card has no star part to wait for and leads straight on to the next.
  // Otherwise the stars stay pending and Open is not called from here.
  StarAnimationEnded = skip || SingleItem()->IsMax;
  if (StarAnimationEnded) Open();
}

void AwardControl::OnClosePopView() {
  CardAnimationEnded = true;
  StarAnimationEnded = true;
}

void AwardControl::HideSingleItem() {
  if (!m_Parameter) return;
  // A reveal that got ahead of its routine would otherwise present the list again and wipe the count-down's text.
  m_View->StopReveal();
  AllCardAnimIsEnded = true;
  CardAnimationEnded = true;
  StarAnimationEnded = true;
  if (m_View->HideSingleEffect) m_View->HideSingleEffect->Play();
  // Must come before the loop below, since joining the lists can change m_CurCollection: one first
  // card and one extra card make two, which moves them to the grid.
  m_HaveGotExtraAward ? ShowAllAward() : ShowList();
  for (const auto& card : m_CurCollection->Items()) card->RefreshFinally();
  AwardBoxBehaviour::Instance()->Hide();
  ShowSingleItemProperty = false;
  ShowButtons();
  CloseAfterProperty = "";
  // The exchange uses the flag up, so a later pass, such as the one after the extra cards, does
  // not start the count-down again.
  if (std::exchange(m_AutoGet, false)) m_View->StartCloseCountDown();
}

void AwardControl::ShowList() {
  m_View->SetGridScrolling(m_CurCollection->Count() > MaxAwardNum);
  ListTypeProperty = m_CurCollection == &SixAwardList ? kGrid : kOneCard;
}

void AwardControl::ShowButtons() {
  const bool hasExtra = !m_Parameter->ExtraAwardList.empty();
  ShowBtnGetProperty = !hasExtra;
  if (!hasExtra) {
    ShowButtonProperty = true;
    Messenger::Broadcast(EGameEvent::E_GetButton);
  }
  SetShowBtnExtraGet(hasExtra);
}

// Being visible and being clickable are separate. The button stays in view after the extra award
// is taken but no longer responds, and the same holds at the limit: with a limit of 3, a watch
// count of 2 still allows a click and 3 does not.
void AwardControl::SetShowBtnExtraGet(bool shown) {
  ShowBtnExtraGetProperty = shown;
  ExtraInteractableProperty = shown && !HasGotExtraAwardProperty &&
                              Player::Instance()->CurrentExtraAwardAdsWatchCount < Setting::Instance()->ExtraAwardLimit;
}

void AwardControl::RefreshCloseAfter() { CloseAfterProperty = Localization::Format("Tip_CloseAfter", CloseTime); }

void AwardControl::StopCloseCountDown() {
  m_View->StopCloseCountDown();
  CloseAfterProperty = "";
}

void AwardControl::OnClickExtraGet() {
  StopCloseCountDown();
  if (HasGotExtraAwardProperty) return;
  m_View->StopReveal();
  // This only asks for the advert; the extra cards are presented when E_ShowExtraAward arrives.
  Player::Instance()->WatchAds(AdvertisingType::ExtraAward);
}

void AwardControl::ShowExtraAward() {
  if (!m_Parameter) return;
  // Set before Refresh and the buttons that follow, because SetShowBtnExtraGet reads it.
  HasGotExtraAwardProperty = true;
  // Refresh replaces m_AwardList with the extra cards, so the first ones are put aside here for
  // ShowAllAward.
  m_AllAwardList = m_AwardList;
  m_HaveGotExtraAward = true;
  AllCardAnimIsEnded = false;
  Refresh(m_Parameter->ExtraAwardList);
  OnClickNext();
}

void AwardControl::ShowAllAward() {
  Cards all = m_AllAwardList;
  all.insert(all.end(), m_AwardList.begin(), m_AwardList.end());
  // Left unsorted, so the first cards stay ahead of the extra ones, each group in the order it
  // already had.
  RefreshAwardList(std::move(all), false);
  m_Index = m_CurCollection->Count();
  ShowList();
  // Without this, another HideSingleItem would join the first cards on once more. That happens
  // when NeedShow is false, since both Refresh and ShowExtraAward then call OnClickNext.
  m_HaveGotExtraAward = false;
}

}  // namespace game
