/// Start-up, from the root object's creation to the loading screen.
#include "game/app/game_component.h"

#include "engine/assets/scenes.h"
#include "engine/platform/digest.h"
#include "engine/platform/preferences.h"
#include "engine/scene/loop.h"
#include "game/app/analytics/events.h"
#include "game/app/app_settings.h"
#include "game/app/gm/zv_gm_tools.h"
#include "game/app/online/http_client.h"
#include "game/app/online/server_reply.h"
#include "game/battle/scene/map/battle_scene_manager.h"
#include "game/core/unit_thread_util.h"
#include "game/player/player.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/screens/battle/game_loading.h"

namespace game {
namespace {

// Carries start-up from the root object to the loading screen. Init settles the publish channel,
// and the first arrival of the battle scene starts the advert service. That service's success
// callback leads, on the main thread, to a user id request, whose reply goes to GetUserIdCallBack,
// which stores the id and enters the loading screen. Preferences tie the steps together: they hold
// the current user id, the save under that id, and a binding left by an earlier run.
const Registered<GameComponent> kTypes;

constexpr std::string_view kBattleScene = "Battle";
constexpr std::string_view kMapScenePrefix = "Battle_";

}  // namespace

void GameComponent::Describe(Type<GameComponent>& type) {
  type.Field("publishChannel", &GameComponent::publishChannel);
  type.Field("adRegion", &GameComponent::adRegion);
  type.Field("CountryOrArea", &GameComponent::CountryOrArea);
  type.Field("AreaCode", &GameComponent::AreaCode);
  type.Field("Versions", &GameComponent::Versions);
  type.Method("SetServerURL", &GameComponent::SetServerURL);
  type.Method("SetGMEnable", &GameComponent::SetGMEnable);
  type.Method("OnTrackingAuthorizationFinished", &GameComponent::OnTrackingAuthorizationFinished);
}

void GameComponent::Init() {
  UnitThreadUtil::Initialize();
  ZVGMTools::Instance()->IsActive = false;
  // The region decides the channel and overrides whatever publishChannel was set to. It must come
  // before InitChannel, which derives the text from it.
  if (adRegion == AdRegion::海外) publishChannel = PublishChannel::GooglePlay;
  if (adRegion == AdRegion::国内) publishChannel = PublishChannel::TapTap;
  if (publishChannel == PublishChannel::TapTap) RecordConsent();  // That store's build does not ask.
  InitChannel();
  InitGame();
}

// GooglePlay, for example, becomes "googleplay".
void GameComponent::InitChannel() { Channel = ToLower(EnumName(publishChannel)); }

void GameComponent::InitGame() { Loop::KeepScreenAwake = true; }

void GameComponent::OnEnabled() {
  // Removing first keeps a second enabling from subscribing twice, which would handle each scene
  // twice.
  Scenes::Loaded().Remove(this, &GameComponent::OnSceneLoaded);
  Scenes::Loaded().Add(this, &GameComponent::OnSceneLoaded);
}

void GameComponent::OnStart() {
  // Covers a battle scene that was already active before OnEnabled subscribed. If the load event
  // comes as well, m_BattleEntered lets only one of the two through.
  if (Scenes::Active() == kBattleScene) OnBattleSceneReady();
}

void GameComponent::OnSceneLoaded(const std::string& scene) {
  Log::Info("[SCENE_EVENT] sceneLoaded: {0}, mode={1}, frame={2}, time={3:F3}", scene,
            scene == Scenes::Active() ? "Single" : "Additive", Time::Frame(), Time::RealNow());
  if (scene == kBattleScene) OnBattleSceneReady();
  // The prefix ends in an underscore, so "Battle" itself does not match and a map scene such as
  // "Battle_1" does not start the SDK.
  if (scene.starts_with(kMapScenePrefix)) BattleSceneManager::Instance()->OnBattleSceneLoaded(scene);
}

void GameComponent::OnBattleSceneReady() {
  // The exchange sets the flag and returns its old value, so the steps below run once in the life
  // of this object.
  if (std::exchange(m_BattleEntered, true)) return;
  Log::Info("Battle 场景加载完成，开始初始化流程");
  InitSDK();
}

void GameComponent::InitSDK() {
  Log::Info("======InitSDK=========== Channel={0}", Channel);
  // Offers only the first zone, and only if both lists are filled and equally long, since a code
  // and its area name are paired by position.
  if (!AreaCode.empty() && AreaCode.size() == CountryOrArea.size()) {
    SupportedZoneInfos.emplace_back(AreaCode.front(), CountryOrArea.front());
  }
  StartAdvertService();
}

void GameComponent::StartAdvertService() {
  // Passes this object as the listener, so start-up goes on in initSuccess or initFail.
  Adverts->Initialize(AppSettings::Get().AdvertApplicationId, AppSettings::Get().AdvertKey, *this);
  Adverts->SetDebugLogging(true);
}

void GameComponent::initSuccess() {
  Log::Info("Developer callback SDK initSuccess");
  // Entering the game touches the player and the UI, so it is left to the main thread.
  UnitThreadUtil::QueueOnMainThread([this] { EnterGame(); });
}

void GameComponent::initFail(const std::string& message) {
  // Captures the message by value, because the reference may be gone when the queued action runs.
  UnitThreadUtil::QueueOnMainThread([message] { Log::Error("Developer callback SDK initFail:{0}", message); });
}

void GameComponent::EnterGame() {
  Log::Info("======EnterGame=======");
  GetUserId();
}

void GameComponent::GetUserId() {
  const std::string storedId = Preferences::Instance().GetString(kUserIdKey);
  // Records whether the device had an id before the reply can store one; GetUserIdCallBack uses it
  // to tell a new registration.
  m_NoAD = storedId.empty();
  Player::Instance()->IsKnownUser = !m_NoAD;
  // The request goes out even with an empty id; the reply may then name one.
  HttpClient::Instance()->Get(Format("{0}/UserIdCheck?UserID={1}", HttpClient::ServerURL, PercentEncode(storedId)),
                              HttpResponseType::GetUserID);
}

void GameComponent::GetUserIdCallBack(const std::string& data) {
  const ServerReply reply(data);
  Player* player = Player::Instance();
  if (const auto userId = reply.Find("UserID"); userId && reply.Has("CoverData")) {
    const bool coversData = reply.Is("CoverData", "true");
    // CopySaveTo finds the old save through the stored user id, so it has to run before
    // RememberUserId replaces that id below.
    if (coversData) CopySaveTo(*userId);
    player->SetUserID(*userId, true);
    if (!coversData && m_NoAD) RecordEvent(RegisterEvent(*userId, DateTime::Now()));
  }

  // The loading screen opens even if the reply lacked UserID or CoverData; the player then keeps
  // the id it had.
  UIManager::Instance()->Enter<GameLoadingControl>();
  // BindAccount sends the player's current UserID, so this has to follow SetUserID.
  SendPendingBinding();
  Log::Info("getId{0}", player->UserID);
  RememberUserId(player->UserID);
}

void GameComponent::SendPendingBinding() {
  // A platform that is missing or not a number parses to nothing, and then no binding is sent.
  const std::optional<int> platform = Parse<int>(Preferences::Instance().GetString(kBindPlatformKey));
  const std::string openId = Preferences::Instance().GetString(kBindOpenIdKey);
  if (platform && !openId.empty()) BindAccount(openId, *platform);
}

void GameComponent::CopySaveTo(const std::string& newUserId) {
  Preferences& store = Preferences::Instance();
  // Looks up twice: the inner call gives the stored user id, the outer one the save kept under it.
  // With id "A" stored, the save under "A" is copied to "B" and the entry "A" stays.
  const std::string save = store.GetString(store.GetString(kUserIdKey));
  if (save.empty() || newUserId.empty()) return;
  store.SetString(newUserId, save);
  store.Flush();
}

void GameComponent::RememberUserId(const std::string& userId) {
  // An empty id never overwrites a stored one, but the flush still writes out earlier changes.
  if (!userId.empty()) Preferences::Instance().SetString(kUserIdKey, userId);
  Preferences::Instance().Flush();
}

void GameComponent::onError(int, const std::string& response) {
  Log::Info("Error :");
  Log::Info("OnError ******resp{0}", response);
}

void GameComponent::SetServerURL(const std::string& url) {
  Log::Info("设置服务器地址:{0}", url);
  // Taken as given, without the trimming that Application::Boot does, so the text should come
  // without a trailing slash.
  HttpClient::ServerURL = url;
  HttpClient::Instance()->UrlReSetting = true;
}

void GameComponent::SetGMEnable(const std::string& value) {
  // Text that does not parse as a bool switches the tools off.
  isZVGMActive = Parse<bool>(value).value_or(false);
  ZVGMTools::Instance()->IsActive = isZVGMActive;
}

void GameComponent::OnTrackingAuthorizationFinished(const std::string&) {
  Log::Info("======用户授权回调====OnTrackingAuthorizationFinished==========");
  StartAdvertService();
}

}  // namespace game
