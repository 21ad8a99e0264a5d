/// Binding the account to a login, and switching to the account of one.
#include "engine/platform/digest.h"
#include "engine/platform/preferences.h"
#include "game/app/game_component.h"
#include "game/app/online/http_client.h"
#include "game/app/online/server_exchange_manager.h"
#include "game/app/online/server_reply.h"
#include "game/app/prompts.h"
#include "game/core/messenger.h"
#include "game/core/text/localization.h"
#include "game/player/player.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/screens/account/sms_login.h"

namespace game {
namespace {

// Binds the current account to a login or switches to the account of another. Each request goes
// out through HttpClient, and the matching callback reads the reply. CurUserBind follows the
// binding: pending while a request is out, then visitor or the platform the server named. A switch
// does not change the running player: it stores a new id, or a login to bind, and quits, so that
// the next start picks it up. The phone screen's count-down is kept here too, so it can pass from
// one screen to another.
constexpr int kPending = static_cast<int>(BindPlatform::Binding);
constexpr int kVisitor = static_cast<int>(BindPlatform::None);
// KuaiShou is 68, so the bound is 69. A platform with a higher code has to move it, or EnumName
// will not cover that code.
constexpr int kPastLastPlatform = static_cast<int>(BindPlatform::KuaiShou) + 1;

std::string PhoneQuery(const std::string& phone, const std::string& code, const std::string& zone) {
  // Each part is encoded on its own, so a plus sign or an ampersand in the input cannot break up
  // the query.
  return Format("PhoneNum={0}&CheckCode={1}&Zone={2}", PercentEncode(phone), PercentEncode(code), PercentEncode(zone));
}

}  // namespace

bool GameComponent::IsVisitor() const {
  const std::string_view name = EnumName<BindPlatform, kPastLastPlatform>(static_cast<BindPlatform>(CurUserBind));
  // Binding is -1 and lies outside the range of names that EnumName covers, so it is named by
  // hand.
  Log::Info("curuserbind{0}", CurUserBind == kPending ? "Binding" : name);
  // A pending binding does not count as a visitor, and neither does a platform code that
  // BindPlatform does not list.
  return CurUserBind == kVisitor;
}

void GameComponent::BindAccount(const std::string& openId, int platform) {
  // Stays pending until BindAccountServerCallback puts a result in its place.
  CurUserBind = kPending;
  HttpClient::Instance()->Get(Format("{0}/BindAccount?OpenID={1}&UserID={2}&Platform={3}", HttpClient::ServerURL,
                                     PercentEncode(openId), PercentEncode(Player::Instance()->UserID), platform),
                              HttpResponseType::Bind);
}

void GameComponent::SubmitPhoneBind(const std::string& phone, const std::string& code, const std::string& zone) {
  Log::Info("SubmitPhoneBind");
  CurUserBind = kPending;
  HttpClient::Instance()->Get(
      Format("{0}/PhoneBind?{1}&UserID={2}&Platform={3}", HttpClient::ServerURL, PhoneQuery(phone, code, zone),
             PercentEncode(Player::Instance()->UserID), BindPlatform::SMS),
      HttpResponseType::Bind);
}

void GameComponent::SwitchAccount(const std::string& openId, int platform) {
  // Leaves CurUserBind alone, since the current account keeps its binding whatever the reply says.
  HttpClient::Instance()->Get(
      Format("{0}/SwitchAccount?OpenID={1}&Platform={2}", HttpClient::ServerURL, PercentEncode(openId), platform),
      HttpResponseType::SwitchAccount);
}

void GameComponent::SwitchPhone(const std::string& phone, const std::string& code, const std::string& zone) {
  Log::Info("SwitchPhone");
  HttpClient::Instance()->Get(Format("{0}/SwitchPhone?{1}&Platform={2}", HttpClient::ServerURL,
                                     PhoneQuery(phone, code, zone), BindPlatform::SMS),
                              HttpResponseType::SwitchAccount);
}

void GameComponent::GetSelfAliPhoneCode(const std::string& phone) {
  Log::Info("GetSelfAliPhoneCode");
  HttpClient::Instance()->Get(Format("{0}/sendMsg?PhoneNum={1}&UserID={2}", HttpClient::ServerURL, PercentEncode(phone),
                                     PercentEncode(Player::Instance()->UserID)),
                              HttpResponseType::Bind);
}

void GameComponent::SelfAliPhoneCodeCallBack(const std::string& data) { Log::Info(data); }

void GameComponent::StartCodeCountDown(SMSLoginControl* control, bool isNew) {
  // A full count means that no count-down is under way, so there is nothing to hand over.
  if (!isNew && m_Count == CommonDefine::VerifyCodeCount) return;
  // The old routine must end first, or two would lower m_Count at once. The count is not reset
  // here, so the new screen goes on from the number reached.
  m_CodeCountDown.Stop();
  m_CodeCountDown = Start(RefreshCodeCountDown(control));
}

Routine GameComponent::RefreshCodeCountDown(Handle<SMSLoginControl> control) {
  for (;;) {
    control->IsCountDownProperty = true;
    control->CountDownProperty = Localization::Format("倒计时({0})", m_Count);
    // The number is shown before it is lowered. From 2 the screen shows 2, 1 and 0 a second apart,
    // and the count-down ends right after 0 without another wait.
    if (--m_Count < 0) break;
    co_await Seconds(1);
  }
  StopCodeCountDown(control);
}

void GameComponent::StopCodeCountDown(SMSLoginControl* control) {
  m_CodeCountDown.Stop();
  // The full count doubles as the sign that nothing is running, which StartCodeCountDown checks.
  m_Count = CommonDefine::VerifyCodeCount;
  control->IsCountDownProperty = false;
}

void GameComponent::BindAccountServerCallback(const std::string& data) {
  // Ends the pending state first, so a reply without a usable result leaves the account a visitor;
  // TakeBinding below sets the platform if there is one.
  CurUserBind = kVisitor;
  const ServerReply reply(data);
  const std::optional<int> platform = reply.FindInt("Platform");
  if (reply.IsRefusal()) {
    ToastFrom(reply, "Notice");
  } else if (reply.Succeeded() && platform) {
    UIManager::Instance()->PopWarningView("账号绑定成功！");
    // Drops the binding that SendPendingBinding would otherwise send again at the next start.
    // After a refusal both keys stay.
    Preferences::Instance().DeleteKey(kBindPlatformKey);
    Preferences::Instance().DeleteKey(kBindOpenIdKey);
  }
  // Asks only that Result is present, not what it says, so a refusal that names a platform sets
  // CurUserBind too.
  if (reply.Has("Result") && platform) TakeBinding(*platform);

  const std::string newUserId = reply.Find("UserID").value_or("");
  // Comes after TakeBinding, so the forced save there still runs under the old user id.
  if (reply.Is("CoverData", "true") && !newUserId.empty()) MoveToUserId(newUserId);
}

void GameComponent::TakeBinding(int platform) {
  CurUserBind = platform;
  Messenger::Broadcast(EGameEvent::E_RefreshIsVicitor);
  Player::Instance()->SavePlayerData(true);
}

void GameComponent::MoveToUserId(const std::string& newUserId) {
  // Must precede RememberUserId, because the old save is found through the stored id that the
  // latter replaces.
  CopySaveTo(newUserId);
  Player::Instance()->SetUserID(newUserId, false);
  RememberUserId(newUserId);
  // The exchange manager keeps its own copy of the id, which has to follow if a local player
  // exists.
  if (const auto& champion = ServerExchangeManager::Instance()->LocalPlayer) champion->UserId = newUserId;
}

void GameComponent::SwitchAccountServerCallback(const std::string& data) {
  const ServerReply reply(data);
  if (reply.Succeeded()) {
    if (const auto userId = reply.Find("UserID")) OfferSwitch(*userId);
  } else if (reply.IsRefusal() && reply.Has("Notice") && reply.Has("Platform")) {
    // Without an OpenID there is no login to bind later, so the notice is only shown.
    if (!reply.Has("OpenID")) return ToastFrom(reply, "Notice");
    OfferNewAccount(*reply.Find("Notice"), *reply.Find("Platform"), *reply.Find("OpenID"));
  }
}

void GameComponent::OfferSwitch(const std::string& userId) {
  if (userId == Player::Instance()->UserID) return UIManager::Instance()->PopWarningView("当前账号已登录!");
  AskPlayer("账号切换", "账号切换成功！请点击确定退出游戏重新进入。", nullptr, [userId] {
    // Runs only once the player confirms. Just the stored id changes; the running player keeps the
    // old one until the restart.
    RememberUserId(userId);
    QuitGame();
  });
}

/// The next start, finding no user id, asks for a new one and binds it to the login.
void GameComponent::OfferNewAccount(const std::string& notice, const std::string& platform, const std::string& openId) {
  // Captures copies, since the answer comes after the reply and its strings are gone.
  AskPlayer("账号切换", notice, nullptr, [platform, openId] {
    Preferences& store = Preferences::Instance();
    store.DeleteKey(kUserIdKey);
    // The platform is stored as text, and SendPendingBinding parses it back to a number.
    store.SetString(kBindPlatformKey, platform);
    store.SetString(kBindOpenIdKey, openId);
    QuitGame();
  });
}

}  // namespace game
