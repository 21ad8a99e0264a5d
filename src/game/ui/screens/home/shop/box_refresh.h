/// The offer of new goods for an advert.
#pragma once

#include "game/ui/framework/screen.h"

namespace game {

class BoxRefreshControl;

class BoxRefreshView : public ViewOf<BoxRefreshView, BoxRefreshControl> {};

class BoxRefreshControl : public ControlOf<BoxRefreshView> {
 public:
  /// The command does not test it: the template must disable the button.
  Property<bool> CanRefreshProperty;
  Property<std::string> RefreshTipProperty;

  using ControlOf::ControlOf;
  static void Describe(Type<BoxRefreshControl>& type);

  void Show(ShowParameter parameter) override;
  void AddListener() override;
  void RemoveListener() override;
  void OnClickRefresh();
  void OnClickClose();

 private:
  void Refresh();
};

}  // namespace game
