/// The phone screen: binds a number to this account, or switches to the account of one.
#pragma once

#include "game/ui/framework/screen.h"

namespace engine {
class Dropdown;
class InputField;
}  // namespace engine

namespace game {

class SMSLoginControl;

class SMSLoginView : public ViewOf<SMSLoginView, SMSLoginControl> {
 public:
  Handle<Dropdown> DropdownItem;
  Handle<InputField> PhoneNum;
  Handle<InputField> VerifCode;

  static void Describe(Type<SMSLoginView>& type);
};

class SMSLoginControl : public ControlOf<SMSLoginView> {
 public:
  /// The zones' captions, made once in a run.
  static inline std::vector<std::string> ZoneInfos;

  Property<std::string> CountDownProperty;
  Property<bool> IsCountDownProperty;
  Property<bool> hasVoiceCodeProperty;
  /// Only a switch sends the code, so only a switch asks for it.
  Property<bool> IsLoginProperty;

  using ControlOf::ControlOf;
  static void Describe(Type<SMSLoginControl>& type);

  void Show(ShowParameter parameter) override;
  void OnDropdownValueChanged(int index);
  void OnClickSubmit();
  void OnClickClose();

 private:
  void FillZones();

  std::string m_Zone;
};

}  // namespace game
