/// The screen on which a gift code is typed and sent to the server.
#pragma once

#include "game/ui/framework/screen.h"

namespace engine {
class InputField;
}

namespace game {

class ChangeControl;

class ChangeView : public ViewOf<ChangeView, ChangeControl> {
 public:
  Handle<InputField> Input;

  static void Describe(Type<ChangeView>& type);
};

class ChangeControl : public ControlOf<ChangeView> {
 public:
  explicit ChangeControl(ChangeView* view);
  static void Describe(Type<ChangeControl>& type);

  /// The reply goes to `ServerExchangeManager::ReceiveChange`.
  void OnClickGet();
  void OnClickClose();

 private:
  void ToUpper(const std::string& text);
};

}  // namespace game
