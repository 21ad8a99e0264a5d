/*
 * Runs the callbacks and named methods in a tween's finish list. An entry calls its callback if it
 * has one, and otherwise sends its method name and evaluated parameter to the target object.
 */
#include "game/ui/framework/tween/event_delegate.h"

#include <algorithm>

namespace game {

void EventDelegate::Parameter::Describe(Type<Parameter>& type) {
  type.Field("value", &Parameter::mValue);
  type.Field("obj", &Parameter::obj);
  type.Field("field", &Parameter::field);
}

Data EventDelegate::Parameter::Evaluate() const {
  if (!obj) return mValue;
  for (Component* component : obj->Components()) {
    const Member* member = TypeOf(*component).FindMember(field);
    // The first component with a member of that name that can be written as data supplies the
    // argument. If none has one, the literal value is used.
    if (!member || member->Role == Member::Kind::Method || !member->Type->Write) continue;
    return member->Type->Write(member->Get(SelfOf(*component)).Address);
  }
  return mValue;
}

void EventDelegate::Describe(Type<EventDelegate>& type) {
  type.Field("target", &EventDelegate::mTarget);
  type.Field("method", &EventDelegate::mMethodName);
  type.Field("parameter", &EventDelegate::mParameter);
  type.Field("oneShot", &EventDelegate::oneShot);
}

bool EventDelegate::Execute() const {
  if (!isValid()) return false;
  if (mCachedCallback) {
    mCachedCallback();
    return true;
  }
  if (mTarget->Send(mMethodName, mParameter.Evaluate())) return true;
  Log::Error("Could not find method '{0}' on {1}", mMethodName, mTarget->Name());
  return false;
}

// The parameter and oneShot are not compared, so Add rejects an entry that differs from a present
// one only in its argument.
bool EventDelegate::operator==(const EventDelegate& other) const {
  return mCachedCallback == other.mCachedCallback && mTarget == other.mTarget && mMethodName == other.mMethodName;
}

void EventDelegate::Execute(List& list) {
  for (std::size_t i = 0; i < list.size();) {
    // A copy, because the call may change the list and move or destroy its elements.
    const EventDelegate entry = list[i];
    Guarded([&] { entry.Execute(); });
    // If A in [A, B] removes itself, B now stands at index 0, so the index stays and B runs next.
    if (i >= list.size() || list[i] != entry) continue;
    if (entry.oneShot) {
      list.erase(list.begin() + i);
    } else {
      ++i;
    }
  }
}

bool EventDelegate::IsValid(const List& list) { return std::ranges::any_of(list, &EventDelegate::isValid); }

void EventDelegate::Add(List& list, EventDelegate entry, bool oneShot) {
  if (std::ranges::count(list, entry) > 0) return;
  entry.oneShot = oneShot;
  list.push_back(std::move(entry));
}

bool EventDelegate::Remove(List& list, const EventDelegate& entry) {
  const auto place = std::ranges::find(list, entry);
  if (place == list.end()) return false;
  list.erase(place);
  return true;
}

}  // namespace game
