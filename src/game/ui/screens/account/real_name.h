/// The real-name screen, where the player gives a name and an identity number.
#pragma once

#include "game/ui/framework/screen.h"

namespace engine {
class InputField;
}

namespace game {

class RealNameControl;

class RealNameView : public ViewOf<RealNameView, RealNameControl> {
 public:
  Handle<InputField> RealName;
  Handle<InputField> IDCardNo;

  static void Describe(Type<RealNameView>& type);
};

class RealNameControl : public ControlOf<RealNameView> {
 public:
  using ControlOf::ControlOf;
  static void Describe(Type<RealNameControl>& type);

  void OnClickSubmit();
  /// Refused to an unverified player while the minor-protection check is unsettled.
  void OnClickClose();
};

}  // namespace game
