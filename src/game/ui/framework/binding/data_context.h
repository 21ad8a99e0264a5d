/// The components that carry a view model for the bindings below them.
#pragma once

#include "game/ui/framework/model/context.h"

namespace game {

class WidBaseBinding;

/// Each lookup takes the path as its binding wrote it. An error in the model is logged and gives nothing.
class WidDataContext : public Component {
 public:
  ViewBind::Command FindCommand(const std::string& path, WidBaseBinding* binding) const;
  ViewBind::FoundProperty FindProperty(const std::string& path, WidBaseBinding* binding) const;
  ViewBind::CollectionBase* FindCollection(const std::string& path, WidBaseBinding* binding) const;

  /// Null for a component context.
  const std::shared_ptr<ViewBind::Context>& Model() const { return m_Model; }

 protected:
  void Carry(std::shared_ptr<ViewBind::Context> model);

  Handle<ViewBind::IContext> _context;

 private:
  template <class Result>
  Result Ask(Result (ViewBind::IContext::*find)(std::string_view, ViewBind::IBinding*), std::string_view what,
             const std::string& path, WidBaseBinding* binding) const;

  std::shared_ptr<ViewBind::Context> m_Model;
};

/// On the root of a screen.
class WidRootContext : public WidDataContext {
 public:
  Handle<ViewBind::ComponentContext> defaultContext;

  static void Describe(Type<WidRootContext>& type);
  /// Does not re-bind what is already bound.
  void SetContext(std::shared_ptr<ViewBind::Context> context) { Carry(std::move(context)); }

 private:
  void OnCreated() override;
};

/// On one row of a list. A tap on the row's own button selects it.
class WidItemDataContext : public WidDataContext {
 public:
  /// The view model's class, for a row that no list binding feeds: it lets the content check follow the row's paths.
  std::string ModelClass;
  int Index = 0;
  CallbackList<void()> OnSelectedChange;

  static void Describe(Type<WidItemDataContext>& type);

  /// Joins a row that the screen's template placed, and which carries this component, to a view model.
  static void BindExist(SceneObject* obj, std::shared_ptr<ViewBind::Context> context, int index);
  /// Re-binds the row.
  void SetContext(std::shared_ptr<ViewBind::Context> context);

  bool Selected() const { return _selected; }
  void SetSelected(bool selected);
  void OnClick();

 private:
  void OnCreated() override;

  bool _selected = false;
};

/// Puts its path in front of those of the bindings below it.
class WidMasterPath : public Component {
 public:
  std::string MasterPath;

  static void Describe(Type<WidMasterPath>& type);
  /// With those of the master paths above.
  std::string GetFullPath() const;
};

/// Does nothing; a screen may carry it.
class QuickStartFinalizer : public Component {};

}  // namespace game
