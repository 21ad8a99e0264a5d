/// The settings: sound, graphics, the account and the policies.
#pragma once

#include "game/core/common_define.h"
#include "game/ui/framework/screen.h"

namespace game {

class GameSettingControl;

class GameSettingView : public ViewOf<GameSettingView, GameSettingControl> {};

/// The switches reach storage with the player's next save.
class GameSettingControl : public ControlOf<GameSettingView> {
 public:
  // These switches mirror the values in CommonDefine. Setting one alone changes what the page
  // shows, not what the game does.
  Property<bool> MusicIsActiveProperty;
  Property<bool> EffectIsActiveProperty;
  Property<bool> FastModeisActiveProperty;
  // The QualityType as a number.
  Property<int> QualityProperty;
  Property<bool> IsVisitorProperty;
  Property<std::string> UserIDProperty;
  Property<std::string> UserNameProperty;

  using ControlOf::ControlOf;
  static void Describe(Type<GameSettingControl>& type);

  void Show(ShowParameter parameter) override;
  void AddListener() override;
  void RemoveListener() override;

  void OnClickMusic();
  void OnClickEffect();
  // Goes by the property, which Show has filled from the stored value.
  void OnClickFastMode() { SetFastMode(!FastModeisActiveProperty); }
  void OnClickLow() { RefreshQuality(QualityType::Low); }
  void OnClickMiddle() { RefreshQuality(QualityType::Middle); }
  void OnClickHigh() { RefreshQuality(QualityType::High); }
  void OnClickUserID();
  void ChangeUserName();
  void VisitorAccountBind();
  void SwitchAccount();
  void ToUserAgreement();
  void ToPrivacyPolicy();
  void OnClickClose();

 private:
  // Also called by RefreshQuality, so it takes the wanted state instead of flipping the present
  // one.
  void SetFastMode(bool isOn);
  // Does nothing if the level is unchanged; otherwise it sets fast mode too.
  void RefreshQuality(QualityType quality);
  // Runs from Show and again on E_RefreshIsVicitor.
  void RefreshIsVisitor();
};

}  // namespace game
