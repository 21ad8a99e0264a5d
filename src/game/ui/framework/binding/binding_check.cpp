/*
 * Checks the bindings of a UI prototype against the registered types, without needing a live view
 * model. Checker walks the object tree with a stack of context types, and Resolve follows each
 * path member by member to the type it ends in. A step that fails throws Unresolved, which Try
 * turns into an entry of Problems, so one bad path does not hide the next. Lists pass their item
 * type on to their row template and placed rows.
 */
#include "game/ui/framework/binding/binding_check.h"

#include <set>

#include "game/ui/framework/binding/list_binding.h"
#include "game/ui/framework/binding/wid_utils.h"
#include "game/ui/framework/model/value_kinds.h"
#include "game/ui/framework/screen.h"

namespace game {
namespace {

using Leaf = WidBaseBinding::Leaf;

// A type of its own, so that Try catches only binding problems and lets other exceptions through.
struct Unresolved : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The static type of an object on a path. `Item` is set when it is a list.
struct Node {
  const TypeInfo* Class = nullptr;
  const ValueType* Item = nullptr;
};

bool IsList(const ValueType& type) {
  // Content alone does not make a list, since bindable properties and context slots have one too;
  // the type name decides.
  return type.Content && type.ObjectClass && ShortTypeName(*type.ObjectClass).starts_with("Collection<");
}

Node NodeOf(const ValueType& type) {
  // Members are looked up on the common base of all collections, while Item remembers what the
  // rows are.
  if (IsList(type)) return {&TypeOf<ViewBind::CollectionBase>(), &type.Content()};
  const TypeInfo* described = type.ObjectClass ? TypeInfo::Find(*type.ObjectClass) : nullptr;
  if (!described) throw Unresolved(ShortTypeName(*type.Id) + " is no registered view model");
  return {described};
}

const Member& MemberOf(Node node, const std::string& name) {
  if (const Member* member = node.Class->FindMember(name)) return *member;
  throw Unresolved(Format("{0} has no {1}", node.Class->Name(), name));
}

Node Step(Node node, const std::string& segment) {
  // No rows exist here, so an index is not checked for range. In `Heroes.0.Name`, `0` leads from
  // the list to its item type, where `Name` is looked up.
  if (node.Item && (segment == "SelectedItem" || Parse<int>(segment))) return NodeOf(*node.Item);
  // A slot named after the segment plus the postfix is tried before the plain member, and leads to
  // the type it holds.
  const Member* slot = node.Class->FindMember(Format("{0}{1}", segment, ViewBind::Context::VariableContextPostfix));
  if (slot && slot->Type->Content) return NodeOf(slot->Type->Content());
  const Member& member = MemberOf(node, segment);
  if (member.Role == Member::Kind::Method) throw Unresolved(segment + " is a method");
  return NodeOf(*member.Type);
}

bool CanShow(Leaf wanted, const ValueType& type) {
  const std::type_info& id = *type.Id;
  const bool isText = id == typeid(std::string);
  const bool isNumber = ViewBind::NumberKinds::Contain(id);
  switch (wanted) {
    case Leaf::List:
      return IsList(type);
    case Leaf::Text:
      // Numbers are accepted too, because GetTextValue and SetTextValue convert them.
      return isText || isNumber;
    case Leaf::Number:
      return isNumber;
    case Leaf::Bool:
      return id == typeid(bool);
    case Leaf::Vector:
      return ViewBind::VectorKinds::Contain(id);
    case Leaf::Color:
      return isText || id == typeid(Color);
    case Leaf::Sprite:
      return isText || id == typeid(std::shared_ptr<Sprite>);
    // Command ends here when its path leads to a value instead of a method, and is refused.
    default:
      return false;
  }
}

/// The type of the value that the path ends in; null for a command.
const ValueType* Resolve(Node node, const std::string& path, Leaf wanted) {
  std::vector<std::string> segments = Split(path, '.');
  const std::string leaf = std::move(segments.back());
  segments.pop_back();
  for (const std::string& segment : segments) node = Step(node, segment);

  // For the leaf `Name`, a member `NameProperty` is preferred. A command skips this, since it is a
  // method under its plain name.
  const Member* bindable = wanted == Leaf::Command ? nullptr : node.Class->FindMember(leaf + "Property");
  const Member& member = bindable ? *bindable : MemberOf(node, leaf);
  if (member.Role == Member::Kind::Method) {
    if (wanted != Leaf::Command || member.Type) throw Unresolved(leaf + " is a method that this binding cannot call");
    return nullptr;
  }
  const ValueType* type = bindable && member.Type->Content ? &member.Type->Content() : member.Type;
  // A plain enum member is checked as an int, so text and number bindings accept it.
  if (!bindable && type->EnumNumber) type = &ValueTypeOf<int>();
  if (!CanShow(wanted, *type)) throw Unresolved(Format("this binding cannot use a {0}", ShortTypeName(*type->Id)));
  return type;
}

class Checker {
 public:
  std::vector<std::string> Problems;

  // Templates are noted before the walk, so that Visit passes over them as children and reaches
  // them only through their list, with the item type known.
  explicit Checker(const SceneObject& root) { NoteRowTemplates(root); }

  /// `row` is the item type of the list that feeds this object, if one does.
  void Visit(SceneObject& object, std::vector<Node> contexts, std::optional<Node> row) {
    // `contexts` is a copy, so what Enter adds counts for this object and those below it only. If
    // Enter fails, the whole branch is left out, as its paths would be judged against the wrong
    // context.
    if (!Try(object, [&] { Enter(object, row, contexts); })) return;

    std::optional<Node> item;
    // Without a context there is nothing to resolve against, so the bindings are skipped, but the
    // children are still visited.
    for (WidBaseBinding* binding : contexts.empty() ? Bindings() : object.GetComponents<WidBaseBinding>()) {
      // GetFullCleanPath reads the master paths, which UpdateBinding has not collected on a
      // prototype.
      binding->UpdateMasterPath();
      for (const auto& [path, wanted] : binding->References()) {
        // Counts from the innermost context and stops at the outermost: with two contexts, depth 0
        // is the inner one, and 1 or 5 the outer one.
        const int outward = Clamp(WidUtils::GetPathDepth(path), 0, static_cast<int>(contexts.size()) - 1);
        const auto follow = [&] {
          const ValueType* type = Resolve(contexts.rbegin()[outward], binding->GetFullCleanPath(path), wanted);
          // Kept for the template and placed rows below. The type is never null here, since
          // Resolve returns null only for a command.
          if (wanted == Leaf::List) item = NodeOf(type->Content());
        };
        Try(object, follow, Format("{0} '{1}': ", TypeOf(*binding).Name(), path));
      }
    }

    if (const auto list = object.GetComponent<WidListItemTemplate>(); list && list->Template && item) {
      // A template can contain lists of its own, whose templates must be noted before its children
      // are visited.
      NoteRowTemplates(*list->Template);
      Visit(*list->Template, contexts, item);
    }
    for (SceneObject* child : object.Children()) {
      const bool isPlacedRow = child->GetComponent<WidItemDataContext>();
      // Only a placed row gets the item type; other children see just the contexts.
      if (!m_RowTemplates.contains(child)) Visit(*child, contexts, isPlacedRow ? item : std::nullopt);
    }
  }

 private:
  using Bindings = std::vector<Handle<WidBaseBinding>>;

  void NoteRowTemplates(const SceneObject& root) {
    // Inactive objects are included, so a template under a hidden list is noted too.
    for (const auto& list : root.GetComponentsInChildren<WidListItemTemplate>(Search::IncludeInactive)) {
      m_RowTemplates.insert(list->Template);
    }
  }

  static void Enter(const SceneObject& object, std::optional<Node> row, std::vector<Node>& contexts) {
    const auto placed = object.GetComponent<WidItemDataContext>();
    if (const auto view = object.GetComponent<UIBaseView>()) {
      if (!object.GetComponent<WidRootContext>()) throw Unresolved("a view needs a WidRootContext");
      // A view's own control comes first, then a row's explicit ModelClass, and only then the item
      // type of the list.
      contexts.push_back({&view->ControlType()});
    } else if (placed && !placed->ModelClass.empty()) {
      const TypeInfo* model = TypeInfo::Find(placed->ModelClass);
      if (!model) throw Unresolved(placed->ModelClass + " is no registered view model");
      contexts.push_back({model});
    } else if (row) {
      contexts.push_back(*row);
    } else if (placed && !contexts.empty()) {
      throw Unresolved("a row that no list feeds needs its ModelClass");
    }
  }

  template <class Check>
  bool Try(const SceneObject& object, Check check, std::string_view subject = {}) {
    try {
      check();
      return true;
    } catch (const Unresolved& problem) {
      Problems.push_back(Format("{0}: {1}{2}", object.Path(), subject, problem.what()));
      return false;
    }
  }

  std::set<const SceneObject*> m_RowTemplates;
};

}  // namespace

// Starts without context or row; an empty result means that no problem was found. The prototype is
// not const because the walk refreshes the master paths of its bindings.
std::vector<std::string> CheckBindings(SceneObject& prototype) {
  Checker checker(prototype);
  checker.Visit(prototype, {}, std::nullopt);
  return checker.Problems;
}

}  // namespace game
