/// The choice of the base's skin. Closing it is what applies the choice.
#pragma once

#include "game/config/records_fwd.h"
#include "game/ui/framework/screen.h"

namespace game {

class BaseSkinBaseItem : public ViewBind::Context {
 public:
  std::shared_ptr<JsonClass::BaseSkin> LocalSkin;
  Property<std::string> SkinIconPathProperty;
  Property<std::string> SkinNameProperty;
  Property<bool> IsUnlockedProperty;
  Property<bool> BeSelectedProperty;

  explicit BaseSkinBaseItem(std::shared_ptr<JsonClass::BaseSkin> skin);
  static void Describe(Type<BaseSkinBaseItem>& type);
};

class BaseSkinControl;

class BaseSkinView : public ViewOf<BaseSkinView, BaseSkinControl> {};

class BaseSkinControl : public ControlOf<BaseSkinView> {
 public:
  std::shared_ptr<BaseSkinBaseItem> LastSelectedListItem;
  Collection<BaseSkinBaseItem> ItemList;

  explicit BaseSkinControl(BaseSkinView* view);
  static void Describe(Type<BaseSkinControl>& type);

  void Show(ShowParameter parameter) override;
  void OnClickClose();

 private:
  void OnSelectionChange();

  /// The place, from 1, of the skin that was worn at the start. Skins are numbered in table order.
  int m_InitSid = 0;
};

}  // namespace game
