/// The pop-up that offers a supply crate for an advert.
#pragma once

#include "game/ui/framework/screen.h"

namespace game {

class ParadropControl;

class ParadropView : public ViewOf<ParadropView, ParadropControl> {};

/// Hides itself, and is never the current screen. Each showing draws the crate's contents anew.
class ParadropControl : public ControlOf<ParadropView> {
 public:
  Property<std::string> NameProperty;
  Property<std::string> BgSpriteProperty;
  Property<std::string> IconProperty;
  Property<std::string> ContentProperty;  ///< The counts, a line each.
  Property<bool> HaveAdProperty;

  using ControlOf::ControlOf;
  static void Describe(Type<ParadropControl>& type);

  void Show(ShowParameter parameter) override;
  void Hide() override;
  void OnClickGet();
  void OnClickCancel();
  void OnClickClose() { OnClickCancel(); }

 private:
  void Refresh();
};

}  // namespace game
