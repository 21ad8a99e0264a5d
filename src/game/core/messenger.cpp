/// The event bus's table, and its complaints about misuse.
#include "game/core/messenger.h"

#include <unordered_map>

#include "game/core/prelude.h"

namespace game {

// Maps each message to one channel, which carries the signature its listeners share. Find checks a
// caller's signature against that channel and Open installs a new one. The table owns the
// channels, so the pointers returned here are only borrowed.
struct Messenger::State {
  std::unordered_map<EGameEvent, std::unique_ptr<Channel>> mEventTable;
};

Messenger::State& Messenger::Bus() {
  static State& state = *new State;  // Never freed: listeners may still leave while the process ends.
  return state;
}

Messenger::Channel* Messenger::Find(EGameEvent eventType, const std::type_info& signature, Use use) {
  const auto entry = Bus().mEventTable.find(eventType);
  if (entry == Bus().mEventTable.end()) return nullptr;
  Channel& channel = *entry->second;
  if (channel.Signature == signature) return &channel;
  // An empty channel does not bind the message to its old signature: null is returned as if there
  // were none, and Open can then replace it.
  if (channel.IsEmpty()) return nullptr;

  if (use == Use::Broadcasting) {
    throw BroadcastException(
        Format("Broadcasting message \"{0}\" but listeners have a different signature than the broadcaster.",
               ToString(eventType)));
  }
  const bool adding = use == Use::Adding;
  throw ListenerException(
      Format("Attempting to {0} listener with inconsistent signature for event type {1}. Current listeners have type "
             "{2} and listener being {3} has type {4}",
             adding ? "add" : "remove", ToString(eventType), ShortTypeName(channel.Signature),
             adding ? "added" : "removed", ShortTypeName(signature)));
}

// Assigning destroys any channel already there, together with its listeners.
Messenger::Channel* Messenger::Open(EGameEvent eventType, std::unique_ptr<Channel> channel) {
  return (Bus().mEventTable[eventType] = std::move(channel)).get();
}

void Messenger::ThrowReplicated(EGameEvent eventType) {
  throw ListenerException(Format("Attempting to add replicated listener to type {0}", ToString(eventType)));
}

// Channel pointers obtained before this call are dangling after it.
void Messenger::Cleanup() { Bus().mEventTable.clear(); }

}  // namespace game
