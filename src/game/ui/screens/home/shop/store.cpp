/*
 * Fills the shop tab from StoreManager and keeps it current. StoreControl::Refresh copies the
 * diamonds, lets the manager refresh its stock, refills the two collections from the manager's
 * maps and measures the time left; Show and both messenger events lead to it. Two routines of the
 * view then tick once a second: one renews the box rows and the badge, the other writes the
 * count-down text. The seconds left are kept in the control, and it is the view's call to
 * CountDownSecends that takes them down.
 */
#include "game/ui/screens/home/shop/store.h"

#include <algorithm>
#include <ranges>

#include "game/app/online/http_client.h"
#include "game/config/records.h"
#include "game/core/messenger.h"
#include "game/core/text/localization.h"
#include "game/core/tool_kit.h"
#include "game/player/player.h"
#include "game/player/services/store_manager.h"
#include "game/ui/framework/binding/data_context.h"
#include "game/ui/framework/model/refill.h"
#include "game/ui/framework/tween/ui_play_tween.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/screens/home/shop/box_refresh.h"
#include "game/ui/screens/view_motions.h"

namespace game {
namespace {

const Registered<StoreView, StoreControl> kTypes;

/// The goods row whose refresh hours the count-down follows.
constexpr int kCountDownRow = 1;

StoreManager& Shop() { return *GeneralManager::GetManager<StoreManager>(); }

// A std::map is walked by ascending key, so the rows stand in key order. kCountDownRow and the
// pairing with the placed objects in InitBoxList both depend on that order.
template <class Row>
void ShowOffers(Collection<Row>& rows, const std::map<int, StoreManager::BoxPtr>& offers) {
  ViewBind::Refill(rows, std::views::values(offers), [](Row& row, const auto& box) { row.Refresh(box); });
}

}  // namespace

void StoreView::Describe(Type<StoreView>& type) {
  type.Base<UIBaseView>();
  type.Field("ItemObjList", &StoreView::ItemObjList);
}

void StoreView::OnCreated() {
  UIShowPlayTween = RestTab(*this);
  UIBaseView::OnCreated();
}

// Each pass works out the rows' waiting times anew, then gives the badge the number of boxes that
// can be taken free.
Routine StoreView::RefreshBox() {
  for (;;) {
    int freeBoxes = 0;
    for (const auto& row : ViewModel()->BoxList.Items()) {
      // A Diamond box is never free and does not depend on the clock; a change in what the player
      // can afford arrives through E_PlayerDiamondChange instead.
      if (!row->BoxData || row->BoxData->BoxType() == BoxType::Diamond) continue;
      // This has to precede CanBeTakenFree, which only reads the properties that Refresh writes.
      row->Refresh();
      if (row->CanBeTakenFree()) ++freeBoxes;
    }
    Shop().RefreshRedPoint(freeBoxes);
    co_await Seconds(1);
  }
}

void StoreView::RestartCountDown() {
  // Without the stop, two loops would each take a second off the same counter and the clock would
  // run twice as fast.
  m_CountDown.Stop();
  m_CountDown = Start(RefreshCountDown());
}

Routine StoreView::RefreshCountDown() {
  for (;;) {
    // The call itself takes a second off, so it belongs here once per pass. With no goods row to
    // measure by, the counter can fall to -1, which is shown as 0.
    const int seconds = std::max(0, ViewModel()->CountDownSecends());
    ViewModel()->GoodsCountDownProperty = Localization::Format("Tip_GoodsRefreshTime", ToolKit::GetTime(seconds));
    co_await Seconds(1);
  }
}

void StoreControl::Describe(Type<StoreControl>& type) {
  type.Base<UIBaseControl>();
  type.Field("BoxList", &StoreControl::BoxList);
  type.Field("GoodsList", &StoreControl::GoodsList);
  type.Field("DiamondProperty", &StoreControl::DiamondProperty);
  type.Field("GoodsCountDownProperty", &StoreControl::GoodsCountDownProperty);
  type.Method("ToRefreshGoods", &StoreControl::ToRefreshGoods);
  type.Method("OnClickClose", &StoreControl::OnClickClose);
}

void StoreControl::Show(ShowParameter parameter) {
  Shop().SendDiamondRecord();
  Shop().SendRequireServerData();
  UIBaseControl::Show(parameter);
  Refresh();
  m_View->UIShowPlayTween->Play(true);
  // An unreachable network does not stop the tab from being filled; the warning comes after it.
  if (!HttpClient::CheckNetworkReachability()) UIManager::Instance()->PopWarningView("NetworkError");
}

// No routine is stopped here, so the badge and the count-down go on while the tab is hidden.
void StoreControl::Hide() {
  UIBaseControl::Hide();
  m_View->UIShowPlayTween->Play(false);
}

void StoreControl::AddListener() {
  Messenger::AddListener(EGameEvent::E_RefreshStoreView, this, &StoreControl::Refresh);
  Messenger::AddListener(EGameEvent::E_PlayerDiamondChange, this, &StoreControl::Refresh);
}

void StoreControl::RemoveListener() {
  Messenger::RemoveListener(EGameEvent::E_RefreshStoreView, this, &StoreControl::Refresh);
  Messenger::RemoveListener(EGameEvent::E_PlayerDiamondChange, this, &StoreControl::Refresh);
}

void StoreControl::Refresh() {
  DiamondProperty = Player::Instance()->Diamond();
  Shop().RefreshStore();
  RefreshBox();
  RefreshGoods();
  // This comes after RefreshGoods because it reads a goods row. Without that row the count-down is
  // left as it was.
  if (MeasureCountDown()) m_View->RestartCountDown();
}

void StoreControl::RefreshBox() {
  ShowOffers(BoxList, Shop().BoxInfoDic);
  InitBoxList();
}

void StoreControl::InitBoxList() {
  // The exchange returns the former flag, so later refreshes neither bind again nor start a second
  // box loop.
  if (std::exchange(m_Initialized, true)) return;
  // The shorter of the two lists sets the end: 3 boxes and 4 placed objects bind 0 to 2.
  for (int i = 0; i < BoxList.Count() && i < std::ssize(m_View->ItemObjList); ++i) {
    WidItemDataContext::BindExist(m_View->ItemObjList[i], BoxList.GetItem(i), i);
  }
  m_View->StartBoxLoop();
}

void StoreControl::RefreshGoods() { ShowOffers(GoodsList, Shop().RandomBoxInfoDic); }

bool StoreControl::MeasureCountDown() {
  const auto row = GoodsList.GetItem(kCountDownRow);
  if (!row) return false;
  // Without refresh hours the next moment is 1970, further back than an int of seconds will always reach.
  const std::int64_t milliseconds = ToolKit::GetDateTimeWithKind(row->Goods->GetNextRefreshTime()) - DateTime::Now();
  // The clamp is done in 64 bits, before the narrowing. Part of a second is dropped: 61999
  // milliseconds give 61.
  m_CountDownSecends = static_cast<int>(std::max<std::int64_t>(0, milliseconds / DateTime::kMillisecondsPerSecond));
  return true;
}

int StoreControl::CountDownSecends() {
  // From 2, the first call returns 1; the second reaches 0, restocks, and returns the newly
  // measured time.
  if (--m_CountDownSecends <= 0) RefreshCountDownSecends();
  return m_CountDownSecends;
}

void StoreControl::RefreshCountDownSecends() {
  MeasureCountDown();
  Shop().RefreshStore();
  RefreshGoods();
}

void StoreControl::ToRefreshGoods() { UIManager::Instance()->Enter<BoxRefreshControl>(); }

void StoreControl::OnClickClose() { UIManager::Instance()->Back(); }

}  // namespace game
