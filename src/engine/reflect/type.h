/// The type table. A class lists its members once, in `static void Describe(Type<Self>&)`, and that list serves
/// templates, cloning, JSON, binding paths, animation events and look-up by name.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/reflect/codec.h"

namespace engine {

/// What can be done with a value of some type. An operation that the type lacks is null.
struct ValueType {
  const std::type_info* Id = nullptr;
  void (*Read)(const Data&, void* value, const Reader&) = nullptr;
  Data (*Write)(const void* value) = nullptr;
  void (*Copy)(const void* from, void* to) = nullptr;
  void (*Remap)(void* value, const Remapper&) = nullptr;
  int (*EnumNumber)(const void* value) = nullptr;
  /// For an Object, or a pointer, shared_ptr or Handle to one: that object, and its declared class.
  Object* (*AsObject)(void* value) = nullptr;
  const std::type_info* ObjectClass = nullptr;
  /// For a class that names a `Content` type, as bindable values and lists do.
  const ValueType& (*Content)() = nullptr;
};

/// A member's current value: the field itself, or what a getter returned.
struct Value {
  const ValueType* Type = nullptr;
  void* Address = nullptr;
  std::shared_ptr<void> Temporary;

  /// Null unless the value is exactly a T.
  template <class T>
  T* As() const {
    return *Type->Id == typeid(T) ? static_cast<T*>(Address) : nullptr;
  }
  Object* AsObject() const { return Type->AsObject ? Type->AsObject(Address) : nullptr; }
};

/// The address that members are asked with: an Object's own, whatever its class, or that of a plain record.
template <class T>
void* SelfOf(T& instance) {
  using Root = std::conditional_t<std::derived_from<std::remove_const_t<T>, Object>, Object, T>;
  return const_cast<std::remove_const_t<Root>*>(static_cast<const Root*>(&instance));
}

class Member {
 public:
  enum class Kind { Field, Static, Property, Method };

  std::string_view Name;
  Kind Role = Kind::Field;
  /// The value's type; for a method, that of its argument, or null when it takes none.
  const ValueType* Type = nullptr;

  /// Fields and statics.
  void* Address(void* self) const { return m_Address(*this, self); }
  /// Everything but methods.
  Value Get(void* self) const;
  /// Methods. The argument is ignored by one that takes none.
  void Call(void* self, const Data& argument = {}) const { m_Call(*this, self, argument); }

 private:
  template <class>
  friend class Type;

  template <class Pointer>
  Member(std::string_view name, Kind role, const ValueType* type, Pointer pointer)
      : Name(name), Role(role), Type(type) {
    static_assert(sizeof pointer <= sizeof m_Pointer);
    std::memcpy(m_Pointer.data(), &pointer, sizeof pointer);
  }

  template <class Pointer>
  Pointer Stored() const {
    Pointer pointer;
    std::memcpy(&pointer, m_Pointer.data(), sizeof pointer);
    return pointer;
  }

  std::array<std::uintptr_t, 2> m_Pointer{};
  void* (*m_Address)(const Member&, void*) = nullptr;
  std::shared_ptr<void> (*m_Evaluate)(const Member&, void*) = nullptr;
  void (*m_Call)(const Member&, void*, const Data&) = nullptr;
};

/// One class. There is one TypeInfo for each, so pointers to them compare.
class TypeInfo {
 public:
  /// A Registered class by its bare, case-sensitive name; null when there is none.
  static const TypeInfo* Find(std::string_view name);
  static const TypeInfo* Find(const std::type_info& id);
  static std::vector<const TypeInfo*> All();

  const std::string& Name() const { return m_Name; }
  const TypeInfo* Base() const { return m_Base; }
  bool IsA(const TypeInfo& other) const { return this == &other || (m_Base && m_Base->IsA(other)); }

  /// Those of the bases first, then in the order of description.
  const std::vector<Member>& Members() const { return m_Members; }
  /// Exact and case-sensitive; a subclass's member hides its base's.
  const Member* FindMember(std::string_view name) const;

  /// A default-made instance; null for a class that is abstract or no Object.
  std::unique_ptr<Object> Create() const { return std::unique_ptr<Object>(m_Create ? m_Create() : nullptr); }

  /// Keys that are absent leave their fields alone.
  void ReadFields(const Data& data, void* self, const Reader& reader) const;
  Data WriteFields(void* self) const;
  void CopyFields(void* from, void* to) const;
  void RemapFields(void* self, const Remapper& remapper) const;

 private:
  template <class>
  friend class Type;
  template <class...>
  friend struct Registered;

  explicit TypeInfo(const std::type_info& id);
  static void Register(const std::type_info& id, const TypeInfo& (*describe)());
  void Inherit(const TypeInfo& base);
  void Add(const Member& member);

  std::string m_Name;
  const TypeInfo* m_Base = nullptr;
  std::vector<Member> m_Members;
  Object* (*m_Create)() = nullptr;
};

template <class T>
class Type;

template <class T>
const TypeInfo& TypeOf() {
  return Type<T>::Info();
}

/// The type of the object's own class, which must be Registered; throws otherwise.
const TypeInfo& TypeOf(const Object& object);

/// Makes classes known by name and by their instances. In a .cpp file: `const Registered<Lamp, Beacon> kTypes;`.
template <class... Types>
struct Registered {
  Registered() { (TypeInfo::Register(typeid(Types), &Type<Types>::Info), ...); }
};

namespace detail {

template <class T>
struct Pointee {
  using Class = T;
  static T* Of(T& value) { return &value; }
};
template <class T>
struct Pointee<T*> {
  using Class = T;
  static T* Of(T* value) { return value; }
};
template <class T>
struct Pointee<std::shared_ptr<T>> {
  using Class = T;
  static T* Of(const std::shared_ptr<T>& value) { return value.get(); }
};
template <class T>
struct Pointee<Handle<T>> {
  using Class = T;
  static T* Of(const Handle<T>& value) { return value.Get(); }
};

}  // namespace detail

template <class T>
const ValueType& ValueTypeOf() {
  static constexpr ValueType kType = [] {
    using Target = detail::Pointee<T>;
    ValueType type;
    type.Id = &typeid(T);
    if constexpr (Readable<T>) {
      type.Read = [](const Data& data, void* v, const Reader& r) { Codec<T>::Read(data, *static_cast<T*>(v), r); };
    }
    if constexpr (Writable<T>) type.Write = [](const void* v) { return Codec<T>::Write(*static_cast<const T*>(v)); };
    if constexpr (Remappable<T>)
      type.Remap = [](void* v, const Remapper& r) { Codec<T>::Remap(*static_cast<T*>(v), r); };
    if constexpr (std::is_copy_assignable_v<T>) {
      type.Copy = [](const void* from, void* to) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
    }
    if constexpr (std::is_enum_v<T>) {
      type.EnumNumber = [](const void* v) { return static_cast<int>(*static_cast<const T*>(v)); };
    }
    if constexpr (std::is_convertible_v<typename Target::Class*, Object*>) {
      type.AsObject = [](void* v) -> Object* { return Target::Of(*static_cast<T*>(v)); };
      type.ObjectClass = &typeid(typename Target::Class);
    }
    if constexpr (requires { typename Target::Class::Content; }) {
      type.Content = &ValueTypeOf<typename Target::Class::Content>;
    }
    return type;
  }();
  return kType;
}

/// What `Describe` writes into. Names must be literals. A subclass with a `Describe` of its own begins it with
/// `type.Base<Parent>()`; one without inherits its parent's.
template <class T>
class Type {
 public:
  template <class Parent>
  void Base() {
    static_assert(std::derived_from<T, Parent> && std::is_polymorphic_v<T> == std::is_polymorphic_v<Parent>);
    m_Info.Inherit(TypeOf<Parent>());
  }

  /// Stored state: read from templates and JSON, written to JSON, copied to clones.
  template <class Class, class V>
  void Field(std::string_view name, V Class::*field) {
    Member member(name, Member::Kind::Field, &ValueTypeOf<V>(), field);
    member.m_Address = [](const Member& m, void* self) -> void* { return &(Self(self).*m.Stored<V Class::*>()); };
    m_Info.Add(member);
  }

  template <class V>
  void Static(std::string_view name, V* variable) {
    Member member(name, Member::Kind::Static, &ValueTypeOf<V>(), variable);
    member.m_Address = [](const Member& m, void*) -> void* { return m.Stored<V*>(); };
    m_Info.Add(member);
  }

  /// A computed value, for binding paths. The getter is a method, or a captureless lambda that takes the instance.
  template <class Getter>
  void Property(std::string_view name, Getter getter) {
    using Returned = std::invoke_result_t<Getter, T&>;
    using V = std::remove_cvref_t<Returned>;
    Member member(name, Member::Kind::Property, &ValueTypeOf<V>(), getter);
    if constexpr (std::is_reference_v<Returned>) {
      member.m_Address = [](const Member& m, void* self) -> void* {
        return const_cast<V*>(&std::invoke(m.Stored<Getter>(), Self(self)));
      };
    } else {
      member.m_Evaluate = [](const Member& m, void* self) -> std::shared_ptr<void> {
        return std::make_shared<V>(std::invoke(m.Stored<Getter>(), Self(self)));
      };
    }
    m_Info.Add(member);
  }

  /// An operation that is called by name: a command, an animation event, a widget's event.
  template <class Class>
  void Method(std::string_view name, void (Class::*method)()) {
    Member member(name, Member::Kind::Method, nullptr, method);
    member.m_Call = [](const Member& m, void* self, const Data&) { (Self(self).*m.Stored<void (Class::*)()>())(); };
    m_Info.Add(member);
  }

  template <class Class, class Parameter>
  void Method(std::string_view name, void (Class::*method)(Parameter)) {
    using V = std::remove_cvref_t<Parameter>;
    Member member(name, Member::Kind::Method, &ValueTypeOf<V>(), method);
    member.m_Call = [](const Member& m, void* self, const Data& data) {
      V argument{};
      if (!data.IsNull()) Codec<V>::Read(data, argument, Reader());
      (Self(self).*m.Stored<void (Class::*)(Parameter)>())(argument);
    };
    m_Info.Add(member);
  }

  static const TypeInfo& Info() {
    static const TypeInfo& info = (new Type)->m_Info;  // Never freed: statics may ask for it while the process ends.
    return info;
  }

 private:
  Type() : m_Info(typeid(T)) {
    if constexpr (std::derived_from<T, Object> && std::is_default_constructible_v<T>) {
      m_Info.m_Create = []() -> Object* { return new T(); };
    }
    if constexpr (requires { &T::Describe; }) Apply(&T::Describe);
  }

  template <class Describer>
  void Apply(void (*describe)(Type<Describer>&)) {
    if constexpr (std::same_as<Describer, T>) {
      describe(*this);
    } else {
      Base<Describer>();
    }
  }

  static T& Self(void* self) {
    using Root = std::conditional_t<std::derived_from<T, Object>, Object, T>;
    return static_cast<T&>(*static_cast<Root*>(self));
  }

  TypeInfo m_Info;
};

template <class T>
concept Described = requires {
  &T::Describe;
};

/// A described record is a map of its fields.
template <Described T>
struct Codec<T> {
  static void Read(const Data& data, T& value, const Reader& reader) {
    TypeOf<T>().ReadFields(data, SelfOf(value), reader);
  }
  static Data Write(const T& value) { return TypeOf<T>().WriteFields(SelfOf(value)); }
  static void Remap(T& value, const Remapper& remapper) { TypeOf<T>().RemapFields(SelfOf(value), remapper); }
};

/// These throw DataError on malformed text, a value of the wrong kind, or a number that JSON cannot hold.
template <class T>
T FromData(const Data& data, const Reader& reader = Reader()) {
  T value{};
  Codec<T>::Read(data, value, reader);
  return value;
}
template <class T>
T FromJson(std::string_view text, std::string_view source = {}) {
  return FromData<T>(Data::ParseJson(text, source));
}
template <class T>
std::string ToJson(const T& value) {
  return Codec<T>::Write(value).ToJson();
}

}  // namespace engine
