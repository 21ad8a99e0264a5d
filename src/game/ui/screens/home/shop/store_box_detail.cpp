/*
 * Shows one box in detail: its offer, its picture and the rows of its possible contents. Show
 * takes the box from its parameter and keeps it, and Refresh derives each property from it again,
 * also when E_RefreshStoreView arrives. While a Time box is not yet free, Refresh and
 * RefreshInASecond call each other in turn, so the screen follows the clock until the box becomes
 * free or the screen is hidden.
 */
#include "game/ui/screens/home/shop/store_box_detail.h"

#include "game/config/records.h"
#include "game/core/messenger.h"
#include "game/core/resource_define.h"
#include "game/core/text/localization.h"
#include "game/core/text/text_define.h"
#include "game/core/tool_kit.h"
#include "game/ui/framework/model/refill.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/screens/home/shop/store_items.h"

namespace game {
namespace {

const Registered<StoreBoxDetailView, StoreBoxDetailControl, StoreBoxContentItem> kTypes;

/// The entry is "kind,min,max"; what it lacks is 0.
void ShowEntry(StoreBoxContentItem& row, const std::string& entry) {
  std::vector<int> parts = ToolKit::SplitStringToIntArray(entry);
  // A short entry is padded and a long one cut, so the three reads below stay in range. "2,10,20"
  // becomes kind 2 with the text "10-20", and "2,10" gives "10-0".
  parts.resize(3);
  const auto kind = static_cast<AwardType>(parts[0]);
  row.Refresh(TextDefine::GetBoxContent(kind), ResourceDefine::GetBoxContentIcon(kind),
              Format("{0}-{1}", parts[1], parts[2]));
}

}  // namespace

void StoreBoxContentItem::Describe(Type<StoreBoxContentItem>& type) {
  type.Field("NameProperty", &StoreBoxContentItem::NameProperty);
  type.Field("ImageProperty", &StoreBoxContentItem::ImageProperty);
  type.Field("CountProperty", &StoreBoxContentItem::CountProperty);
}

void StoreBoxContentItem::Refresh(std::string name, std::string image, std::string count) {
  NameProperty = std::move(name);
  ImageProperty = std::move(image);
  CountProperty = std::move(count);
}

void StoreBoxDetailControl::Describe(Type<StoreBoxDetailControl>& type) {
  type.Base<UIBaseControl>();
  type.Field("IsFreeProperty", &StoreBoxDetailControl::IsFreeProperty);
  type.Field("CanNotClickProperty", &StoreBoxDetailControl::CanNotClickProperty);
  type.Field("ImageProperty", &StoreBoxDetailControl::ImageProperty);
  type.Field("TitleProperty", &StoreBoxDetailControl::TitleProperty);
  type.Field("PriceProperty", &StoreBoxDetailControl::PriceProperty);
  type.Field("TipProperty", &StoreBoxDetailControl::TipProperty);
  type.Field("NeedsAdvertProperty", &StoreBoxDetailControl::NeedsAdvertProperty);
  type.Field("ContentList", &StoreBoxDetailControl::ContentList);
  type.Method("OnClickItem", &StoreBoxDetailControl::OnClickItem);
  type.Method("OnClickClose", &StoreBoxDetailControl::OnClickClose);
}

void StoreBoxDetailControl::Show(ShowParameter parameter) {
  UIBaseControl::Show(parameter);
  // Without a record of this type the box of an earlier Show is kept, and nothing is refreshed
  // here.
  if (const auto record = ParameterAs<UIStoreBoxDetailShowParameter>(parameter)) {
    m_BoxInfo = record->BoxData;
    Refresh();
  }
}

void StoreBoxDetailControl::Hide() {
  UIBaseControl::Hide();
  // This ends the one-second chain, which would otherwise start itself again behind a hidden
  // screen.
  m_View->StopAllRoutines();
}

void StoreBoxDetailControl::AddListener() {
  Messenger::AddListener(EGameEvent::E_RefreshStoreView, this, &StoreBoxDetailControl::Refresh);
}

void StoreBoxDetailControl::RemoveListener() {
  Messenger::RemoveListener(EGameEvent::E_RefreshStoreView, this, &StoreBoxDetailControl::Refresh);
}

void StoreBoxDetailControl::Refresh() {
  // There is no box before the first Show that brings one.
  if (!m_BoxInfo) return;
  const JsonClass::Box& box = *m_BoxInfo;
  const BoxOffer offer(box);
  TitleProperty = Localization::Get(box.Name);
  ImageProperty = box.Path;
  TipProperty = box.GetTip();
  NeedsAdvertProperty = box.BoxType() == BoxType::Free;
  IsFreeProperty = offer.IsFree;
  // BoxOffer never calls a free box too dear, so for an advert box the remaining count decides.
  // For the others it is the price: 60 diamonds against a price of 100 block the button.
  CanNotClickProperty = NeedsAdvertProperty ? box.RemainCount == 0 : offer.IsTooDear;
  PriceProperty = offer.PriceText;

  // An event can bring Refresh here while a wait is still pending. Stopping first keeps it to one
  // chain, however many events arrive.
  m_View->StopAllRoutines();
  // Once the box is free, no new wait is started and the chain ends by itself.
  if (box.BoxType() == BoxType::Time && !offer.IsFree) m_View->Start(RefreshInASecond());
  RefreshContents();
}

Routine StoreBoxDetailControl::RefreshInASecond() {
  co_await Seconds(1);
  // Nothing may follow this call: Refresh stops all the view's routines, this one included.
  Refresh();
}

// The caller must have tested m_BoxInfo, as Refresh does.
void StoreBoxDetailControl::RefreshContents() {
  std::vector<std::string> entries = Split(m_BoxInfo->DetailStr, ';');
  // A doubled or trailing ';' leaves empty entries, which would become rows of their own.
  // "1,2,3;;4,5,6;" yields two rows.
  std::erase(entries, "");
  ViewBind::Refill(ContentList, entries, ShowEntry);
}

void StoreBoxDetailControl::OnClickItem() {
  if (m_BoxInfo) m_BoxInfo->OnClick();
}

void StoreBoxDetailControl::OnClickClose() { UIManager::Instance()->Back(); }

}  // namespace game
