/// The login and upload requests and their replies.
#include "game/app/online/login_manager.h"

#include "engine/platform/digest.h"
#include "engine/platform/preferences.h"
#include "game/app/game_component.h"
#include "game/app/gm/zv_gm_tools.h"
#include "game/app/online/http_client.h"
#include "game/app/online/server_reply.h"
#include "game/app/prompts.h"
#include "game/core/setting.h"
#include "game/player/player.h"
#include "game/player/save/zv_save_data.h"
#include "game/player/services/store_manager.h"

namespace game {
namespace {

const GeneralManager::Registration<LoginManager> kManager;

/// What the server vouches for after an upload.
struct ServerCertifyData {
  std::string UserId;
  OrderedMap<int, BuyResultBoxData> BoxDataMap;
  // Optional, so that a reply without a total is not taken for a balance of 0.
  std::optional<int> Diamond;

  static void Describe(Type<ServerCertifyData>& type) {
    type.Field("UserId", &ServerCertifyData::UserId);
    type.Field("BoxDataMap", &ServerCertifyData::BoxDataMap);
    type.Field("Diamond", &ServerCertifyData::Diamond);
  }
};

const std::string& UserId() { return Player::Instance()->UserID; }

/// An absent key leaves the flag alone; a text that is no boolean clears it.
void ReadFlag(const ServerReply& reply, const std::string& key, bool& flag) {
  if (const auto text = reply.Find(key)) flag = Parse<bool>(*text).value_or(false);
}

}  // namespace

// Both records exist from the start, because the accessors dereference them without a check.
LoginManager::LoginManager()
    : m_ServerSaveData(std::make_unique<ZV::ZVSaveData>()), m_CacheSaveData(std::make_unique<ZV::ZVSaveData>()) {}

// Defined here, where ZVSaveData is complete; the header only declares it, and unique_ptr needs
// the full type to delete it.
LoginManager::~LoginManager() = default;

// The ids are written into the addresses, so this has to run again after the user id, the old id
// or the server address changes. The upload address holds no id.
void LoginManager::SetServerURL() {
  const std::string& base = HttpClient::ServerURL;
  m_LoginURL = Format("{0}/LoginHttpMessageProcessor?UserID={1}", base, PercentEncode(UserId()));
  m_BindDataURL = Format("{0}/UserIdReplace?OldUserID={1}&NewUserID={2}", base, PercentEncode(m_OldUserID),
                         PercentEncode(UserId()));
  m_SaveURL = Format("{0}/SaveHttpMessageProcessor", base);
  m_DeleteURL = Format("{0}/DeteHttpMessageProcessor?UserID={1}", base, PercentEncode(UserId()));
}

// Ends in one of three ways: the local path through GetPlayerSaveData, a request to move the old
// account, or the login request. Without a user id nothing happens at all.
void LoginManager::Login() {
  SetServerURL();
  Log::Info("login");
  if (UserId().empty()) return;
  Log::Info("CheckNetworkReachability");
  if (!HttpClient::CheckNetworkReachability()) return Player::Instance()->GetPlayerSaveData();
  Log::Info("NetworkReachOK");
  // The move goes first, and its reply handler calls Login again for the real login.
  if (m_NeedBindData) return HttpClient::Instance()->Get(m_BindDataURL, HttpResponseType::BindData);
  Log::Info("getserverdata");
  HttpClient::Instance()->Get(m_LoginURL, HttpResponseType::Login);
}

void LoginManager::Save(const std::string& json) {
  if (!UserId().empty()) HttpClient::Instance()->Post(m_SaveURL, json, HttpResponseType::Save);
}

void LoginManager::DeletPlayerSaveData() {
  if (UserId().empty()) return;
  SetServerURL();  // A bind reply may have changed the user id since the login.
  // The None type means that no handler waits for the outcome.
  HttpClient::Instance()->Get(m_DeleteURL, HttpResponseType::None);
}

void LoginManager::SetOldUserID(const std::string& oldUserId) {
  m_OldUserID = oldUserId;
  // The id itself is the key under which the device's preferences are searched. The flag stays set
  // until the server confirms the move.
  if (Preferences::Instance().HasKey(oldUserId)) m_NeedBindData = true;
}

void LoginManager::OnLoginSuccess(const std::string& data) {
  Log::Info("----收到登陆成功OnLoginSuccess------\n{0}", data);
  const ServerReply reply(data);
  // A reply without a verdict changes nothing and shows nothing.
  if (!reply.Has("Result")) return;
  if (!reply.Succeeded()) return ToastFrom(reply, "Code");

  // A reply without "Player" leaves the earlier server copy in place. An unreadable save is
  // stopped by Require, before the login counts as accepted.
  if (const auto save = reply.Find("Player")) {
    *m_ServerSaveData = Require(ZV::ZVSaveData::Parse(*save), "a readable save from the server");
    Log::Info("----收到登陆成功ServerSaveData\n{0}", *save);
  }
  Player::Instance()->IsLoginAccepted = true;
  ReadFlag(reply, "GiftUse", GiftUse);
  ReadFlag(reply, "IDCertifyUse", IDCertifyUse);
  ReadFlag(reply, "AllFuncOpen", Setting::Instance()->FunctionLockEnabled);  // Despite its name, "true" locks.
  GameComponent* root = GameComponent::Instance();
  if (!root->isZVGMActive) ReadFlag(reply, "GMAccount", ZVGMTools::Instance()->IsActive);
  // Only ever switched on here; a later login without the key leaves it on.
  if (reply.Is("PhoneCode", "true")) root->isAliPhoneCode = true;
}

void LoginManager::OnBindDateRsp(const std::string& data) {
  const ServerReply reply(data);
  bool moved = false;
  ReadFlag(reply, "Result", moved);
  // `moved` stays false when "Result" is absent. On this way out the old id and the flag are kept,
  // so the next Login asks for the move again.
  if (!moved || !reply.Has("OldUserID")) return Log::Info("二测数据同步失败");
  m_OldUserID.clear();
  // Has to be cleared before Login below, which would otherwise send the move request once more
  // instead of logging in.
  m_NeedBindData = false;
  Log::Info("二测数据同步成功");
  Login();
}

void LoginManager::ReceiveSaveDataAfterSave(const std::string& data) {
  const ServerReply reply(data);
  if (reply.Succeeded() && reply.Has("ServerCertifyData")) {
    const auto certified = FromJson<ServerCertifyData>(*reply.Find("ServerCertifyData"));
    // The id is compared because the user id can change between upload and reply; the total of
    // another account must not land on this one.
    if (certified.UserId == UserId() && certified.Diamond) Player::Instance()->SetTotalDiamond(*certified.Diamond);
  } else if (reply.IsRefusal()) {
    ShowRefusal(reply);
  }
  // Checked apart from the verdict, so both an accepted and a refused upload can end the session.
  if (reply.Is("isTimeout", "true")) TellAndQuit("防沉迷", "当前账号已达防沉迷限制时间，将强制退出游戏！");
}

}  // namespace game
