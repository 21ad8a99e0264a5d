/*
 * Turns boxes into the texts and flags of the shop's rows. BoxOffer settles whether a box is free,
 * whether it is too dear and what its price reads, and box rows add the waiting, the lock and the
 * detail button to that. Goods rows work out their own stock and price, and borrow the look of an
 * AwardListItem. Taps on both kinds end in Buy, which goes by the flag that the last Refresh left,
 * so a row has to be refreshed whenever its box, the clock or the diamonds change.
 */
#include "game/ui/screens/home/shop/store_items.h"

#include "game/config/records.h"
#include "game/core/messenger.h"
#include "game/core/setting.h"
#include "game/core/text/localization.h"
#include "game/core/tool_kit.h"
#include "game/player/player.h"
#include "game/player/services/pve_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/screens/battle/rewards/award_list_item.h"
#include "game/ui/screens/home/shop/store_box_detail.h"

namespace game {
namespace {

using JsonClass::Box;

const Registered<StoreBoxItem, StoreGoodsItem> kTypes;

// A refused tap gets a warning; a row that has no box yet does nothing.
void Buy(const std::shared_ptr<Box>& box, bool isOnOffer) {
  if (!isOnOffer) return UIManager::Instance()->PopWarningView("Tip_StoreItemCantBuy");
  if (box) box->OnClick();
}

// The unlock level itself counts as open: with 5 in the settings, level 4 is locked and level 5 is
// not. A current level must exist.
bool IsTopBoxLocked() {
  const int level = Require(GeneralManager::GetManager<PVEManager>()->CurrentPVE, "the level").Level;
  return level < Setting::Instance()->TopBoxUnlockLevel;
}

/// For a free box that cannot be taken now.
std::string WaitText(const Box& box) {
  // The count is asked first, so a box with none left says so even while its time is still
  // running.
  return box.RemainCount == 0 ? Localization::Get("DoNotHaveTimes") : ToolKit::GetTimeWithTwoMumbers(box.RemainTime());
}

}  // namespace

// IsFree is declared first and is therefore set before the two members that read it. A Time box
// with 30 left, a price of 100 and a player with 60 diamonds is not free, is too dear and reads
// "100"; when the time reaches 0 it turns free and the price no longer matters.
BoxOffer::BoxOffer(const Box& box)
    : IsFree(box.BoxType() == BoxType::Free || (box.BoxType() == BoxType::Time && box.RemainTime() <= 0)),
      IsTooDear(!IsFree && Player::Instance()->Diamond() < box.Price),
      PriceText(IsFree ? Localization::Get("Free") : ToText(box.Price)) {}

void StoreBoxItem::Describe(Type<StoreBoxItem>& type) {
  type.Field("IsLockProperty", &StoreBoxItem::IsLockProperty);
  type.Field("ShowDetailButtonProperty", &StoreBoxItem::ShowDetailButtonProperty);
  type.Field("IsFreeProperty", &StoreBoxItem::IsFreeProperty);
  type.Field("CanNotClickProperty", &StoreBoxItem::CanNotClickProperty);
  type.Field("ImageProperty", &StoreBoxItem::ImageProperty);
  type.Field("TitleProperty", &StoreBoxItem::TitleProperty);
  type.Field("PriceProperty", &StoreBoxItem::PriceProperty);
  type.Field("TipProperty", &StoreBoxItem::TipProperty);
  type.Field("BoxDiamondProperty", &StoreBoxItem::BoxDiamondProperty);
  type.Method("OnClickItem", &StoreBoxItem::OnClickItem);
  type.Method("OnClickDetail", &StoreBoxItem::OnClickDetail);
}

void StoreBoxItem::Refresh(std::shared_ptr<Box> box) {
  // A null box leaves the row as it was.
  if (!box) return;
  BoxData = box;
  TitleProperty = Localization::Get(box->Name);
  ImageProperty = box->Path;
  TipProperty = box->GetTip();
  ShowDetailButtonProperty = !box->DetailStr.empty();
  BoxDiamondProperty = Format(" + {0}", box->DiamondLimit);

  const BoxOffer offer(*box);
  const bool isFreeBox = box->BoxType() == BoxType::Free;
  // Only a Free box waits in this sense. A Time box that is not due can still be bought, so it
  // shows its price.
  const bool mustWait = isFreeBox && (box->RemainCount == 0 || box->RemainTime() > 0);
  IsLockProperty = box->BoxType() == BoxType::Time && IsTopBoxLocked();
  IsFreeProperty = offer.IsFree;
  CanNotClickProperty = offer.IsTooDear || mustWait;
  PriceProperty = mustWait ? WaitText(*box) : offer.PriceText;
  // This is sent at each refresh, not just when the box becomes free. The shop's loop refreshes
  // every second, so listeners must bear repeats.
  if (isFreeBox && !mustWait) Messenger::Broadcast(EGameEvent::E_FreeBox);
}

void StoreBoxItem::OnClickItem() { Buy(BoxData, !CanNotClickProperty); }

void StoreBoxItem::OnClickDetail() {
  UIManager::Instance()->Enter<StoreBoxDetailControl>(std::make_shared<UIStoreBoxDetailShowParameter>(BoxData));
}

void StoreGoodsItem::Describe(Type<StoreGoodsItem>& type) {
  type.Field("HasGotProperty", &StoreGoodsItem::HasGotProperty);
  type.Field("NameProperty", &StoreGoodsItem::NameProperty);
  type.Field("CountsProperty", &StoreGoodsItem::CountsProperty);
  type.Field("IsFreeProperty", &StoreGoodsItem::IsFreeProperty);
  type.Field("ShowButtonProperty", &StoreGoodsItem::ShowButtonProperty);
  type.Field("ImageProperty", &StoreGoodsItem::ImageProperty);
  type.Field("TitleProperty", &StoreGoodsItem::TitleProperty);
  type.Field("PriceProperty", &StoreGoodsItem::PriceProperty);
  type.Field("CountProperty", &StoreGoodsItem::CountProperty);
  type.Field("ChipTypeIndexProperty", &StoreGoodsItem::ChipTypeIndexProperty);
  type.Field("HeroBGProperty", &StoreGoodsItem::HeroBGProperty);
  type.Field("HeroIconProperty", &StoreGoodsItem::HeroIconProperty);
  type.Field("SkillIconProperty", &StoreGoodsItem::SkillIconProperty);
  type.Field("CardBGProperty", &StoreGoodsItem::CardBGProperty);
  type.Field("SkillBgColorProperty", &StoreGoodsItem::SkillBgColorProperty);
  type.Field("HeroTypeIconProperty", &StoreGoodsItem::HeroTypeIconProperty);
  type.Method("OnClickItem", &StoreGoodsItem::OnClickItem);
}

void StoreGoodsItem::Refresh(std::shared_ptr<Box> goods) {
  if (!goods) return;
  // Goods is set before the award is tested, and ShowCard reads it. Without an award the row has
  // the new goods but keeps its former texts and pictures.
  Goods = goods;
  const auto award = goods->GetCurrentItem();
  if (!award) return;
  ShowCard();
  TitleProperty = Localization::Get(award->Name);
  CountProperty = Format(" + {0}", goods->Count);

  const bool isInStock = goods->RemainCount > 0;
  IsFreeProperty = goods->BoxType() == BoxType::Free;
  // The exact price is enough: 50 diamonds buy goods at 50. Free goods need only be in stock.
  ShowButtonProperty = isInStock && (IsFreeProperty || Player::Instance()->Diamond() >= goods->Price);
  HasGotProperty = !isInStock;
  const std::string price = IsFreeProperty ? Localization::Get("Free") : ToText(goods->Price);
  PriceProperty = isInStock ? price : Localization::Get("HaveBought");
}

void StoreGoodsItem::ShowCard() {
  // The card is a temporary that is never shown. Its values are copied out because it is gone when
  // this method returns.
  const AwardListItem card(Goods->AwardSid, Goods->Count);
  ImageProperty = card.IconProperty.GetValue();
  ChipTypeIndexProperty = card.ChipTypeIndexProperty.GetValue();
  HeroIconProperty = card.HeroIconProperty.GetValue();
  HeroBGProperty = card.HeroBGProperty.GetValue();
  HeroTypeIconProperty = card.HeroTypeIconProperty.GetValue();
  SkillBgColorProperty = card.SkillBgColorProperty.GetValue();
  SkillIconProperty = card.SkillIconProperty.GetValue();
  CardBGProperty = card.CardBGProperty.GetValue();
  NameProperty = card.NameProperty.GetValue();
  CountsProperty = "X" + card.RealCountProperty.GetValue();
}

// Goods that are sold out or too dear have this flag down, so a tap on them brings the warning.
void StoreGoodsItem::OnClickItem() { Buy(Goods, ShowButtonProperty); }

}  // namespace game
