/// The main turret's figures and stars, beside those of the base that it stands on.
#pragma once

#include "game/ui/screens/progression/attribute_info.h"
#include "game/ui/screens/progression/turrets/turret_detail.h"

namespace engine {
class RectTransform;
class ScrollView;
}  // namespace engine

namespace game {

struct UIMainTurretDetailShowParams : UIBaseShowParameter {
  explicit UIMainTurretDetailShowParams(std::shared_ptr<JsonClass::Turret> turret) : Turret(std::move(turret)) {}

  std::shared_ptr<JsonClass::Turret> Turret;
};

class MainTurretDetailControl;

class MainTurretDetailView : public ViewOf<MainTurretDetailView, MainTurretDetailControl>, public SwitchingView {
 public:
  Handle<ScrollView> ScrollRect;
  float ShowTipTime = 0;

  static void Describe(Type<MainTurretDetailView>& type);

  /// Scrolls the widget to the middle once this frame's layout is done.
  void CenterOnItem(RectTransform* widget) { Start(CenterAfterFrame(widget)); }

 private:
  Routine CenterAfterFrame(Handle<RectTransform> widget);
  void MoveToCenter(RectTransform& widget);
};

class MainTurretDetailControl : public ControlOf<MainTurretDetailView>, public TurretSheet {
 public:
  Property<std::string> TurretIconProperty;
  Property<std::string> TurretNameProperty;
  Property<std::string> TipProperty;
  Collection<AttributeInfo> MainTurretAttributeList;

  // The base.
  Property<int> LevelProperty;
  Property<std::string> LifeProperty;
  Property<std::string> LifeAddProperty;
  std::shared_ptr<AttributeInfo> TurretCountAttribute;

  explicit MainTurretDetailControl(MainTurretDetailView* view);
  static void Describe(Type<MainTurretDetailControl>& type);

  /// Without an argument record it shows the main turret in place.
  void Show(ShowParameter parameter) override;
  void AddListener() override;
  void RemoveListener() override;
  void OnClickChange();
  void OnClickAttribute();
  void OnClickClose();

 private:
  void OnMainTurretChange();
  void RefreshPanel();
  void RefreshTurretInfo();
  void RefreshPlayerBaseInfo();

  std::shared_ptr<JsonClass::Turret> m_Turret;
};

}  // namespace game
