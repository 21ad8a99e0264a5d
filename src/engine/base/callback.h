/// Calls that can be stored, compared and removed, and that never reach a destroyed receiver.
#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/base/object.h"

namespace engine {

/// Keeps shared-owned objects alive for a scope, without allocating.
class KeepAlive {
 public:
  KeepAlive();
  explicit KeepAlive(Object* object) : KeepAlive() { Add(object); }
  KeepAlive(const KeepAlive&) = delete;
  ~KeepAlive();

  /// Does nothing for null, or for an object that no shared_ptr owns.
  void Add(Object* object);

 private:
  std::size_t m_Mark;
};

template <class Signature>
class Callback;

/// `{this, &Type::Method}` and plain functions compare equal whenever they name the same call.
/// `{this, lambda}` and a bare lambda equal only their own copies. The receiver is held weakly.
template <class Result, class... Args>
class Callback<Result(Args...)> {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <std::derived_from<Object> Receiver, class Class, class Method>
  requires std::is_invocable_r_v<Result, Method Class::*, Receiver*, Args...> Callback(Receiver* receiver,
                                                                                       Method Class::*method)
      : m_Receiver(receiver), m_HasReceiver(true) {
    Store(method);
    m_Invoke = [](const Callback& self, Args... args) -> Result {
      auto* target = static_cast<Receiver*>(self.m_Receiver.Get());
      return static_cast<Result>((target->*self.template Stored<Method Class::*>())(std::forward<Args>(args)...));
    };
  }

  template <class Function>
  requires(!std::same_as<Function, Callback> && !std::is_member_pointer_v<Function> &&
           std::is_invocable_r_v<Result, Function&, Args...>) Callback(Function function) {
    if constexpr (std::is_pointer_v<Function>) {
      Store(function);
      m_Invoke = [](const Callback& self, Args... args) -> Result {
        return static_cast<Result>(self.template Stored<Function>()(std::forward<Args>(args)...));
      };
    } else {
      m_Closure = std::make_shared<Function>(std::move(function));
      m_Invoke = [](const Callback& self, Args... args) -> Result {
        const std::shared_ptr<void> closure = self.m_Closure;  // The call may overwrite this very callback.
        return static_cast<Result>((*static_cast<Function*>(closure.get()))(std::forward<Args>(args)...));
      };
    }
  }

  /// A lambda that is skipped once `owner` is gone, so that it may capture `this`.
  template <class Function>
  requires(!std::is_member_pointer_v<Function> && std::is_invocable_r_v<Result, Function&, Args...>)
      Callback(Object* owner, Function function)
      : Callback(std::move(function)) {
    m_Receiver = owner;
    m_HasReceiver = true;
  }

  /// Whether a call would reach anything.
  explicit operator bool() const { return m_Invoke && (!m_HasReceiver || m_Receiver); }
  Object* Receiver() const { return m_Receiver; }

  /// An empty or dead callback does nothing and answers a default value.
  Result operator()(Args... args) const {
    if (!*this) return Result();
    const KeepAlive receiver(m_Receiver);
    return m_Invoke(*this, std::forward<Args>(args)...);
  }

  bool operator==(const Callback& other) const {
    return m_Receiver.Id() == other.m_Receiver.Id() && m_Code == other.m_Code && m_Closure == other.m_Closure;
  }

 private:
  template <class>
  friend class CallbackList;

  template <class Code>
  void Store(Code code) {
    static_assert(sizeof code <= sizeof m_Code);
    std::memcpy(m_Code.data(), &code, sizeof code);
  }

  template <class Code>
  Code Stored() const {
    Code code;
    std::memcpy(&code, m_Code.data(), sizeof code);
    return code;
  }

  Result (*m_Invoke)(const Callback&, Args...) = nullptr;
  Handle<Object> m_Receiver;
  std::array<std::uintptr_t, 2> m_Code{};
  std::shared_ptr<void> m_Closure;
  bool m_HasReceiver = false;
};

template <class Signature>
class CallbackList;

/// A multicast. A call reaches those that were listed when it began, in order, and skips destroyed receivers.
/// Shared-owned receivers stay alive until it ends. An exception ends the call and reaches the caller.
template <class Result, class... Args>
class CallbackList<Result(Args...)> {
 public:
  using Entry = Callback<Result(Args...)>;

  void Add(Entry entry) { Edit().push_back(std::move(entry)); }
  template <class Receiver, class Method>
  void Add(Receiver* receiver, Method method) {
    Add(Entry(receiver, std::move(method)));
  }

  /// Removes the last equal entry; false when there is none.
  bool Remove(const Entry& entry) {
    if (!Contains(entry)) return false;
    std::vector<Entry>& entries = Edit();
    const auto last = std::find(entries.rbegin(), entries.rend(), entry);
    if (last != entries.rend()) entries.erase(std::next(last).base());
    return true;
  }
  template <class Receiver, class Method>
  bool Remove(Receiver* receiver, Method method) {
    return Remove(Entry(receiver, method));
  }

  bool Contains(const Entry& entry) const {
    return m_Entries && std::find(m_Entries->begin(), m_Entries->end(), entry) != m_Entries->end();
  }
  /// True when no entry has a living receiver.
  bool IsEmpty() const {
    return !m_Entries || std::none_of(m_Entries->begin(), m_Entries->end(), [](const Entry& e) { return bool(e); });
  }
  void Clear() { m_Entries.reset(); }

  /// With a result type, answers the last receiver's result, or nothing when nobody listens.
  auto operator()(Args... args) const {
    if constexpr (std::is_void_v<Result>) {
      ForEach([&](const Entry& entry) { entry.m_Invoke(entry, args...); });
    } else {
      std::optional<Result> last;
      ForEach([&](const Entry& entry) { last = entry.m_Invoke(entry, args...); });
      return last;
    }
  }

 private:
  template <class Call>
  void ForEach(Call call) const {
    const std::shared_ptr<const std::vector<Entry>> snapshot = m_Entries;
    if (!snapshot) return;
    KeepAlive receivers;
    for (const Entry& entry : *snapshot) receivers.Add(entry.Receiver());
    for (const Entry& entry : *snapshot) {
      if (entry) call(entry);
    }
  }

  /// Copies the entries only while a call, or a copy of the list, is looking at them.
  std::vector<Entry>& Edit() {
    if (!m_Entries) m_Entries = std::make_shared<std::vector<Entry>>();
    if (m_Entries.use_count() > 1) m_Entries = std::make_shared<std::vector<Entry>>(*m_Entries);
    std::erase_if(*m_Entries, [](const Entry& entry) { return !entry; });
    return *m_Entries;
  }

  std::shared_ptr<std::vector<Entry>> m_Entries;
};

}  // namespace engine
