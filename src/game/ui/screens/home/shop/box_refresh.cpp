/*
 * Offers the player a refresh of the shop's goods in return for an advert, up to a daily limit.
 * The remaining count is worked out when the prompt is shown and again whenever the goods are
 * refreshed. Accepting starts the advert and closes the prompt.
 */
#include "game/ui/screens/home/shop/box_refresh.h"

#include "game/app/online/http_client.h"
#include "game/core/messenger.h"
#include "game/core/setting.h"
#include "game/core/text/localization.h"
#include "game/core/tool_kit.h"
#include "game/player/player.h"
#include "game/ui/framework/ui_manager.h"

namespace game {
namespace {

const Registered<BoxRefreshView, BoxRefreshControl> kTypes;

}  // namespace

void BoxRefreshControl::Describe(Type<BoxRefreshControl>& type) {
  type.Base<UIBaseControl>();
  type.Field("CanRefreshProperty", &BoxRefreshControl::CanRefreshProperty);
  type.Field("RefreshTipProperty", &BoxRefreshControl::RefreshTipProperty);
  type.Method("OnClickRefresh", &BoxRefreshControl::OnClickRefresh);
  type.Method("OnClickClose", &BoxRefreshControl::OnClickClose);
}

void BoxRefreshControl::Show(ShowParameter parameter) {
  UIBaseControl::Show(parameter);
  Refresh();
}

void BoxRefreshControl::AddListener() {
  Messenger::AddListener(EGameEvent::E_RefreshGoods, this, &BoxRefreshControl::Refresh);
}

void BoxRefreshControl::RemoveListener() {
  Messenger::RemoveListener(EGameEvent::E_RefreshGoods, this, &BoxRefreshControl::Refresh);
}

void BoxRefreshControl::Refresh() {
  // The day's rollover has to come before the count is read, or the prompt would show yesterday's
  // use.
  if (ToolKit::CheckIsOtherDay()) ToolKit::OtherDayRefresh();
  const int limit = Setting::Instance()->SpecialOfferRefreshLimit;
  const int used = Player::Instance()->GoodsRefreshCount;
  // With a limit of 5 and 2 used, the text gets 3 and 5, and the button stays enabled. At 5 used
  // it gets 0 and the button is disabled.
  RefreshTipProperty = Localization::Format("Tip_BoxRefreshRemain", limit - used, limit);
  CanRefreshProperty = used < limit;
}

void BoxRefreshControl::OnClickRefresh() {
  // The advert would use up one of the day's refreshes, and only the server's reply brings the goods.
  if (!HttpClient::CheckNetworkReachability()) return UIManager::Instance()->PopWarningView("NetworkError");
  Player::Instance()->WatchAds(AdvertisingType::RefreshGoods);
  // The prompt goes without waiting for the advert's outcome.
  OnClickClose();
}

void BoxRefreshControl::OnClickClose() { UIManager::Instance()->Back(); }

}  // namespace game
