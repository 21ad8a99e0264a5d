/// The toast: one line that hides itself.
#pragma once

#include "game/ui/framework/screen.h"

namespace game {

struct UIWarningShowParameter : UIBaseShowParameter {
  UIWarningShowParameter(std::string msg, bool isSingle, bool localized, float time)
      : Time(time), Msg(std::move(msg)), Localized(localized), IsSingle(isSingle) {}

  float Time;       ///< Seconds of real time.
  std::string Msg;  ///< A text key, unless `Localized`.
  bool Localized;
  bool IsSingle;  ///< Dropped while another single toast shows.
};

class WarningControl;

class WarningView : public ViewOf<WarningView, WarningControl> {};

class WarningControl : public ControlOf<WarningView> {
 public:
  Property<std::string> MsgProperty;

  using ControlOf::ControlOf;
  static void Describe(Type<WarningControl>& type);

  void Show(ShowParameter parameter) override;
  void Hide() override;

 private:
  void Refresh(UIWarningShowParameter& parameter);

  float m_Time = 0;
  std::shared_ptr<UIWarningShowParameter> m_Parameter;
};

}  // namespace game
