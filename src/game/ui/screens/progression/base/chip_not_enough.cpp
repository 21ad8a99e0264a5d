/*
 * Backs a popup with two ways out: closing just goes back, while the refresh click first
 * broadcasts a request to enter the shop and then leaves by the same path.
 */
#include "game/ui/screens/progression/base/chip_not_enough.h"

#include "game/core/messenger.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/view_manager.h"

namespace game {
namespace {

const Registered<ChipNotEnoughView, ChipNotEnoughControl> kTypes;

}  // namespace

void ChipNotEnoughControl::Describe(Type<ChipNotEnoughControl>& type) {
  type.Base<UIBaseControl>();
  type.Field("CanRefreshProperty", &ChipNotEnoughControl::CanRefreshProperty);
  type.Field("RefreshTipProperty", &ChipNotEnoughControl::RefreshTipProperty);
  type.Method("OnClickRefresh", &ChipNotEnoughControl::OnClickRefresh);
  type.Method("OnClickClose", &ChipNotEnoughControl::OnClickClose);
}

void ChipNotEnoughControl::OnClickRefresh() {
  Messenger::Broadcast(EGameEvent::E_EnterView, BottomButtonType::Shop);
  // Without this the popup would stay open after the shop has been asked for.
  OnClickClose();
}

void ChipNotEnoughControl::OnClickClose() { UIManager::Instance()->Back(); }

}  // namespace game
