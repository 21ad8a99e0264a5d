/// The event bus. A broadcast is a plain call of every handler, in the order of adding. Main thread only.
#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

#include "engine/base/callback.h"
#include "game/core/e_game_event.h"

namespace game {
namespace detail {

/// The Callback type that carries a function, a method or a lambda: its parameters, less const and references.
template <class Function>
struct BusHandler : BusHandler<decltype(&Function::operator())> {};
template <class Result, class... Parameters>
struct BusHandler<Result (*)(Parameters...)> {
  using Type = engine::Callback<void(std::remove_cvref_t<Parameters>...)>;
};
template <class Result, class Class, class... Parameters>
struct BusHandler<Result (Class::*)(Parameters...)> : BusHandler<Result (*)(Parameters...)> {};
template <class Result, class Class, class... Parameters>
struct BusHandler<Result (Class::*)(Parameters...) const> : BusHandler<Result (*)(Parameters...)> {};

}  // namespace detail

///     Messenger::AddListener(EGameEvent::E_BattleEnd, this, &Foo::OnBattleEnd);
///     Messenger::Broadcast(EGameEvent::E_BattleEnd, true);
///
/// All handlers of an event, and its broadcasts, must agree exactly on the argument types: an enum is not an int, nor a
/// derived pointer its base (`Broadcast<std::shared_ptr<Base>>(event, derived)` converts). Records travel as
/// std::shared_ptr and view-model types as `const TypeInfo*`. Receivers are held weakly.
class Messenger {
 public:
  struct ListenerException : std::logic_error {
    using std::logic_error::logic_error;
  };
  struct BroadcastException : std::logic_error {
    using std::logic_error::logic_error;
  };

  /// Adding the event's first handler again throws, and any other then runs twice: remove first when in doubt.
  /// The result is what RemoveListener needs to take a lambda off again.
  template <class Receiver, class Method>
  static auto AddListener(EGameEvent eventType, Receiver* receiver, Method method) {
    return Add(eventType, Handler<Method>(receiver, std::move(method)));
  }
  template <class Function>
  static auto AddListener(EGameEvent eventType, Function function) {
    return Add(eventType, Handler<Function>(std::move(function)));
  }

  /// Removing a handler that was not added is harmless.
  template <class Receiver, class Class, class Method>
  static void RemoveListener(EGameEvent eventType, Receiver* receiver, Method Class::*method) {
    Remove(eventType, Handler<Method Class::*>(receiver, method));
  }
  template <class Function>
  static void RemoveListener(EGameEvent eventType, Function function) {
    Remove(eventType, Handler<Function>(std::move(function)));
  }

  /// Calls the handlers that were there when it began. An exception ends it and reaches the caller.
  template <class... Args>
  static void Broadcast(EGameEvent eventType, Args... args) {
    static_assert(!(std::is_null_pointer_v<Args> || ...), "Give a null argument its pointer type");
    if (Channel* channel = Find(eventType, typeid(void(Args...)), Use::Broadcasting)) {
      static_cast<ChannelOf<Args...>*>(channel)->Handlers(std::move(args)...);
    }
  }

  /// Forgets every listener.
  static void Cleanup();

 private:
  enum class Use { Adding, Removing, Broadcasting };

  template <class Function>
  using Handler = typename detail::BusHandler<Function>::Type;

  struct Channel {
    explicit Channel(const std::type_info& signature) : Signature(signature) {}
    virtual ~Channel() = default;
    virtual bool IsEmpty() const = 0;

    const std::type_info& Signature;
  };

  template <class... Args>
  struct ChannelOf final : Channel {
    ChannelOf() : Channel(typeid(void(Args...))) {}
    bool IsEmpty() const override { return Handlers.IsEmpty(); }

    engine::CallbackList<void(Args...)> Handlers;
    engine::Callback<void(Args...)> Opener;  ///< The one handler that is refused when it is added again.
  };

  template <class... Args>
  static engine::Callback<void(Args...)> Add(EGameEvent eventType, engine::Callback<void(Args...)> handler) {
    Channel* found = Find(eventType, typeid(void(Args...)), Use::Adding);
    if (!found) found = Open(eventType, std::make_unique<ChannelOf<Args...>>());
    auto& channel = static_cast<ChannelOf<Args...>&>(*found);
    if (!channel.Opener) {
      channel.Opener = handler;
    } else if (channel.Opener == handler) {
      ThrowReplicated(eventType);
    }
    channel.Handlers.Add(handler);
    return handler;
  }

  template <class... Args>
  static void Remove(EGameEvent eventType, const engine::Callback<void(Args...)>& handler) {
    auto* channel = static_cast<ChannelOf<Args...>*>(Find(eventType, typeid(void(Args...)), Use::Removing));
    if (!channel) return;
    if (channel->Opener == handler) channel->Opener = nullptr;
    channel->Handlers.Remove(handler);
  }

  /// The event's channel if it has that signature, else null. Throws when living handlers have another.
  static Channel* Find(EGameEvent eventType, const std::type_info& signature, Use use);
  static Channel* Open(EGameEvent eventType, std::unique_ptr<Channel> channel);
  [[noreturn]] static void ThrowReplicated(EGameEvent eventType);

  struct State;
  static State& Bus();
};

}  // namespace game
