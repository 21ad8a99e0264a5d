/// Says that the advanced chips fall short of an advancement, and offers the way to the shop.
#pragma once

#include "game/ui/framework/screen.h"

namespace game {

class ChipNotEnoughControl;

class ChipNotEnoughView : public ViewOf<ChipNotEnoughView, ChipNotEnoughControl> {};

class ChipNotEnoughControl : public ControlOf<ChipNotEnoughView> {
 public:
  Property<bool> CanRefreshProperty;
  Property<std::string> RefreshTipProperty;

  using ControlOf::ControlOf;
  static void Describe(Type<ChipNotEnoughControl>& type);

  /// Goes to the shop.
  void OnClickRefresh();
  void OnClickClose();
};

}  // namespace game
