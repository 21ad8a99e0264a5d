/// A row of the turret tab. It offers one operation, paid in coins: unlock, upgrade or star-up.
#pragma once

#include "game/core/zv_int.h"
#include "game/ui/screens/progression/turrets/turret_feature_strip.h"

namespace engine {
class Button;
}

namespace game {

class UIPlayTween;

enum class OperationState { Unlock, Upgrade, StarUp };

/// The banner that greets a new feature. The tab has one, and so has each row.
class FeatureBanner {
 public:
  /// Every so many levels bring extra damage.
  static constexpr int kBonusInterval = 10;

  Property<std::string> NewFeatureTipProperty;
  Property<std::string> BgColorProperty;
  Property<std::string> IconColorProperty;

  /// Activates the player's object and plays it. Harmless without a player.
  static void Play(UIPlayTween* player);

 protected:
  template <class Model>
  static void DescribeBanner(Type<Model>& type) {
    type.Field("NewFeatureTipProperty", &FeatureBanner::NewFeatureTipProperty);
    type.Field("BgColorProperty", &FeatureBanner::BgColorProperty);
    type.Field("IconColorProperty", &FeatureBanner::IconColorProperty);
  }

  void SetExtraDamageBanner();
  void SetStarBanner(const JsonClass::Star& star);
};

/// Loads a particle effect, and starts it at the anchor.
Routine PlayEffectAt(std::string effectName, Handle<SceneObject> anchor);

class TurretListItem : public ViewBind::Context, public FeatureBanner {
 public:
  std::shared_ptr<JsonClass::Turret> Turret;
  /// The most levels that one upgrade buys.
  int UpgradeCountNum = 1;
  ZVInt OperationCost;
  /// Told once the row's object is bound: only from then on can the row be paid for.
  Callback<void()> OnBound;

  Collection<LittleTurretFeatureItem> TurretFeatureList;
  Property<bool> ShowButtonProperty;
  Property<bool> BtnInteractableProperty;
  Property<std::string> NameProperty;
  Property<std::string> IconProperty;
  Property<std::string> TypeIconProperty;
  Property<std::string> LevelProperty;
  Property<std::string> StarLevelProperty;
  Property<bool> UnlockedProperty;
  Property<std::string> UnlockLevelProperty;
  Property<std::string> UpgradeCostProperty;
  Property<std::string> DamageProperty;
  Property<std::string> DamageAddProperty;
  /// The operation's caption.
  Property<std::string> UpgradeCountProperty;
  Property<std::string> CostColorProperty;
  Property<float> LevelProgressValueProperty;

  static void Describe(Type<TurretListItem>& type);

  /// A step of 0 keeps the present one.
  void Refresh(std::shared_ptr<JsonClass::Turret> turret, int step = 0);
  void RefreshUpgredeInfo(int step);
  void ItemObjectInit() override;

  void OnClickItem();
  void OnClickUpgrade();
  void ChangeMainTurret();

 private:
  /// What the level texts were made from.
  struct Standing {
    const JsonClass::Turret* Turret = nullptr;
    int Level = 0;
    int StarLevel = 0;

    bool operator==(const Standing&) const = default;
  };

  bool HasTurret() const;
  void RefreshLevel();
  void RefreshLevelProgress();
  void RefreshFeatures();
  void OfferUnlock();
  void OfferUpgrade();
  void OfferStarUp();
  void Offer(OperationState state, ZVInt cost, std::string caption);
  void SetButtonColor(ZVInt cost, OperationState state);
  bool StarUp();
  void Upgrade();
  void PlayEffect();

  int m_TargetLevel = 0;
  Standing m_LastStanding;
  Handle<Button> m_Button;
  Handle<UIPlayTween> m_PlayTween;
  Handle<GridLayout> m_FeatureGrid;
  /// The strip's last star, which is the next to be bought.
  std::shared_ptr<JsonClass::Star> m_NewFeatureData;
};

}  // namespace game
