/// The turret tab: the base with its star-up, the main turret, and the list of the other turrets.
#pragma once

#include "game/ui/screens/progression/attribute_info.h"
#include "game/ui/screens/progression/turrets/turret_list_item.h"

namespace engine {
class RectTransform;
}

namespace game {

struct UITurretEditShowParameter : UIBaseShowParameter {};

/// One of the buttons that choose how many levels an upgrade buys.
class TurretUpLevelListItem : public ViewBind::Context {
 public:
  const int UpVaule;
  Property<std::string> ShowTextProperty;
  Property<bool> BeSelectedProperty;

  explicit TurretUpLevelListItem(int levels);
  static void Describe(Type<TurretUpLevelListItem>& type);
};

class TurretEditControl;

class TurretEditView : public ViewOf<TurretEditView, TurretEditControl> {
 public:
  std::vector<Handle<SceneObject>> LevelUpEffectTargetTransArray;
  /// The banner of every tenth base star.
  Handle<UIPlayTween> PlayTween;
  Handle<UIPlayTween> UIShowPlayTween;
  /// Optional: where the tab's own strip of the main turret's stars must fit.
  Handle<GridLayout> FeatureGrid;
  Handle<SceneObject> MainTurret;
  /// Optional: the scrolled content of the side-turret list.
  Handle<RectTransform> TurretContent;

  static void Describe(Type<TurretEditView>& type);
  void Play() { FeatureBanner::Play(PlayTween); }

 private:
  void OnCreated() override;
};

class TurretEditControl : public ControlOf<TurretEditView>, public FeatureBanner {
 public:
  AttributeInfo PlayerBaseLifeAttribute{"PlayerBaseLife"};
  Collection<TurretUpLevelListItem> TurretUpLevelList;
  Collection<TurretListItem> PlayerBaseTurretList;
  Collection<LittleTurretFeatureItem> TurretFeatureList;
  Property<std::string> LevelProperty;
  Property<std::string> IconProperty;
  Property<std::string> BaseFightPowerProperty;
  Property<std::string> AllAttributePercentProperty;
  Property<std::string> BaseSkinIconProperty;
  Property<bool> ShowStarUPButtonProperty;
  Property<bool> BtnInteractableProperty;
  Property<std::string> CostColorProperty;
  Property<std::string> UpgradeCostProperty;
  Property<float> PlayerBaseCostProgressProperty;
  Property<std::string> SliderColorProperty;
  Property<std::string> UpgradeButtonProperty;
  Property<std::string> CoinProperty;
  Property<std::string> DiamondProperty;

  // These stay empty.
  Property<std::string> UpgradeCountProperty;
  Property<float> AutoAttackProgressProperty;
  Property<std::string> AutoAttackProgressStringProperty;
  Property<std::string> LevelTipProperty;

  explicit TurretEditControl(TurretEditView* view);
  static void Describe(Type<TurretEditControl>& type);

  void Show(ShowParameter parameter) override;
  void Hide() override;
  void AddListener() override;
  void RemoveListener() override;
  void Refresh();
  /// Whether the coins exceed the costliest operation of the base and the side turrets.
  bool CoinIsEnoughToOperate() const;

  void OnClickStarUP();
  void OnClickChange();
  void OnClickBase() {}
  void Close();
  void PlayEffect();

 private:
  void OnStepSelected();
  int SelectedStep() const { return m_LastUpLevelItem ? m_LastUpLevelItem->UpVaule : 1; }
  void ApplyStep();
  void RefreshLevel();
  void RefreshIcon();
  void RefreshCoin();
  void RefreshTurretList();
  void RefreshUpgradeInfo();
  void RefreshBottomRedPoint() const;
  bool HasChipsForStarUp() const;

  std::shared_ptr<JsonClass::PlayerBase> m_PlayerBase;
  int m_LastLevel = 0;
  std::shared_ptr<TurretUpLevelListItem> m_LastUpLevelItem;
  std::shared_ptr<TurretListItem> m_MainTurretListItem;
};

}  // namespace game
