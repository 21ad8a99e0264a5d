/// The application's root: start-up, adverts, account binding, and the real-name and minor-protection checks.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/app/adverts/advert_service.h"
#include "game/core/common_define.h"
#include "game/core/mono_singleton.h"

namespace game {

class SMSLoginControl;
enum class AdvertisingType;

enum class PublishChannel { Editor, AppStore, GooglePlay, TapTap };
enum class AdRegion { 国内, 海外 };  // Domestic, overseas.
enum class BindPlatform { Binding = -1, None = 0, Taptap = 4, SMS = 19, WeChat = 22, KuaiShou = 68 };

class GameComponent : public MonoSingleton<GameComponent>, public AdvertInitListener, public AdvertListener {
 public:
  struct Placement {
    std::string Id;
    std::string DisplayName;
  };

  /// The publish channel, as the server knows it.
  static inline std::string Channel = "editor";
  /// Dialling code and area name of each zone that the phone screen offers.
  static inline std::vector<std::pair<std::string, std::string>> SupportedZoneInfos;

  PublishChannel publishChannel = PublishChannel::Editor;
  AdRegion adRegion = AdRegion::国内;
  std::vector<std::string> CountryOrArea;
  std::vector<std::string> AreaCode;
  std::string Versions;

  int CurUserBind = 0;  ///< A BindPlatform, or any other code that the server names.
  bool isZVGMActive = false;
  bool isAliPhoneCode = false;
  bool StartGameTeenagerCheck = false;
  /// Seconds from the start to the reward of the latest videos, oldest first.
  std::vector<std::int64_t> AdTimes;
  std::unique_ptr<AdvertService> Adverts = MakeAdvertService();

  static void Describe(Type<GameComponent>& type);

  // Start-up: game_component.cpp.

  void EnterGame();
  void GetUserIdCallBack(const std::string& data);
  void onError(int action, const std::string& response);

  // Messages that the platform sends by name.

  void SetServerURL(const std::string& url);
  void SetGMEnable(const std::string& value);
  void OnTrackingAuthorizationFinished(const std::string& text);

  // Rewarded videos: game_component_adverts.cpp.

  void loadAllVideo();
  void loadVideo(AdvertisingType type);
  /// Shows the video of the player's current advertising type. Only a reward is announced, as E_WatchAdsEnd(true).
  void showVideo();
  Placement GetPlacementId(AdvertisingType type) const;
  std::string GetShowingScenarioId(AdvertisingType type) const { return GetPlacementId(type).Id; }

  // Binding and switching accounts: game_component_account.cpp.

  bool IsVisitor() const;
  void BindAccount(const std::string& openId, int platform);
  void SubmitPhoneBind(const std::string& phone, const std::string& code, const std::string& zone);
  void SwitchAccount(const std::string& openId, int platform);
  void SwitchPhone(const std::string& phone, const std::string& code, const std::string& zone);
  void GetSelfAliPhoneCode(const std::string& phone);
  void BindAccountServerCallback(const std::string& data);
  void SwitchAccountServerCallback(const std::string& data);
  void SelfAliPhoneCodeCallBack(const std::string& data);
  /// Without `isNew` it only hands a count-down that is under way to this screen.
  void StartCodeCountDown(SMSLoginControl* control, bool isNew);
  void StopCodeCountDown(SMSLoginControl* control);

  // Consent, real name and minor protection: game_component_real_name.cpp.

  /// Opens the policy screen, and answers false, until the player has agreed.
  bool CheckPolicy();
  static void RecordConsent();
  void SendTeenagerCheck();
  void TeenagerCheckCallBack(const std::string& data);
  void ToRealNameVerified();
  void SendRealNameVerified(const std::string& name, const std::string& identityNumber);
  void RealNameVerifiedCallBack(const std::string& data);

 private:
  static constexpr const char* kUserIdKey = "key_open_id";
  static constexpr const char* kBindPlatformKey = "key_bind_platform";
  static constexpr const char* kBindOpenIdKey = "key_bind_openid";

  void Init() override;
  void OnEnabled() override;
  void OnStart() override;
  void InitChannel();
  static void InitGame();
  void OnSceneLoaded(const std::string& scene);
  void OnBattleSceneReady();
  void InitSDK();
  void StartAdvertService();
  void initSuccess() override;
  void initFail(const std::string& message) override;
  void GetUserId();
  void SendPendingBinding();
  static void CopySaveTo(const std::string& newUserId);
  static void RememberUserId(const std::string& userId);

  void StartADCount();
  void StopADCount();
  void SendADCheckToServer(bool begin);
  void ShowWaitingVideo();
  void ReloadAndResume();
  void GrantReward();
  void onAdLoad(const AdvertInfo& info) override;
  void onAdLoadFail(const AdvertInfo& info) override;
  void onAdVideoStartEvent(const AdvertInfo& info) override;
  void onAdVideoEndEvent(const AdvertInfo& info) override;
  void onAdVideoPlayFail(const AdvertInfo& info) override;
  void onAdClick(const AdvertInfo& info) override;
  void onReward(const AdvertInfo& info) override;
  void onAdVideoClosedEvent(const AdvertInfo& info) override;

  Routine RefreshCodeCountDown(Handle<SMSLoginControl> control);
  void TakeBinding(int platform);
  void MoveToUserId(const std::string& newUserId);
  static void OfferSwitch(const std::string& userId);
  static void OfferNewAccount(const std::string& notice, const std::string& platform, const std::string& openId);

  void TakeAge(const std::string& isAdult);
  void EnterMainScreen();

  bool m_BattleEntered = false;
  bool m_NoAD = false;  ///< No user id was stored on this device.
  bool m_NeedPlayAD = false;
  int m_Count = CommonDefine::VerifyCodeCount;
  RoutineHandle m_CodeCountDown;
  AdvertisingType m_LastAdType{};
  std::int64_t m_ADBeginTime = 0;  ///< Local seconds.
};

}  // namespace game
