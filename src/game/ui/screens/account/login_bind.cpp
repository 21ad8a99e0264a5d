/*
 * Carries the choice between switching account and binding on to the SMS screen: Show stores the
 * flag from its parameter, and OnClickSMS passes it along in a new one.
 */
#include "game/ui/screens/account/login_bind.h"

#include "game/ui/framework/ui_manager.h"
#include "game/ui/screens/account/sms_login.h"

namespace game {
namespace {

const Registered<LoginBindView, LoginBindControl> kTypes;

}  // namespace

void LoginBindControl::Describe(Type<LoginBindControl>& type) {
  type.Base<UIBaseControl>();
  type.Method("OnClickClose", &LoginBindControl::OnClickClose);
  type.Method("OnClickSMS", &LoginBindControl::OnClickSMS);
}

void LoginBindControl::Show(ShowParameter parameter) {
  UIBaseControl::Show(parameter);
  // Without such a parameter, IsLogin keeps its last value, false at first.
  if (const auto purpose = ParameterAs<LoginBindShowParameter>(parameter)) IsLogin = purpose->IsLogin;
}

void LoginBindControl::OnClickClose() { UIManager::Instance()->Back(); }

void LoginBindControl::OnClickSMS() {
  UIManager::Instance()->Enter<SMSLoginControl>(std::make_shared<LoginBindShowParameter>(IsLogin));
}

}  // namespace game
