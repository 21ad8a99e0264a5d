/*
 * Lists the base skins and lets the player pick one. Show rebuilds the list from BaseSkinFactory
 * and selects the skin marked IsShow. A change of selection moves the highlight between rows, and
 * nothing reaches BaseSkinManager until OnClickClose.
 */
#include "game/ui/screens/progression/base/base_skin.h"

#include "game/config/progress/small_records.h"
#include "game/config/sample_factory.h"
#include "game/core/messenger.h"
#include "game/core/text/localization.h"
#include "game/player/services/base_skin_manager.h"
#include "game/ui/framework/ui_manager.h"

namespace game {
namespace {

const Registered<BaseSkinBaseItem, BaseSkinView, BaseSkinControl> kTypes;

}  // namespace

BaseSkinBaseItem::BaseSkinBaseItem(std::shared_ptr<JsonClass::BaseSkin> skin) : LocalSkin(std::move(skin)) {
  // The argument has been moved into LocalSkin and is now null, so the skin must be read through
  // the member.
  SkinIconPathProperty = LocalSkin->IconPath;
  SkinNameProperty = Localization::Get(LocalSkin->Name);
  IsUnlockedProperty = LocalSkin->IsUnlocked;
}

void BaseSkinBaseItem::Describe(Type<BaseSkinBaseItem>& type) {
  type.Field("SkinIconPathProperty", &BaseSkinBaseItem::SkinIconPathProperty);
  type.Field("SkinNameProperty", &BaseSkinBaseItem::SkinNameProperty);
  type.Field("IsUnlockedProperty", &BaseSkinBaseItem::IsUnlockedProperty);
  type.Field("BeSelectedProperty", &BaseSkinBaseItem::BeSelectedProperty);
}

BaseSkinControl::BaseSkinControl(BaseSkinView* view) : ControlOf(view) {
  // Subscribing in the constructor adds the handler once per control, however often Show runs.
  ItemList.OnSelectionChange.Add({this, &BaseSkinControl::OnSelectionChange});
}

void BaseSkinControl::Describe(Type<BaseSkinControl>& type) {
  type.Base<UIBaseControl>();
  type.Field("ItemList", &BaseSkinControl::ItemList);
  type.Method("OnClickClose", &BaseSkinControl::OnClickClose);
}

void BaseSkinControl::Show(ShowParameter parameter) {
  UIBaseControl::Show(parameter);
  ItemList.Clear();  // It may have been closed by something other than its own button.
  for (const auto& skin : SampleFactory::BaseSkinFactory) {
    ItemList.Add(std::make_shared<BaseSkinBaseItem>(skin));
    if (skin->IsShow) {
      // The row has just been added, so its index is the count less one. If several skins had
      // IsShow set, the last would stay selected.
      ItemList.SelectItem(ItemList.Count() - 1);
      m_InitSid = ItemList.Count();
    }
  }
}

void BaseSkinControl::OnSelectionChange() {
  // The old row must lose its highlight before the pointer is replaced. Either row may be null, at
  // the first selection or when nothing is selected.
  if (LastSelectedListItem) LastSelectedListItem->BeSelectedProperty = false;
  LastSelectedListItem = ItemList.SelectedItem();
  if (LastSelectedListItem) LastSelectedListItem->BeSelectedProperty = true;
}

void BaseSkinControl::OnClickClose() {
  // The choice is taken before the list is cleared, and the local pointer is what the code below
  // relies on.
  const auto chosen = ItemList.SelectedItem();
  if (chosen && chosen->LocalSkin->Sid != m_InitSid) BaseSkinManager::Instance()->ShowSkin(chosen->LocalSkin->Sid);
  ItemList.Clear();
  UIManager::Instance()->Back();
  // Sent on each close through this button, even if the skin did not change.
  Messenger::Broadcast(EGameEvent::E_RefreshPlayerBase);
}

}  // namespace game
