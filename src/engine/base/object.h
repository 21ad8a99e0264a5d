/// Identity for anything that others refer to weakly, and the handle that does so.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <typeinfo>

namespace engine {

/// A slot and the generation in which an object held it. Slots are reused; generations are not.
struct ObjectId {
  std::uint32_t Slot = 0;
  std::uint32_t Generation = 0;

  bool IsAlive() const { return Generation != 0 && s_Generations[Slot] == Generation; }
  bool operator==(const ObjectId&) const = default;

 private:
  friend class Object;
  static inline constinit std::uint32_t* s_Generations = nullptr;
};

/// Base of whatever can be the target of a Handle, the receiver of a Callback or the owner of a task.
/// It may live anywhere: in the scene, in a shared_ptr, in a member or on the stack. Main thread only.
class Object : public std::enable_shared_from_this<Object> {
 public:
  Object() = default;
  /// A copy is another object: handles to the source do not follow it.
  Object(const Object&) : enable_shared_from_this() {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  ObjectId Id() const { return m_Id.Generation != 0 ? m_Id : TakeSlot(); }

 protected:
  /// Makes every handle read as absent, ahead of the memory's release.
  void Retire();

 private:
  ObjectId TakeSlot() const;

  mutable ObjectId m_Id;
};

[[noreturn]] void ThrowAbsent(const char* what);

/// A weak reference that reads as null once its target is destroyed. `->` and `*` then throw.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}

  /// T may be an interface, as long as the object behind it is an Object.
  template <std::derived_from<T> U>
  Handle(U* target) : m_Target(target) {
    if (!target) return;
    if constexpr (std::derived_from<U, Object>) {
      m_Id = static_cast<const Object*>(target)->Id();
    } else {
      m_Id = dynamic_cast<const Object&>(*target).Id();
    }
  }

  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
      : m_Target(other.Get()), m_Id(other.Id()) {}

  T* Get() const { return m_Id.IsAlive() ? m_Target : nullptr; }
  operator T*() const { return Get(); }
  T* operator->() const {
    if (!m_Id.IsAlive()) ThrowAbsent(__PRETTY_FUNCTION__);
    return m_Target;
  }
  T& operator*() const { return *operator->(); }

  /// The target as a U; absent when it is something else.
  template <class U>
  Handle<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  ObjectId Id() const { return m_Id; }

 private:
  T* m_Target = nullptr;
  ObjectId m_Id;
};

/// Another owner of an object that already lives in a shared_ptr. Throws when it does not.
template <std::derived_from<Object> T>
std::shared_ptr<T> Share(T* object) {
  return object ? std::shared_ptr<T>(object->shared_from_this(), object) : nullptr;
}

/// Dereferences a pointer, shared_ptr or optional that a rule counts on; throws when it is empty.
template <class Pointer>
decltype(auto) Require(Pointer&& pointer, const char* what) {
  if (!pointer) ThrowAbsent(what);
  return *pointer;
}

}  // namespace engine
