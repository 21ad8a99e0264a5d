/// The screen navigator: opens screens by their view model's type, keeps the history, and closes the current one.
#pragma once

#include <array>
#include <map>
#include <set>

#include "game/core/mono_singleton.h"
#include "game/ui/framework/screen.h"

namespace engine {
class InterfaceCamera;
class RectTransform;
}  // namespace engine

namespace game {

class Blur;
struct UIDialogShowParameter;
struct UILevelUpTipShowParameter;
struct UIWarningShowParameter;

class UIManager : public MonoSingleton<UIManager> {
 public:
  std::shared_ptr<UIBaseControl> CurrentUIControl;
  const TypeInfo* CurrentUIType = nullptr;
  /// Holds what follows the world: health bars, damage numbers, supply drops.
  Handle<SceneObject> HPRoot;
  /// One of each for the layers Base to Top.
  std::vector<Handle<SceneObject>> UIParents;
  std::vector<Handle<InterfaceCamera>> UICameras;
  Vector2 UINotchMinPosition;
  Vector2 UINotchMaxPosition;
  /// A single toast is showing.
  bool ShowWarning = false;
  bool InBattleFieldView = false;
  bool TalentLock = false;
  bool SigninLock = false;
  /// Blocks all input while it is active.
  Handle<SceneObject> Mask;

  static void Describe(Type<UIManager>& type);

  /// A cached screen is shown when this returns, a new one in the next frame. A pop-up type waits for its turn; any
  /// other request for a screen that is current or loading is dropped.
  template <class T>
  void Enter(ShowParameter showParameter = nullptr, SceneObject* customParent = nullptr) {
    EnterInTurn(&TypeOf<T>(), std::move(showParameter), customParent);
  }
  /// Passes the pop-up queue by.
  void Enter(const TypeInfo* type, ShowParameter showParameter = nullptr, SceneObject* customParent = nullptr);
  void Back();
  void ClearUIHistory() { m_UIHistroy.clear(); }

  void PopDialogView(std::shared_ptr<UIDialogShowParameter> parameter);
  void PopWarningView(std::shared_ptr<UIWarningShowParameter> parameter);
  /// A single toast of one second, by text key.
  void PopWarningView(const std::string& text);
  /// The same, for a text that is already in the player's language.
  void PopLocalizedWarning(const std::string& text);
  void PopLevelUpTipView(std::shared_ptr<UILevelUpTipShowParameter> parameter);

  /// Null for a screen that was never opened, or that is destroyed when it hides.
  std::shared_ptr<UIBaseControl> GetUIControlByType(const TypeInfo* type) const;
  template <class T>
  std::shared_ptr<T> GetUIControl() const {
    return std::dynamic_pointer_cast<T>(GetUIControlByType(&TypeOf<T>()));
  }

  /// Whether it is one of the types that open one at a time.
  bool CheckCanPop(const UIBaseControl& control) const { return m_Pop.contains(control.GetType()); }
  /// Whether a screen of that type is loading or shown, even if it lies under another.
  bool IsOpening(const TypeInfo* type) const;
  void SetBlur(const UIBaseControl& control);
  void SetCamera(UIBaseView* view, bool hide);
  void SetNotchPosition(const std::string& /*text*/) {}
  void DestroyLoadingGameObject();
  void InitClickEffect(Vector2 position);

 private:
  void Init() override;
  void OnUpdate() override;
  void InitPopViewHashset();
  void EnterInTurn(const TypeInfo* type, ShowParameter showParameter, SceneObject* customParent);
  Routine Load(const TypeInfo* type, ShowParameter showParameter, Handle<SceneObject> customParent);
  void PlaceInLayer(const UIBaseView& view, SceneObject* customParent) const;
  void OnLoadControlSuccess(std::shared_ptr<UIBaseControl> control, ShowParameter showParameter);
  void ClosePop();
  const TypeInfo* PopHistory();

  std::map<const TypeInfo*, std::shared_ptr<UIBaseControl>> m_UI;
  std::set<const TypeInfo*> m_Pop;
  std::vector<const TypeInfo*> m_UIHistroy;
  std::set<const TypeInfo*> m_Loading;
  std::vector<Handle<Blur>> m_Blurs;  ///< For the layers above Base.
  Handle<SceneObject> m_Placeholder;
  Handle<RectTransform> m_ClickEffectParent;
  std::array<std::vector<Handle<UIBaseView>>, 5> m_ViewInLayers;
  bool m_Press = false;
  float m_PressTime = 0;
  Vector2 m_PressPosition;
};

}  // namespace game
