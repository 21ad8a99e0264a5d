/// One step of a guide at run time.
#pragma once

#include "game/tutorial/steps/actions.h"
#include "game/tutorial/steps/conditions.h"
#include "game/tutorial/steps/events.h"

namespace game::ZV {

/// Whenever one of its events comes it asks its conditions, and the first time that all hold it runs its actions.
/// Every record in it is its own copy.
class TriggerGroup : public Object {
 public:
  std::vector<std::shared_ptr<Event>> Events;
  std::vector<std::shared_ptr<Condition>> Conditions;
  std::vector<std::shared_ptr<Action>> Actions;
  /// False once it has fired.
  bool IsEnable = true;

  explicit TriggerGroup(std::shared_ptr<JsonClass::Trigger> trigger);

  void CheckCondition();
  /// Whether it is that step; if so, it also checks itself.
  bool CheckIsNextTrigger(int sid);
  /// Stops listening.
  void Release();

 private:
  std::shared_ptr<JsonClass::Trigger> m_Trigger;
};

}  // namespace game::ZV
