/// View models, and the walk that turns a member path such as "Items.SelectedItem.Name" into what it names.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/ui/framework/model/property.h"

namespace game::ViewBind {

class CollectionBase;
using Command = Callback<void()>;

/// A binding component, as the model sees it.
class IBinding {
 public:
  /// An object on one of its paths was replaced.
  virtual void OnContextChange() = 0;
  virtual std::vector<std::string> ReferencedPaths() const = 0;

 protected:
  ~IBinding() = default;
};

/// What a path's last segment names: a model's bindable value, held weakly, or a snapshot of a plain member.
/// An enumeration's snapshot is an int.
class FoundProperty {
 public:
  FoundProperty() = default;
  explicit FoundProperty(PropertyBase* live) : m_Property(live) {}
  explicit FoundProperty(std::shared_ptr<PropertyBase> snapshot) : m_Property(snapshot.get()), m_Snapshot(snapshot) {}

  PropertyBase* Get() const { return m_Property; }
  /// Null unless the value is exactly a T.
  template <class T>
  Property<T>* As() const {
    return m_Property && m_Property->IsOfType(typeid(T)) ? static_cast<Property<T>*>(Get()) : nullptr;
  }

 private:
  Handle<PropertyBase> m_Property;
  std::shared_ptr<PropertyBase> m_Snapshot;
};

/// Whatever paths can start from. A missing member, or a null on the way, gives nothing; a negative index or a method
/// that takes an argument throws. `binding` is recorded with every list and slot that the path passes through.
class IContext {
 public:
  Command FindCommand(std::string_view path, IBinding* binding);
  FoundProperty FindProperty(std::string_view path, IBinding* binding);
  CollectionBase* FindCollection(std::string_view path, IBinding* binding);

 protected:
  virtual ~IContext() = default;
};

/// The base of every view model. A subclass is Registered, and publishes what paths may name in its `Describe`.
class Context : public Object, public IContext {
 public:
  static constexpr std::string_view VariableContextPostfix = "ViewBindVariableContext";

  /// The list row that shows this view model, if any.
  Handle<SceneObject> itemObject;

  /// Runs once `itemObject` is set.
  virtual void ItemObjectInit() {}
  virtual void AddBindingDependency(IBinding* /*binding*/) {}
};

/// Lets paths start from a scene component.
class ComponentContext : public Component, public IContext {};

class CommandContext {
 public:
  explicit CommandContext(Command command) : _command(std::move(command)) {}
  const Command& GetValue() const { return _command; }

 private:
  Command _command;
};

/// The bindings whose last walk passed through something that can be replaced.
class BindingDependencies {
 public:
  void Add(IBinding* binding);
  /// Forgets them all, and has those that still live resolve their paths again.
  void Rebind();

 private:
  std::vector<Handle<IBinding>> m_Bindings;
};

class VariableContextBase : public Context {
 public:
  /// Raised after every store, even of the value already held.
  CallbackList<void()> OnChange;

  void AddBindingDependency(IBinding* binding) override { _dependencies.Add(binding); }
  Context* BaseValue() const { return _value.get(); }

 protected:
  explicit VariableContextBase(std::shared_ptr<Context> value) : _value(std::move(value)) {}
  void Store(std::shared_ptr<Context> value);

  std::shared_ptr<Context> _value;

 private:
  BindingDependencies _dependencies;
};

/// A slot for one view model. Published as "<Name>ViewBindVariableContext", it is what the segment <Name> leads
/// through.
template <class T>
class VariableContext : public VariableContextBase {
 public:
  using Content = T;

  explicit VariableContext(std::shared_ptr<T> value = nullptr) : VariableContextBase(std::move(value)) {}

  std::shared_ptr<T> Value() const { return std::static_pointer_cast<T>(_value); }
  void SetValue(std::shared_ptr<T> value) { Store(std::move(value)); }
};

}  // namespace game::ViewBind
