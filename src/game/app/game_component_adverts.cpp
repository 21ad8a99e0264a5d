/// Rewarded videos. The service's callbacks only log on its thread, and hand the rest to the main one.
#include "engine/platform/digest.h"
#include "game/app/app_settings.h"
#include "game/app/game_component.h"
#include "game/app/online/http_client.h"
#include "game/core/messenger.h"
#include "game/core/setting.h"
#include "game/core/tool_kit.h"
#include "game/core/unit_thread_util.h"
#include "game/player/player.h"
#include "game/ui/framework/ui_manager.h"

namespace game {
namespace {

// Shows rewarded videos and pays out for them. showVideo picks the placement for the player's
// current advertising type and either shows it, freezing the game, or starts loading and leaves
// m_NeedPlayAD set, so that the next load callback tries again. The reward callback announces the
// reward, and the close callback loads the next video and lets the game run. m_LastAdType ties
// these steps to the type last asked for.
constexpr std::size_t kKeptAdTimes = 100;

/// The order of a placement table.
enum class Slot {
  // Each value is an index into AppSettings::AndroidID, from Boxes at 0 to AutoAttackBuff at 10,
  // so the order here must match the list in the settings.
  Boxes,
  RefreshGoods,
  MainTask,
  SpecialOffer,
  DailyDiamonds,
  Paradrop,
  DoubleOfflineReward,
  ExtraAward,
  AddCoinIncomeBuff,
  AddAtkBuff,
  AutoAttackBuff,
};

GameComponent::Placement PlacementAt(Slot slot, std::string_view displayName) {
  // at() throws if the settings list is too short for the slot; the last slot needs 11 entries.
  return {AppSettings::Get().AndroidID.at(static_cast<std::size_t>(slot)), std::string(displayName)};
}

/// The names are compared after localisation, so in other languages every box uses the boxes' placement.
GameComponent::Placement PlacementOfBox(const std::string& name) {
  if (name == "特卖商品") return PlacementAt(Slot::SpecialOffer, name);
  if (name == "每日钻石") return PlacementAt(Slot::DailyDiamonds, name);
  // The three known boxes keep their own display name, and any other name is shown as the general
  // one. The placement is the same for all of them.
  const bool isKnown = name == "免费宝箱" || name == "高级宝箱" || name == "至尊宝箱";
  return PlacementAt(Slot::Boxes, isKnown ? name : "宝箱");
}

void BlockInput(bool blocked) {
  // Does nothing while the UI has no mask.
  if (SceneObject* mask = UIManager::Instance()->Mask) mask->SetActive(blocked);
}

std::string AsJson(const AdvertInfo& info) {
  Data json = Data::Map();
  json.Append("PlacementId", info.PlacementId);
  json.Append("Scenario", info.Scenario);
  if (!info.Error.empty()) json.Append("Error", info.Error);
  return json.ToJson();
}

}  // namespace

GameComponent::Placement GameComponent::GetPlacementId(AdvertisingType type) const {
  // A box is told apart by the player's AdBoxName, so that has to be set before the placement is
  // asked for.
  if (type == AdvertisingType::Box) return PlacementOfBox(Player::Instance()->AdBoxName);
  // Every other type with a placement has the slot of its own name.
  const std::string_view name = EnumName(type);
  // Matches by spelling, so renaming a Slot or an AdvertisingType value on one side only sends
  // that type to the fallback, the DoubleOfflineReward slot with an empty display name.
  const std::optional<Slot> slot = name.empty() ? std::nullopt : EnumFromName<Slot>(name);
  return slot ? PlacementAt(*slot, name) : PlacementAt(Slot::DoubleOfflineReward, "");
}

void GameComponent::loadAllVideo() {
  Adverts->Subscribe(*this);
  // Clears the last choice, so a box name left from before cannot steer a later placement.
  Player::Instance()->AdBoxName.clear();
  Player::Instance()->AdvertisingType = AdvertisingType::None;
  Adverts->AutoLoad(AppSettings::Get().AndroidID);
}

void GameComponent::loadVideo(AdvertisingType type) { Adverts->AutoLoad({GetPlacementId(type).Id}); }

void GameComponent::showVideo() {
  // Remembered because the player's type may have changed by the time ReloadAndResume needs it.
  m_LastAdType = Player::Instance()->AdvertisingType;
  const Placement placement = GetPlacementId(m_LastAdType);
  if (!Adverts->IsReady(placement.Id)) {
    loadVideo(m_LastAdType);
    UIManager::Instance()->PopWarningView("广告加载...");
    // Returns without freezing the game; ShowWaitingVideo picks the flag up once a video has
    // loaded.
    m_NeedPlayAD = true;
    return;
  }
  Log::Info("Developer show video....{0}", placement.DisplayName);
  Adverts->Show(placement.Id, {{"Scenario", placement.Id}});
  StartADCount();
  SendADCheckToServer(true);
}

void GameComponent::StartADCount() {
  // GrantReward measures the watching time from here.
  m_ADBeginTime = ToolKit::GetCurretTimeStamp();
  // Time stands still from here until StopADCount, so each way a video can end has to reach that
  // call: closing and failing to play both do.
  Time::SetScale(0);
  BlockInput(true);
  Setting::Instance()->CloseAudioListenerWhenWatchAds();
}

void GameComponent::StopADCount() {
  Time::SetScale(1);
  BlockInput(false);
  Setting::Instance()->ResetSetAduioVolume();
}

void GameComponent::SendADCheckToServer(bool begin) {
  HttpClient::Instance()->Get(Format("{0}/{1}?UserID={2}", HttpClient::ServerURL, begin ? "BeginAds" : "EndAds",
                                     PercentEncode(Player::Instance()->UserID)),
                              HttpResponseType::None);
}

void GameComponent::ShowWaitingVideo() {
  // The flag is cleared before the call, since showVideo sets it again if the placement is still
  // not ready. Clearing it afterwards would lose that request.
  if (std::exchange(m_NeedPlayAD, false)) showVideo();
}

void GameComponent::ReloadAndResume() {
  // Fetches the next video of the same type, so it can be ready when the player asks again.
  loadVideo(m_LastAdType);
  StopADCount();
}

void GameComponent::GrantReward() {
  // Drops a waiting request, so a load that finishes after the reward does not open another video.
  m_NeedPlayAD = false;
  Messenger::Broadcast(EGameEvent::E_WatchAdsEnd, true);
  SendADCheckToServer(false);
  // Removes the oldest entry at 100, so the list goes to 99 and back to 100 and never grows past
  // that here.
  if (AdTimes.size() >= kKeptAdTimes) AdTimes.erase(AdTimes.begin());
  // A video begun at second 1000 and rewarded at 1030 adds 30.
  AdTimes.push_back(ToolKit::GetCurretTimeStamp() - m_ADBeginTime);
}

void GameComponent::onAdLoad(const AdvertInfo& info) {
  Log::Info("Developer callback onAdLoad :{0}", info.PlacementId);
  UnitThreadUtil::QueueOnMainThread([this] { ShowWaitingVideo(); });
}

void GameComponent::onAdLoadFail(const AdvertInfo& info) {
  Log::Info("Developer callback onAdLoadFail :{0}", info.PlacementId);
  // A failed load takes the same path as a close: it asks for the video again and lifts any
  // freeze. m_NeedPlayAD stays set, so a later success still shows the video.
  UnitThreadUtil::QueueOnMainThread([this] { ReloadAndResume(); });
}

void GameComponent::onAdVideoStartEvent(const AdvertInfo& info) {
  Log::Info("Developer onAdVideoStartEvent------->{0}", AsJson(info));
  UnitThreadUtil::QueueOnMainThread([] { Setting::Instance()->CloseAudioListenerWhenWatchAds(); });
}

void GameComponent::onAdVideoEndEvent(const AdvertInfo& info) {
  // The end of playback changes nothing in the game; time resumes when the video is closed.
  Log::Info("Developer onAdVideoEndEvent------->{0}", AsJson(info));
}

void GameComponent::onAdVideoPlayFail(const AdvertInfo& info) {
  Log::Info(AsJson(info));
  // Lifts the freeze without loading another video, unlike a close.
  UnitThreadUtil::QueueOnMainThread([this] { StopADCount(); });
}

void GameComponent::onAdClick(const AdvertInfo& info) {
  Log::Info("Developer callback onAdClick :{0}", info.PlacementId);
}

void GameComponent::onReward(const AdvertInfo& info) {
  Log::Info("Developer onReward------->{0}", AsJson(info));
  // An error that left the action would drop the close queued behind it, and the game would stay frozen.
  UnitThreadUtil::QueueOnMainThread([this] { Guarded([this] { GrantReward(); }); });
}

void GameComponent::onAdVideoClosedEvent(const AdvertInfo& info) {
  Log::Info("Developer onAdVideoClosedEvent------->{0}", AsJson(info));
  // Queued so that it runs after a reward queued earlier, which means the reward is granted while
  // the game still stands still.
  UnitThreadUtil::QueueOnMainThread([this] { ReloadAndResume(); });
}

}  // namespace game
