/*
 * Holds the view model that bindings query for properties, commands and collections, and re-binds
 * a row when its model is replaced. Lookups go through Ask, which has the binding complete its
 * path and turns a thrown error into a log line and an empty result. A row's tap travels up to the
 * list binding, and the selected state comes back down through SetSelected.
 */
#include "game/ui/framework/binding/data_context.h"

#include "engine/ui/controls/button.h"
#include "game/core/brevik_debug.h"
#include "game/ui/framework/binding/list_binding.h"

namespace game {
namespace {

const Registered<WidRootContext, WidItemDataContext, WidMasterPath, QuickStartFinalizer> kTypes;

template <class Binding>
void RebindAll(const SceneObject& row) {
  for (const Handle<Binding>& binding : row.GetComponentsInChildren<Binding>()) {
    if (binding) binding->UpdateBinding();  // An inner list destroys its rows, and their bindings, as it re-binds.
  }
}

}  // namespace

void WidDataContext::Carry(std::shared_ptr<ViewBind::Context> model) {
  // The lookup handle is taken before the move empties the argument. The shared pointer is what
  // keeps the model alive.
  _context = model.get();
  m_Model = std::move(model);
}

template <class Result>
Result WidDataContext::Ask(Result (ViewBind::IContext::*find)(std::string_view, ViewBind::IBinding*),
                           std::string_view what, const std::string& path, WidBaseBinding* binding) const {
  // An empty result means a null pointer, command or property, so callers must test what they get.
  if (!_context) return {};
  try {
    return (_context.Get()->*find)(binding->GetFullCleanPath(path), binding);
  } catch (const std::exception& error) {
    BrevikDebug::LogError(Format("Failed to find {0} {1}\n{2}", what, path, error.what()));
    return {};
  }
}

ViewBind::Command WidDataContext::FindCommand(const std::string& path, WidBaseBinding* binding) const {
  return Ask(&ViewBind::IContext::FindCommand, "command", path, binding);
}

ViewBind::FoundProperty WidDataContext::FindProperty(const std::string& path, WidBaseBinding* binding) const {
  return Ask(&ViewBind::IContext::FindProperty, "property", path, binding);
}

ViewBind::CollectionBase* WidDataContext::FindCollection(const std::string& path, WidBaseBinding* binding) const {
  return Ask(&ViewBind::IContext::FindCollection, "collection", path, binding);
}

void WidRootContext::Describe(Type<WidRootContext>& type) {
  type.Field("defaultContext", &WidRootContext::defaultContext);
}

void WidRootContext::OnCreated() {
  // A model set before creation wins over the default. The default goes into the lookup handle
  // alone, so Model() stays null for it.
  if (!_context) _context = defaultContext;
}

void WidItemDataContext::Describe(Type<WidItemDataContext>& type) {
  type.Field("ModelClass", &WidItemDataContext::ModelClass);
}

void WidItemDataContext::OnCreated() {
  if (Button* button = GetComponent<Button>()) button->Clicked.Add(this, &WidItemDataContext::OnClick);
}

void WidItemDataContext::BindExist(SceneObject* obj, std::shared_ptr<ViewBind::Context> context, int index) {
  const Handle<WidItemDataContext> row = Require(obj, "the row").GetComponent<WidItemDataContext>();
  row->SetContext(context);
  row->Index = index;
  // The model gets its row object before ItemObjectInit runs, so the initialiser can use it. The
  // context was passed on as a copy above because it is still needed here.
  Require(context, "the row's view model").itemObject = obj;
  context->ItemObjectInit();
}

void WidItemDataContext::SetContext(std::shared_ptr<ViewBind::Context> context) {
  // The new model must be in place first, since the re-binding below looks its paths up in it.
  Carry(std::move(context));
  RebindAll<WidBinding>(*Owner());
  RebindAll<WidMultiBinding>(*Owner());
}

void WidItemDataContext::SetSelected(bool selected) {
  // The new state is stored before the handlers run, so they read it from Selected(). Setting the
  // same state again notifies nobody.
  if (std::exchange(_selected, selected) != selected) OnSelectedChange();
}

// Does not mark the row itself: the list binding selects the item in the collection, whose change
// then updates the rows.
void WidItemDataContext::OnClick() {
  if (auto itemsSource = Owner()->GetComponentInParent<WidItemsSourceBinding>())
    itemsSource->OnSelectionChange(Owner());
}

void WidMasterPath::Describe(Type<WidMasterPath>& type) { type.Field("MasterPath", &WidMasterPath::MasterPath); }

std::string WidMasterPath::GetFullPath() const {
  // The search starts at the parent so that it does not find this component again. With "Shop"
  // above and "Items" here, the result is "Shop.Items".
  const WidMasterPath* outer = Owner()->Parent() ? Owner()->Parent()->GetComponentInParent<WidMasterPath>() : nullptr;
  const std::string outerPath = outer ? outer->GetFullPath() : "";
  return outerPath.empty() ? MasterPath : outerPath + "." + MasterPath;
}

}  // namespace game
