/// The three pieces of every screen: its view, its view model and its argument record.
#pragma once

#include <memory>

#include "game/ui/framework/model/collection.h"

namespace engine {
class Raycaster;
}

namespace game {

class UIBaseControl;
class WidRootContext;

using ViewBind::Collection;
using ViewBind::Property;

/// Read as bits: 2 is "pop", 4 is "do nothing".
enum class UIShowType {
  HideOther = 1,  ///< Hides the current screen and takes its place.
  Pop = 2,        ///< Becomes current over the screen below, until UIManager::Back.
  DoNothing = 4,  ///< Is only shown: no history, never current, no blur.
  PopAndDoNothing = 6,
};
enum class UIHideType { None, SetActive, Destroy };
enum class UILayer { Base, Bottom, Middle, Top, Custom };

struct UIBaseShowParameter {
  virtual ~UIBaseShowParameter() = default;
};
using ShowParameter = std::shared_ptr<UIBaseShowParameter>;

/// The record as a T; null when there is none, or it is another kind.
template <class T>
std::shared_ptr<T> ParameterAs(const ShowParameter& parameter) {
  return std::dynamic_pointer_cast<T>(parameter);
}

/// Sits on the root of a screen's template, carries its settings, and owns its view model. Derive through ViewOf.
class UIBaseView : public Component {
 public:
  Handle<WidRootContext> RootContext;
  std::shared_ptr<UIBaseControl> Control;
  game::UIShowType UIShowType = game::UIShowType::HideOther;
  game::UIHideType UIHideType = game::UIHideType::SetActive;
  game::UILayer UILayer = game::UILayer::Base;
  /// The view model listens to the bus for its whole life, not only while it is shown.
  bool ListenerLifeWithoutView = false;
  Handle<SceneObject> NotchTransform;

  static void Describe(Type<UIBaseView>& type);

  /// Switches input to this screen, but not to the screens embedded in it.
  virtual void SetGraphicRaycasterState(bool value);
  virtual const TypeInfo& ControlType() const = 0;

 protected:
  /// Ends by making the view model, so an override that prepares something for it calls this last.
  void OnCreated() override;

 private:
  virtual std::shared_ptr<UIBaseControl> CreateControl() = 0;
  void InitContext(std::shared_ptr<UIBaseControl> control);

  std::vector<Handle<Raycaster>> m_GraphicRaycasters;
};

/// A screen's view model. Derive through ControlOf.
class UIBaseControl : public ViewBind::Context {
 public:
  Handle<UIBaseView> View;
  Property<bool> IsShowProperty;

  static void Describe(engine::Type<UIBaseControl>& type);

  /// The view model's own class.
  const TypeInfo* GetType() const { return &TypeOf(*this); }
  bool IsShow() const { return IsShowProperty; }

  /// Does nothing while shown. Ends with RefreshControl.
  virtual void Show(ShowParameter showParameter);
  /// Does nothing while hidden. Ends by letting the next waiting pop-up open, which may be this very screen again:
  /// an override takes what it needs from its fields before it calls this.
  virtual void Hide();
  /// Switches input on and announces E_UIShow.
  virtual void RefreshControl();
  virtual void AddListener() {}
  virtual void RemoveListener() {}
  /// Whether a screen of that type is what the player sees of this one.
  virtual bool CheckInView(const TypeInfo* type) { return type == GetType(); }

 protected:
  explicit UIBaseControl(UIBaseView* view) : View(view) {}
};

/// `class MailView : public ViewOf<MailView, MailControl>`: makes a MailControl from a `MailView*` when it is created.
template <class Self, class Model>
class ViewOf : public UIBaseView {
 public:
  /// Null until the view is created.
  Model* ViewModel() const { return static_cast<Model*>(Control.get()); }
  const TypeInfo& ControlType() const override { return TypeOf<Model>(); }

 private:
  std::shared_ptr<UIBaseControl> CreateControl() override { return std::make_shared<Model>(static_cast<Self*>(this)); }
};

/// `class MailControl : public ControlOf<MailView>`: a view model that knows its view's class.
template <class ViewClass>
class ControlOf : public UIBaseControl {
 public:
  explicit ControlOf(ViewClass* view) : UIBaseControl(view), m_View(view) {}

 protected:
  Handle<ViewClass> m_View;
};

}  // namespace game
