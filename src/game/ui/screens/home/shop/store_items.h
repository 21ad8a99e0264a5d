/// The rows of the shop: boxes and goods.
#pragma once

#include "game/config/records_fwd.h"
#include "game/ui/framework/screen.h"

namespace game {

/// What a box's row and its detail agree on.
struct BoxOffer {
  explicit BoxOffer(const JsonClass::Box& box);

  bool IsFree;
  bool IsTooDear;
  /// "Free", or the diamonds.
  std::string PriceText;
};

class StoreBoxItem : public ViewBind::Context {
 public:
  std::shared_ptr<JsonClass::Box> BoxData;
  /// No command tests it: the template's lock must swallow the taps.
  Property<bool> IsLockProperty;
  Property<bool> ShowDetailButtonProperty;
  Property<bool> IsFreeProperty;
  Property<bool> CanNotClickProperty;
  Property<std::string> ImageProperty;
  Property<std::string> TitleProperty;
  Property<std::string> PriceProperty;
  Property<std::string> TipProperty;
  Property<std::string> BoxDiamondProperty;

  static void Describe(Type<StoreBoxItem>& type);

  void Refresh(std::shared_ptr<JsonClass::Box> box);
  void Refresh() { Refresh(BoxData); }
  bool CanBeTakenFree() const { return IsFreeProperty && !CanNotClickProperty && !IsLockProperty; }
  void OnClickItem();
  void OnClickDetail();
};

class StoreGoodsItem : public ViewBind::Context {
 public:
  std::shared_ptr<JsonClass::Box> Goods;
  Property<bool> HasGotProperty;
  Property<std::string> NameProperty;
  Property<std::string> CountsProperty;
  Property<bool> IsFreeProperty;
  /// It can be bought now.
  Property<bool> ShowButtonProperty;
  Property<std::string> ImageProperty;
  Property<std::string> TitleProperty;
  Property<std::string> PriceProperty;
  Property<std::string> CountProperty;
  Property<int> ChipTypeIndexProperty;
  Property<std::string> HeroBGProperty;
  Property<std::string> HeroIconProperty;
  Property<std::string> SkillIconProperty;
  Property<std::string> CardBGProperty;
  Property<std::string> SkillBgColorProperty;
  Property<std::string> HeroTypeIconProperty;

  static void Describe(Type<StoreGoodsItem>& type);

  void Refresh(std::shared_ptr<JsonClass::Box> goods);
  void Refresh() { Refresh(Goods); }
  void OnClickItem();

 private:
  void ShowCard();
};

}  // namespace game
