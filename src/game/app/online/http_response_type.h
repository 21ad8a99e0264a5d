/// Names the handler that receives a request's reply.
#pragma once

namespace game {

enum class HttpResponseType {
  None,
  Login,
  Save,
  Buy,
  Diamond,
  DiamondRecord,
  Mail,
  MailOperate,
  Change,
  Activity,
  BindData,
  RefreshGoods,
  TimeCheck,
  Championship,
  Bind,
  SwitchAccount,
  RealName,
  SelfCode,
  GetUserID,
  MoreWonderFul,
  Teenager,
};

}  // namespace game
