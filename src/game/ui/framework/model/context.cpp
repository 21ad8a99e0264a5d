/*
 * Resolves dotted member paths that start at a view model or a scene component. Walk takes every
 * segment but the last, one Step at a time, and the three Find functions then read the last one as
 * a command, a value or a list. On the way the binding is recorded with the slots it passes, and a
 * later Store into such a slot makes it resolve its paths again.
 */
#include "game/ui/framework/model/context.h"

#include <algorithm>

#include "game/ui/framework/model/collection.h"
#include "game/ui/framework/model/value_kinds.h"

namespace game::ViewBind {
namespace {

const Registered<Context, ComponentContext> kTypes;

const Member* FindMember(Object& node, std::string_view name) {
  // Every list publishes the same members, whatever its items.
  if (dynamic_cast<CollectionBase*>(&node)) return TypeOf<CollectionBase>().FindMember(name);
  return TypeOf(node).FindMember(name);
}

std::optional<Value> ReadMember(Object& node, std::string_view name) {
  const Member* member = FindMember(node, name);
  if (!member || member->Role == Member::Kind::Method) return std::nullopt;
  return member->Get(SelfOf(node));
}

template <class T>
T* ObjectIn(Object& node, std::string_view name) {
  const std::optional<Value> value = ReadMember(node, name);
  return value ? dynamic_cast<T*>(value->AsObject()) : nullptr;
}

// A numeric segment on a list goes through the placeholder for that index, so "Items.2.Name"
// follows whatever that slot holds. Otherwise a slot published for the segment wins over a plain
// member of the same name.
Object* Step(Object& node, std::string_view segment, IBinding* binding) {
  if (auto* context = dynamic_cast<Context*>(&node)) context->AddBindingDependency(binding);

  auto* list = dynamic_cast<CollectionBase*>(&node);
  const std::optional<int> index = Parse<int>(segment);
  VariableContextBase* slot =
      list && index ? &list->GetItemPlaceholder(*index)
                    : ObjectIn<VariableContextBase>(node, Format("{0}{1}", segment, Context::VariableContextPostfix));
  if (!slot) return ObjectIn<Object>(node, segment);
  // Recorded before the value is read, so a path that ends at an empty slot is still retried once
  // the slot is filled.
  slot->AddBindingDependency(binding);
  return slot->BaseValue();
}

/// The object that holds the path's last segment, to which `path` is cut down.
Object* Walk(IContext& root, std::string_view& path, IBinding* binding) {
  Object* node = dynamic_cast<Object*>(&root);
  // For "Items.0.Name" this steps through "Items" and "0" and leaves "Name" in the path. A path
  // without a dot stays at the root.
  for (std::size_t dot; node && (dot = path.find('.')) != path.npos; path.remove_prefix(dot + 1)) {
    node = Step(*node, path.substr(0, dot), binding);
  }
  return node;
}

std::shared_ptr<PropertyBase> Snapshot(const Value& value) {
  // Enumerations come first because their own types are in none of the families below. A type
  // found nowhere leaves the snapshot null.
  if (value.Type->EnumNumber) return std::make_shared<Property<int>>(value.Type->EnumNumber(value.Address));
  std::shared_ptr<PropertyBase> snapshot;
  const auto take = [&]<class T>(T*) { snapshot = std::make_shared<Property<T>>(*value.As<T>()); };
  NumberKinds::Select(*value.Type->Id, take);
  VectorKinds::Select(*value.Type->Id, take);
  OtherKinds::Select(*value.Type->Id, take);
  return snapshot;
}

}  // namespace

Command IContext::FindCommand(std::string_view path, IBinding* binding) {
  Object* node = Walk(*this, path, binding);
  const Member* method = node ? FindMember(*node, path) : nullptr;
  if (!method || method->Role != Member::Kind::Method) return nullptr;
  if (method->Type) throw std::invalid_argument(Format("{0} takes an argument and cannot be a command", path));
  return {node, [node, method] { method->Call(SelfOf(*node)); }};
}

FoundProperty IContext::FindProperty(std::string_view path, IBinding* binding) {
  Object* node = Walk(*this, path, binding);
  if (!node) return {};
  // "Level" tries the live "LevelProperty" first. Only if that is missing is the plain member
  // "Level" copied, and the copy does not follow later changes.
  if (const auto bindable = ReadMember(*node, Format("{0}Property", path))) {
    return FoundProperty(dynamic_cast<PropertyBase*>(bindable->AsObject()));
  }
  const std::optional<Value> plain = ReadMember(*node, path);
  return plain ? FoundProperty(Snapshot(*plain)) : FoundProperty();
}

CollectionBase* IContext::FindCollection(std::string_view path, IBinding* binding) {
  Object* node = Walk(*this, path, binding);
  return node ? ObjectIn<CollectionBase>(*node, path) : nullptr;
}

void BindingDependencies::Add(IBinding* binding) {
  if (!binding) return;
  std::erase_if(m_Bindings, [](const Handle<IBinding>& recorded) { return !recorded; });
  if (std::ranges::count(m_Bindings, binding, &Handle<IBinding>::Get) == 0) m_Bindings.emplace_back(binding);
}

void BindingDependencies::Rebind() {
  // The list is emptied before the calls, because a binding that resolves its paths again adds
  // itself back while this loop runs.
  for (const Handle<IBinding>& binding : std::exchange(m_Bindings, {})) {
    if (binding) binding->OnContextChange();
  }
}

void VariableContextBase::Store(std::shared_ptr<Context> value) {
  _value.swap(value);  // The former value lives until its bindings have let go of it.
  _dependencies.Rebind();
  OnChange();
}

}  // namespace game::ViewBind
