/// The main screen: five tabs side by side, and the bar of buttons that switches between them.
#pragma once

#include "game/config/records_fwd.h"
#include "game/core/red_point_type.h"
#include "game/ui/framework/screen.h"
#include "game/ui/framework/view_manager.h"

namespace engine {
class RectTransform;
}

namespace game {

struct UIMainScreenShowParameter : UIBaseShowParameter {};

class BottomButtonListItem : public ViewBind::Context, public ViewBind::ILockable {
 public:
  static inline Vector2 UnSelectedSizeDelta{200, 180};
  static inline Vector2 BeSelectedSizeDelta{280, 180};

  const BottomButtonType ButtonType;
  Property<std::string> SelectColorProperty;
  Property<bool> BeSelectedProperty;
  Property<Vector2> SizeDeltaProperty{UnSelectedSizeDelta};
  Property<int> RedPointCountProperty;
  Property<int> RedPointTypeProperty;
  Property<bool> IsUnlockedProperty;

  explicit BottomButtonListItem(int index);
  static void Describe(Type<BottomButtonListItem>& type);

  /// Also brings `IsUnlocked` and the label's colour up to date.
  bool CheckFunctionUnlock() override;
  void SetBeSelected(bool value);
  /// A locked button ignores it.
  void SetRedPoint(RedPointTypeEnum type, int count);
};

class MainScreenControl;

class MainScreenView : public ViewOf<MainScreenView, MainScreenControl> {
 public:
  Handle<SceneObject> BottomButtonsParent;

  static void Describe(Type<MainScreenView>& type);

  /// Narrows the one button while it widens the other.
  void StartSubViewChange(BottomButtonType last, BottomButtonType current);

 private:
  void OnCreated() override;
  void SetCorrectSizeDelta();
  Routine SubViewChange();

  Handle<RectTransform> m_LastSelected;
  Handle<RectTransform> m_CurretSelected;
  RoutineHandle m_SubViewChange;
};

class MainScreenControl : public ControlOf<MainScreenView> {
 public:
  BottomButtonType CurButtonType = BottomButtonType::None;

  Property<std::string> ResourceVersionProperty;
  Property<std::string> VersionProperty;
  Property<bool> ShowCancelSkillAreaProperty;
  Property<Vector3> ButtonBGRectProperty;
  Property<std::string> LevelProperty;
  /// Keeps taps off until the first battle starts.
  Property<bool> ShowMaskProperty;
  Collection<BottomButtonListItem> BottomButtonList;

  explicit MainScreenControl(MainScreenView* view);
  static void Describe(Type<MainScreenControl>& type);

  void Show(ShowParameter parameter) override;
  void RefreshControl() override;
  void AddListener() override;
  void RemoveListener() override;
  bool CheckInView(const TypeInfo* type) override;

  /// None before the first show, and for a type that has no tab of its own.
  Handle<UIBaseView> GetSubView(BottomButtonType type) const;
  bool CheckCurrentSubView(BottomButtonType type) const { return GetSubView(type).Get() == m_CurSubView.Get(); }
  /// The player sees the battle: it is the selected tab, and no pop-up lies over it.
  static bool IsBattleTabShown();
  static bool CheckFunctionUnlock(BottomButtonType type);
  static std::string GetFunctionUnlockText(BottomButtonType type);

 private:
  template <class Visit>
  static void ForEachListener(Visit visit);

  void InitSubView();
  void SelectButton(BottomButtonType type) { BottomButtonList.SelectItem(static_cast<int>(type)); }
  void OnBottomButtonListSelectionChange();
  /// False, after a toast, for a tab that is missing or locked.
  bool ShowSubView(BottomButtonType type);
  void EnterView(BottomButtonType type);
  void BattleStart();
  void RefreshSkillCancelArea();
  void RefreshFunctionUnlock(FunctionEnum function);
  void SetTalentLock();
  void RefreshTurretRedPoint(int count);
  template <BottomButtonType Tab>
  void RefreshRedPoint(RedPointTypeEnum type, int count);

  bool m_IsFirst = true;
  std::vector<Handle<UIBaseView>> m_SubView;
  Handle<UIBaseView> m_CurSubView;
  std::shared_ptr<BottomButtonListItem> m_LastBottomButtonListItem;
  /// The next switch goes on to the talents.
  bool m_IsTalent = false;
};

}  // namespace game
