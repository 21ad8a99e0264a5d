/// What makes a step of a guide check itself: a message of the event bus.
#pragma once

#include "game/config/progress/guide.h"
#include "game/core/prelude.h"

namespace game::ZV {

/// Listens from `Init` until `Release`, and fires on every message that passes its filter.
class Event : public Object {
 public:
  CallbackList<void()> TriggedEvent;

  /// Null, after a log line, for a type that does not exist.
  static std::shared_ptr<Event> LoadEvent(const std::shared_ptr<JsonClass::Event>& record);

  virtual void Init(std::shared_ptr<JsonClass::Event> record) { m_Event = std::move(record); }
  virtual void Release() {}
  virtual void Excute() { TriggedEvent(); }

 protected:
  std::shared_ptr<JsonClass::Event> m_Event;
};

}  // namespace game::ZV
