/// The screen on which adverts are watched for one of the three timed boosts.
#pragma once

#include "game/player/player_enums.h"
#include "game/ui/framework/screen.h"

namespace game {

class AdvertisingControl;
class PlayerBuff;

struct UIAdvertisingShowParameter : UIBaseShowParameter {
  explicit UIAdvertisingShowParameter(game::AdvertisingType type) : AdvertisingType(type) {}

  game::AdvertisingType AdvertisingType;
};

class AdvertisingView : public ViewOf<AdvertisingView, AdvertisingControl> {
 public:
  /// One is lit for each advert watched towards the next diamond bonus.
  std::vector<Handle<SceneObject>> Stars;
  std::vector<Handle<SceneObject>> StarsAuto;
  Handle<SceneObject> BigStar;
  Handle<SceneObject> BigStarAuto;

  static void Describe(Type<AdvertisingView>& type);

  void LightStars(AdvertisingType type, int count);
  void StartRefreshing();

 private:
  Routine RefreshEachSecond();

  RoutineHandle m_Refreshing;
};

class AdvertisingControl : public ControlOf<AdvertisingView> {
 public:
  Property<std::string> CurrentDiamondRemainProperty;
  Property<std::string> TitleProperty;  ///< Stale for the automatic attack.
  Property<std::string> RemainTimeProperty;
  Property<float> RemainTimeProcessProperty;
  Property<std::string> ExtraAwardProperty;
  Property<std::string> AlreadyWatchCountProperty;
  Property<bool> CanClickButtonProperty;
  Property<bool> CanAddProperty;  ///< No boost time is left.
  Property<bool> AutoBoxIsActiveProperty;
  Property<bool> AutoAttackIsActiveProperty;
  Property<bool> AutoSkillIsActiveProperty;
  Property<int> AdvertisingTypeIndexProperty;

  using ControlOf::ControlOf;
  static void Describe(Type<AdvertisingControl>& type);

  void Show(ShowParameter parameter) override;
  void Hide() override;
  void AddListener() override;
  void RemoveListener() override;

  void WatchAds();
  void OnClickClose();
  void OnClickAutoAttack();
  void OnClickAutoSkill();
  void OnClickAutoBox();
  void RefreshBuffRemainTime();

 private:
  void PlayerBuffRefresh() { RefreshAll(m_AdvertisingType); }
  void RefreshAll(AdvertisingType type);
  void RefreshCommon();
  void RefreshStars();
  void RefreshDiamondRemain();
  /// After an advert has paid: lights its star, and counts a completed bonus towards the day's cap.
  void PlayEffect();
  /// Whether all of another advert's time fits under the boost's maximum.
  bool HasRoom() const;

  std::shared_ptr<PlayerBuff> m_PlayerBuff;  ///< As of the last refresh; null when none ran.
  AdvertisingType m_AdvertisingType = AdvertisingType::AddAtkBuff;
};

}  // namespace game
