/// One box of the shop, with what it may contain.
#pragma once

#include "game/config/records_fwd.h"
#include "game/ui/framework/screen.h"

namespace game {

// Hands a box to StoreBoxDetailControl::Show. The pointer is shared, so the row and the detail
// look at the same box.
struct UIStoreBoxDetailShowParameter : UIBaseShowParameter {
  explicit UIStoreBoxDetailShowParameter(std::shared_ptr<JsonClass::Box> boxData) : BoxData(std::move(boxData)) {}

  std::shared_ptr<JsonClass::Box> BoxData;
};

// One line of the contents, with texts that ShowEntry has already looked up and formatted.
class StoreBoxContentItem : public ViewBind::Context {
 public:
  Property<std::string> NameProperty;
  Property<std::string> ImageProperty;
  // The lowest and the highest amount, such as "10-20".
  Property<std::string> CountProperty;

  static void Describe(Type<StoreBoxContentItem>& type);

  void Refresh(std::string name, std::string image, std::string count);
};

class StoreBoxDetailControl;

class StoreBoxDetailView : public ViewOf<StoreBoxDetailView, StoreBoxDetailControl> {};

class StoreBoxDetailControl : public ControlOf<StoreBoxDetailView> {
 public:
  Property<bool> IsFreeProperty;
  // For an advert box this means none remain; for any other, that the player has too few diamonds.
  Property<bool> CanNotClickProperty;
  Property<std::string> ImageProperty;
  Property<std::string> TitleProperty;
  Property<std::string> PriceProperty;
  Property<std::string> TipProperty;
  /// An advert pays for it.
  Property<bool> NeedsAdvertProperty;
  Collection<StoreBoxContentItem> ContentList;

  using ControlOf::ControlOf;
  static void Describe(Type<StoreBoxDetailControl>& type);

  void Show(ShowParameter parameter) override;
  void Hide() override;
  void AddListener() override;
  void RemoveListener() override;
  void OnClickItem();
  void OnClickClose();

 private:
  void Refresh();
  // One wait of a second, then Refresh, which decides whether another is needed.
  Routine RefreshInASecond();
  void RefreshContents();

  // Null until a Show brings a box. It is kept after Hide.
  std::shared_ptr<JsonClass::Box> m_BoxInfo;
};

}  // namespace game
