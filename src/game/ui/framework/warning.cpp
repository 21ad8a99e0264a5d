/*
 * Runs a toast from opening to closing: Show has Refresh set the text and the duration, then
 * schedules Hide. Hide also clears UIManager's ShowWarning flag if the toast was a single one.
 */
#include "game/ui/framework/warning.h"

#include "game/core/text/localization.h"
#include "game/core/time_event_manager.h"
#include "game/ui/framework/ui_manager.h"

namespace game {
namespace {

const Registered<WarningView, WarningControl> kTypes;

}  // namespace

void WarningControl::Describe(Type<WarningControl>& type) {
  type.Base<UIBaseControl>();
  type.Field("MsgProperty", &WarningControl::MsgProperty);
}

void WarningControl::Show(ShowParameter parameter) {
  UIBaseControl::Show(parameter);
  if (const auto warning = ParameterAs<UIWarningShowParameter>(parameter)) {
    m_Parameter = warning;
    Refresh(*warning);
  }
  // Must follow Refresh, which sets m_Time. Without a warning parameter the last toast's time is
  // used again.
  TimeEventManager::DelayAction(m_Time, {this, &WarningControl::Hide});
}

void WarningControl::Refresh(UIWarningShowParameter& parameter) {
  if (!parameter.Localized) parameter.Msg = Localization::Get(parameter.Msg);
  MsgProperty = parameter.Msg;
  m_Time = parameter.Time;
}

void WarningControl::Hide() {
  UIBaseControl::Hide();
  if (m_Parameter && m_Parameter->IsSingle) UIManager::Instance()->ShowWarning = false;
}

}  // namespace game
