/// What all binding components share: their life, and how a path finds its data context.
#pragma once

#include <map>

#include "game/ui/framework/binding/data_context.h"

namespace game {

enum class WidBindingDirection { TwoWay, ModelToViewOnly, ViewToModelOnly };
enum class WidBindingInitialValue { TakeFromModel, TakeFromView };

constexpr bool NeedsViewTracking(WidBindingDirection d) { return d != WidBindingDirection::ModelToViewOnly; }
constexpr bool NeedsViewUpdate(WidBindingDirection d) { return d != WidBindingDirection::ViewToModelOnly; }

/// Binds when it starts, or earlier when its row is given a view model, and stays bound while hidden.
class WidBaseBinding : public Component, public ViewBind::IBinding {
 public:
  /// What a path must lead to.
  enum class Leaf { Command, List, Text, Number, Bool, Vector, Color, Sprite };
  struct Reference {
    std::string Path;
    Leaf Wanted;
  };

  void UpdateBinding();
  void OnContextChange() override { UpdateBinding(); }
  std::vector<std::string> ReferencedPaths() const override;
  virtual std::vector<Reference> References() const = 0;

  /// Null when there is no data context above.
  WidDataContext* GetContext(const std::string& path);
  /// The path as the model sees it: without its depth, and behind its master path.
  std::string GetFullCleanPath(const std::string& path) const;
  void UpdateMasterPath();

 protected:
  virtual void Bind() = 0;
  /// An override calls this one.
  virtual void Unbind();
  /// Puts the model's value into the widget.
  virtual void OnChange() {}
  void OnCreated() override;
  void OnStart() override;
  void OnDestroyed() override { Unbind(); }

  /// Finds a value and has OnChange follow it until Unbind. Without a context, logs `warning` if there is one.
  ViewBind::FoundProperty Watch(const std::string& path, std::string_view warning = {});
  /// Runs a write to the model whose announcement must not come back to the widget.
  template <class Write>
  void IgnoringChanges(Write write) {
    _ignoreChanges = true;
    Guarded(write);
    _ignoreChanges = false;
  }

  bool _ignoreChanges = false;

 private:
  void OnModelChange() { OnChange(); }

  std::map<int, Handle<WidDataContext>> _contexts;  ///< By depth.
  std::map<int, std::string> _masterPaths;
  std::vector<ViewBind::FoundProperty> m_Watched;
  bool _updated = false;
};

class WidBinding : public WidBaseBinding {
 public:
  std::string Path;

  static void Describe(Type<WidBinding>& type);
};

class WidMultiBinding : public WidBaseBinding {
 public:
  std::vector<std::string> Paths;

  static void Describe(Type<WidMultiBinding>& type);

 protected:
  std::vector<Reference> EachPathAs(Leaf wanted) const;
};

/// A text or a number keeps its type, so that a format can style it. Anything else is the empty text.
FormatArgument GetTextValue(const ViewBind::FoundProperty& property);
/// A number takes the text only when it parses.
void SetTextValue(const ViewBind::FoundProperty& property, const std::string& text);
std::optional<double> GetNumericValue(const ViewBind::FoundProperty& property);
/// An integer takes the value truncated and clamped, and is left alone by NaN.
void SetNumericValue(const ViewBind::FoundProperty& property, double value);

/// The exchange of a binding that also reads its widget, once a frame.
template <class Parent, class Value>
class WidPolling : public Parent {
 public:
  WidBindingDirection Direction = WidBindingDirection::TwoWay;
  WidBindingInitialValue InitialValue = WidBindingInitialValue::TakeFromModel;

  static void Describe(Type<WidPolling>& type) {
    type.template Base<Parent>();
    type.Field("Direction", &WidPolling::Direction);
    type.Field("InitialValue", &WidPolling::InitialValue);
  }

 protected:
  /// The widget's.
  virtual Value GetValue() const = 0;
  virtual void SetValue(Value value) = 0;

 private:
  void OnStart() override {
    Parent::OnStart();
    if (InitialValue != WidBindingInitialValue::TakeFromView) return;
    _inited = true;
    this->WriteModel(_prevValue = GetValue());
  }

  void OnUpdate() override {
    if (!NeedsViewTracking(Direction)) return;
    if (const Value value = GetValue(); !this->IsSame(value, _prevValue)) this->WriteModel(_prevValue = value);
  }

  void ShowValue(Value value) final {
    if (!_inited && InitialValue == WidBindingInitialValue::TakeFromView) return;
    _inited = true;
    if (NeedsViewUpdate(Direction)) SetValue(_prevValue = value);
  }

  Value _prevValue{};
  bool _inited = false;
};

}  // namespace game
