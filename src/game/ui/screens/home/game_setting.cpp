/*
 * Backs the settings page. Each switch exists twice, as a bound property for the page and as a
 * static value in CommonDefine; Show copies CommonDefine into the properties, and every click
 * handler writes both sides before it tells the sound, battle scene or map code to read the new
 * value. Picking a quality level also decides fast mode, while the fast mode switch alone leaves
 * quality untouched. The account buttons branch on whether the player is a visitor, which
 * RefreshIsVisitor keeps current through a message while the listener is registered.
 */
#include "game/ui/screens/home/game_setting.h"

#include "engine/platform/desktop.h"
#include "game/app/game_component.h"
#include "game/app/online/http_client.h"
#include "game/app/online/server_exchange_manager.h"
#include "game/battle/scene/map/battle_scene_manager.h"
#include "game/battle/scene/map/bgm.h"
#include "game/battle/scene/map/map_params.h"
#include "game/core/messenger.h"
#include "game/core/setting.h"
#include "game/player/player.h"
#include "game/ui/framework/dialog.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/screens/account/login_bind.h"
#include "game/ui/screens/account/policy.h"
#include "game/ui/screens/home/championship.h"

namespace game {
namespace {

const Registered<GameSettingView, GameSettingControl> kTypes;

// Takes no argument, so the caller has to store the new switch in CommonDefine first. Both sound
// switches share it.
void RefreshSound() {
  Setting::Instance()->ResetSetAduioVolume();
  BGM::Instance()->RefreshBGM();
}

void EnterLoginBind(bool isLogin) {
  UIManager::Instance()->Enter<LoginBindControl>(std::make_shared<LoginBindShowParameter>(isLogin));
}

void EnterPolicy(PolicyType page) {
  UIManager::Instance()->Enter<PolicyControl>(std::make_shared<UIPolicyShowParameter>(page));
}

}  // namespace

// The texts are the names the members are registered under. Renaming a member in C++ does not
// change its text, so the existing spellings have to be kept or changed together with whatever
// uses them.
void GameSettingControl::Describe(Type<GameSettingControl>& type) {
  type.Base<UIBaseControl>();
  type.Field("MusicIsActiveProperty", &GameSettingControl::MusicIsActiveProperty);
  type.Field("EffectIsActiveProperty", &GameSettingControl::EffectIsActiveProperty);
  type.Field("FastModeisActiveProperty", &GameSettingControl::FastModeisActiveProperty);
  type.Field("QualityProperty", &GameSettingControl::QualityProperty);
  type.Field("IsVisitorProperty", &GameSettingControl::IsVisitorProperty);
  type.Field("UserIDProperty", &GameSettingControl::UserIDProperty);
  type.Field("UserNameProperty", &GameSettingControl::UserNameProperty);
  type.Method("OnClickMusic", &GameSettingControl::OnClickMusic);
  type.Method("OnClickEffect", &GameSettingControl::OnClickEffect);
  type.Method("OnClickFastMode", &GameSettingControl::OnClickFastMode);
  type.Method("OnClickLow", &GameSettingControl::OnClickLow);
  type.Method("OnClickMiddle", &GameSettingControl::OnClickMiddle);
  type.Method("OnClickHigh", &GameSettingControl::OnClickHigh);
  type.Method("OnClickUserID", &GameSettingControl::OnClickUserID);
  type.Method("ChangeUserName", &GameSettingControl::ChangeUserName);
  type.Method("VisitorAccountBind", &GameSettingControl::VisitorAccountBind);
  type.Method("SwitchAccount", &GameSettingControl::SwitchAccount);
  type.Method("ToUserAgreement", &GameSettingControl::ToUserAgreement);
  type.Method("ToPrivacyPolicy", &GameSettingControl::ToPrivacyPolicy);
  type.Method("OnClickClose", &GameSettingControl::OnClickClose);
}

// Fills every property before the base call, so the page has its values by the time it is shown.
void GameSettingControl::Show(ShowParameter parameter) {
  MusicIsActiveProperty = CommonDefine::IsBGSoundOpen;
  EffectIsActiveProperty = CommonDefine::IsFXSoundOpen;
  FastModeisActiveProperty = CommonDefine::BattleFastMode;
  QualityProperty = static_cast<int>(CommonDefine::Quality);
  RefreshIsVisitor();
  UserIDProperty = Player::Instance()->UserID;
  // The name belongs to the championship player held by the exchange manager, while the ID above
  // comes from Player.
  UserNameProperty = Require(ServerExchangeManager::Instance()->LocalPlayer, "the championship player").PlayerName;
  UIBaseControl::Show(parameter);
}

void GameSettingControl::AddListener() {
  Messenger::AddListener(EGameEvent::E_RefreshIsVicitor, this, &GameSettingControl::RefreshIsVisitor);
}

void GameSettingControl::RemoveListener() {
  Messenger::RemoveListener(EGameEvent::E_RefreshIsVicitor, this, &GameSettingControl::RefreshIsVisitor);
}

void GameSettingControl::RefreshIsVisitor() { IsVisitorProperty = Player::Instance()->IsVisitor(); }

// The property is flipped first and then copied, so page and game end up equal even if they had
// drifted apart.
void GameSettingControl::OnClickMusic() {
  MusicIsActiveProperty = !MusicIsActiveProperty;
  CommonDefine::IsBGSoundOpen = MusicIsActiveProperty;
  RefreshSound();
}

void GameSettingControl::OnClickEffect() {
  EffectIsActiveProperty = !EffectIsActiveProperty;
  CommonDefine::IsFXSoundOpen = EffectIsActiveProperty;
  RefreshSound();
}

void GameSettingControl::SetFastMode(bool isOn) {
  FastModeisActiveProperty = isOn;
  CommonDefine::BattleFastMode = isOn;
  // There may be no current map, in which case only the stored value changes.
  if (MapParams::Current) MapParams::Current->RefreshLights();
}

// Picking the level already in force does nothing, so a fast mode set by hand survives it. A real
// change overrides fast mode: going from Low to High turns it off, and from Low to Middle turns it
// on even if the player had switched it off.
void GameSettingControl::RefreshQuality(QualityType quality) {
  if (quality == CommonDefine::Quality) return;
  // Stored before the scene is refreshed, because that call is not told the new level.
  CommonDefine::Quality = quality;
  QualityProperty = static_cast<int>(quality);
  BattleSceneManager::Instance()->RefreshQuality();
  SetFastMode(quality != QualityType::High);
}

void GameSettingControl::OnClickUserID() {
  Desktop::SetClipboard(UserIDProperty);
  UIManager::Instance()->PopWarningView("Tip_CopyToClipBoard");
}

void GameSettingControl::ChangeUserName() {
  // Leaves the settings before entering the championship page, so the two are not stacked.
  UIManager::Instance()->Back();
  UIManager::Instance()->Enter<ChampionshipControl>(std::make_shared<ChampionViewShowParameter>(true));
}

// Only a visitor with a network connection gets through to the binding page; the false says that
// this is not a login.
void GameSettingControl::VisitorAccountBind() {
  if (!HttpClient::CheckNetworkReachability()) return UIManager::Instance()->PopWarningView("NetworkError");
  if (!IsVisitorProperty) return UIManager::Instance()->PopWarningView("当前账号已绑定！");
  EnterLoginBind(false);
}

// A visitor has to confirm first, as switching loses the data, and the login page is entered only
// from the dialog's callback. A bound account goes there directly.
void GameSettingControl::SwitchAccount() {
  if (!HttpClient::CheckNetworkReachability()) return UIManager::Instance()->PopWarningView("NetworkError");
  if (!IsVisitorProperty) return EnterLoginBind(true);
  UIManager::Instance()->PopDialogView(std::make_shared<UIDialogShowParameter>(
      "账号切换", "当前为游客账号,切换会导致数据丢失！", nullptr, [] { EnterLoginBind(true); }));
}

void GameSettingControl::ToUserAgreement() { EnterPolicy(PolicyType::UserAgreemen); }

void GameSettingControl::ToPrivacyPolicy() { EnterPolicy(PolicyType::PrivacyPolicy); }

// A binding still marked as in progress is dropped back to None on leaving. Any other value, such
// as a finished binding, is kept. The reference makes the assignment reach GameComponent itself.
void GameSettingControl::OnClickClose() {
  int& binding = GameComponent::Instance()->CurUserBind;
  if (binding == static_cast<int>(BindPlatform::Binding)) binding = static_cast<int>(BindPlatform::None);
  UIManager::Instance()->Back();
}

}  // namespace game
