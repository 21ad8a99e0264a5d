/*
 * Keeps a process-wide registry from class names and type ids to the functions that describe them,
 * and applies a class's member list to its instances. Registration stores only a function pointer;
 * the first look-up calls it, which builds the TypeInfo through Inherit and Add. The field
 * operations then walk that list and work through the function pointers in each member's
 * ValueType, where null means that the type lacks the operation.
 */
#include "engine/reflect/type.h"

#include <algorithm>
#include <map>
#include <typeindex>
#include <unordered_map>

namespace engine {
namespace {

/// Classes are described on first use, so registration costs nothing and its order does not matter.
struct Registry {
  using Describer = const TypeInfo& (*)();

  // The transparent comparison lets Find search with a string_view without building a string. The
  // map's order also makes All return the classes sorted by name.
  std::map<std::string, Describer, std::less<>> ByName;
  // Keyed by address rather than by type_info equality, so it relies on each class having a single
  // type_info object in the process.
  std::unordered_map<const std::type_info*, Describer> ById;
};

Registry& TheRegistry() {
  // Made on the first call, so a static in any source file can register whatever the
  // initialisation order, and never freed, so look-ups still work while other statics are
  // destroyed.
  static Registry& registry = *new Registry;
  return registry;
}

bool IsField(const Member& member) { return member.Role == Member::Kind::Field; }

}  // namespace

Value Member::Get(void* self) const {
  // Fields, statics and getters that return a reference have an address, so the Value points at
  // live storage. Other getters return a fresh result, which the Value must own to keep its
  // Address valid.
  if (m_Address) return {Type, m_Address(*this, self), nullptr};
  std::shared_ptr<void> result = m_Evaluate(*this, self);
  return {Type, result.get(), result};
}

TypeInfo::TypeInfo(const std::type_info& id) : m_Name(ShortTypeName(id)) {}

void TypeInfo::Register(const std::type_info& id, const TypeInfo& (*describe)()) {
  Registry& registry = TheRegistry();
  // Registering the same class again does nothing, so the name check below fails only for two
  // different classes with one short name.
  if (!registry.ById.emplace(&id, describe).second) return;
  if (!registry.ByName.emplace(ShortTypeName(id), describe).second) {
    throw std::logic_error("Two registered classes are named " + ShortTypeName(id));
  }
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
  const auto entry = TheRegistry().ByName.find(name);
  return entry == TheRegistry().ByName.end() ? nullptr : &entry->second();
}

const TypeInfo* TypeInfo::Find(const std::type_info& id) {
  const auto entry = TheRegistry().ById.find(&id);
  return entry == TheRegistry().ById.end() ? nullptr : &entry->second();
}

std::vector<const TypeInfo*> TypeInfo::All() {
  std::vector<const TypeInfo*> types;
  for (const auto& [name, describe] : TheRegistry().ByName) types.push_back(&describe());
  return types;
}

const TypeInfo& TypeOf(const Object& object) {
  // Looks up the dynamic class of the object, so a registered base does not stand in for an
  // unregistered subclass.
  if (const TypeInfo* type = TypeInfo::Find(typeid(object))) return *type;
  throw std::logic_error(ShortTypeName(typeid(object)) + " is not registered");
}

// Must run before the class adds members of its own. Add replaces only names already in the list,
// so a later call would put the base's version in front, where FindMember finds it first.
void TypeInfo::Inherit(const TypeInfo& base) {
  m_Base = &base;
  m_Members.insert(m_Members.begin(), base.m_Members.begin(), base.m_Members.end());
}

void TypeInfo::Add(const Member& member) {
  // A redefined member takes over the old one's slot: with A and B inherited, adding a new A gives
  // new A, B.
  const auto hidden = std::ranges::find(m_Members, member.Name, &Member::Name);
  if (hidden == m_Members.end()) {
    m_Members.push_back(member);
  } else {
    *hidden = member;
  }
}

const Member* TypeInfo::FindMember(std::string_view name) const {
  const auto member = std::ranges::find(m_Members, name, &Member::Name);
  return member == m_Members.end() ? nullptr : &*member;
}

void TypeInfo::ReadFields(const Data& data, void* self, const Reader& reader) const {
  for (const Data& entry : data.Entries()) {
    const Member* member = FindMember(entry.Key());
    // A key that names a method, property or static, or a field whose type cannot be read, counts
    // as unknown: an error for a strict reader, skipped by a lenient one.
    if (member && IsField(*member) && member->Type->Read) {
      member->Type->Read(entry, member->Address(self), reader);
    } else if (reader.IsStrict()) {
      entry.Fail(m_Name + " has no such field");
    }
  }
}

Data TypeInfo::WriteFields(void* self) const {
  Data data = Data::Map();
  for (const Member& member : m_Members) {
    if (!IsField(member)) continue;
    // Unlike copying and remapping, which skip a field that lacks the operation, writing refuses
    // the whole object. A Handle field is enough to cause this, as its codec has no Write.
    if (!member.Type->Write) throw DataError(Format("{0}.{1} has no written form", m_Name, member.Name));
    data.Append(member.Name, member.Type->Write(member.Address(self)));
  }
  return data;
}

// Both addresses must belong to instances of this class or a subclass. A copied Handle still
// refers to the source's object until RemapFields is run on the copy.
void TypeInfo::CopyFields(void* from, void* to) const {
  for (const Member& member : m_Members) {
    if (IsField(member) && member.Type->Copy) member.Type->Copy(member.Address(from), member.Address(to));
  }
}

void TypeInfo::RemapFields(void* self, const Remapper& remapper) const {
  for (const Member& member : m_Members) {
    if (IsField(member) && member.Type->Remap) member.Type->Remap(member.Address(self), remapper);
  }
}

}  // namespace engine
