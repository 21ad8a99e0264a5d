/// The choice of a login, to bind this account to or to switch to.
#pragma once

#include "game/ui/framework/screen.h"

namespace game {

struct LoginBindShowParameter : UIBaseShowParameter {
  explicit LoginBindShowParameter(bool isLogin) : IsLogin(isLogin) {}

  /// True switches to the login's account; false binds the login to this one.
  bool IsLogin;
};

class LoginBindControl;

class LoginBindView : public ViewOf<LoginBindView, LoginBindControl> {};

class LoginBindControl : public ControlOf<LoginBindView> {
 public:
  using ControlOf::ControlOf;
  static void Describe(Type<LoginBindControl>& type);

  void Show(ShowParameter parameter) override;
  void OnClickClose();
  void OnClickSMS();

 private:
  bool IsLogin = false;
};

}  // namespace game
