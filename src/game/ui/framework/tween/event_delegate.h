/// The entries of a tween's finish list.
#pragma once

#include <vector>

#include "game/core/prelude.h"

namespace game {

/// A callback, or a described method of an object's components: `{target: Battlefield, method: FoldingBarChanged}`.
class EventDelegate {
 public:
  using List = std::vector<EventDelegate>;

  /// A method's argument: `{value: 3}`, or the present value of a member, `{obj: Bar, field: Fill}`.
  struct Parameter {
    Data mValue;
    Handle<SceneObject> obj;
    std::string field;

    static void Describe(Type<Parameter>& type);
    Data Evaluate() const;
  };

  /// Leaves its list once it has run.
  bool oneShot = false;

  EventDelegate() = default;
  EventDelegate(Callback<void()> callback) : mCachedCallback(std::move(callback)) {}
  template <class Receiver, class Method>
  EventDelegate(Receiver* receiver, Method method) : mCachedCallback(receiver, std::move(method)) {}
  static void Describe(Type<EventDelegate>& type);

  bool isValid() const { return mCachedCallback || (mTarget && !mMethodName.empty()); }
  bool isEnabled() const { return mCachedCallback || (mTarget && mTarget->IsActive()); }
  /// Whether anything was called.
  bool Execute() const;
  bool operator==(const EventDelegate& other) const;

  /// Walks the live list, so entries may add and remove entries. An error is logged, and the walk goes on.
  static void Execute(List& list);
  static bool IsValid(const List& list);
  /// Adds nothing when an equal entry is there.
  static void Add(List& list, EventDelegate entry, bool oneShot = false);
  static void Set(List& list, EventDelegate entry) { list = {std::move(entry)}; }
  static bool Remove(List& list, const EventDelegate& entry);

 private:
  Callback<void()> mCachedCallback;
  Handle<SceneObject> mTarget;
  std::string mMethodName;
  Parameter mParameter;
};

}  // namespace game
