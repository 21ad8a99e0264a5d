/// Consent, the real-name verification and the minor-protection check. The server decides; the game reacts.
#include "engine/platform/digest.h"
#include "engine/platform/preferences.h"
#include "game/app/game_component.h"
#include "game/app/online/http_client.h"
#include "game/app/online/server_reply.h"
#include "game/app/prompts.h"
#include "game/core/messenger.h"
#include "game/player/player.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/screens/account/policy.h"
#include "game/ui/screens/account/real_name.h"
#include "game/ui/screens/battle/game_loading.h"
#include "game/ui/screens/home/main_screen.h"

namespace game {
namespace {

constexpr const char* kConsentKey = "UserAgree";
constexpr const char* kDialogTitle = "提示";

// Finds the screen by its control type and hides it. A screen that is not registered gives no
// result and is passed over, so callers need not check first.
template <class Control>
void HideScreen() {
  if (const auto screen = UIManager::Instance()->GetUIControlByType(&TypeOf<Control>())) screen->Hide();
}

}  // namespace

// Only a stored 1 counts as consent. Any other value opens the policy screen and returns false, so
// a caller can take false to mean that the player is now being asked.
bool GameComponent::CheckPolicy() {
  const int consent = Preferences::Instance().GetInt(kConsentKey);
  Log::Info("{0}={1}", kConsentKey, consent);
  if (consent == 1) return true;
  UIManager::Instance()->Enter<PolicyControl>(
      std::make_shared<UIPolicyShowParameter>(PolicyType::ProtectionGuidelines));
  return false;
}

// Writes the same 1 that CheckPolicy tests for. The flush follows at once, so the answer does not
// wait for some later save.
void GameComponent::RecordConsent() {
  Preferences::Instance().SetInt(kConsentKey, 1);
  Preferences::Instance().Flush();
}

// The flag goes up before the request leaves and marks the check as under way. EnterMainScreen and
// TakeAge take it down again.
void GameComponent::SendTeenagerCheck() {
  Log::Info("-----请求未成年人验证----SendTeenagerCheck---------");
  StartGameTeenagerCheck = true;
  HttpClient::Instance()->Get(
      Format("{0}/AdultCheck?&UserID={1}", HttpClient::ServerURL, PercentEncode(Player::Instance()->UserID)),
      HttpResponseType::Teenager);
}

// A reply without a notice ends here with a warning, even if it carries a status, because the
// branches below need the text. A notice without a status is dropped silently. The status is
// compared as text, and a value outside "0" to "5" does nothing.
void GameComponent::TeenagerCheckCallBack(const std::string& data) {
  Log::Info("---------TeenagerCheckCallBack---------");
  const ServerReply reply(data);
  const auto notice = reply.Find("Notice");
  const auto status = reply.Find("Status");
  if (!notice) {
    Log::Info("---------TeenagerCheckCallBack-----no rsp----");
    return UIManager::Instance()->PopWarningView("Server no rsp");
  }
  if (!status) return;

  Log::Info("-----TeenagerCheckCallBack---->>>> status={0}", *status);
  const Callback<void()> verify(this, &GameComponent::ToRealNameVerified);
  if (status == "0" || status == "3") TellAndQuit(kDialogTitle, *notice);
  if (status == "1") EnterMainScreen();
  // Statuses 2 and 5 ask with the same two commands in opposite order: 2 passes verification first
  // and quitting second, 5 the reverse. Swapping the arguments would swap what the player's
  // answers do.
  if (status == "2") AskPlayer(kDialogTitle, *notice, verify, QuitGame);
  if (status == "4") verify();
  if (status == "5") AskPlayer(kDialogTitle, *notice, QuitGame, verify);
}

void GameComponent::EnterMainScreen() {
  StartGameTeenagerCheck = false;
  // The main screen hides only the current screen, and the real-name screen may have popped up over the loading one.
  if (UIManager::Instance()->CurrentUIType != &TypeOf<GameLoadingControl>()) HideScreen<GameLoadingControl>();
  UIManager::Instance()->Enter<MainScreenControl>();
}

// For a player already marked as valid, the refresh event goes out after the screen has been
// entered, not before.
void GameComponent::ToRealNameVerified() {
  Log::Info("---打开实名认证界面---RealNameControl-");
  UIManager::Instance()->Enter<RealNameControl>();
  if (Player::Instance()->IsRealNameValid) Messenger::Broadcast(EGameEvent::E_RefreshRealNameValidInfo);
}

// Each value is percent-encoded because it stands inside a query string. A name such as "A&B"
// becomes "A%26B"; unencoded, its "&" would start another parameter.
void GameComponent::SendRealNameVerified(const std::string& name, const std::string& identityNumber) {
  HttpClient::Instance()->Get(
      Format("{0}/idCardCheck?name={1}&idNum={2}&userID={3}", HttpClient::ServerURL, PercentEncode(name),
             PercentEncode(identityNumber), PercentEncode(Player::Instance()->UserID)),
      HttpResponseType::RealName);
}

// Works in two steps. A reply with a result first updates the player's flag; then the flag, not
// the reply, picks the next step. Without a result the flag keeps its earlier value, so a player
// verified before can still pass on to the age check.
void GameComponent::RealNameVerifiedCallBack(const std::string& data) {
  const ServerReply reply(data);
  Player* player = Player::Instance();
  if (reply.Has("Result")) {
    // Set before the broadcast, so listeners that read the flag see the new value.
    player->IsRealNameValid = reply.Succeeded();
    Messenger::Broadcast(EGameEvent::E_RefreshRealNameValidInfo);
    if (reply.Succeeded()) HideScreen<RealNameControl>();
    player->SavePlayerData(false);
  }

  if (!player->IsRealNameValid) {
    if (const auto notice = reply.Find("Notice")) AskPlayer(kDialogTitle, *notice, nullptr, nullptr);
  } else if (const auto isAdult = reply.Find("isAdult")) {
    TakeAge(*isAdult);
  }
}

// "1" leads to the main screen, "0" to another teenager check. Any other text leaves IsAdult as it
// was and opens nothing.
void GameComponent::TakeAge(const std::string& isAdult) {
  // Must come before the branches: SendTeenagerCheck raises this flag again, and clearing it
  // afterwards would wipe out the mark of the new request.
  StartGameTeenagerCheck = false;
  Log::Info("---------实名认证 是否是成年人={0}", isAdult);
  if (isAdult == "1") {
    Player::Instance()->IsAdult = true;
    EnterMainScreen();
  } else if (isAdult == "0") {
    Player::Instance()->IsAdult = false;
    SendTeenagerCheck();
  }
}

}  // namespace game
