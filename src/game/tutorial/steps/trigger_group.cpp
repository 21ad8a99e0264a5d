/*
 * Joins the events, conditions and actions of one step. The constructor loads them from the
 * trigger's Sid lists and lets each event call CheckCondition. That runs the actions in table
 * order once GuideBehaviour allows the step and all conditions hold, then disables the group.
 */
#include "game/tutorial/steps/trigger_group.h"

#include "game/app/analytics/events.h"
#include "game/config/sample_factory.h"
#include "game/core/tool_kit.h"
#include "game/tutorial/guide_behaviour.h"

namespace game::ZV {
namespace {

/// Leaves out a Sid without a row, and a row of no known type.
template <class Row, class Load>
auto LoadAll(const std::string& sids, SampleContext<Row>& table, Load load) {
  std::vector<std::invoke_result_t<Load, std::shared_ptr<Row>>> parts;
  for (const int sid : ToolKit::SplitStringToIntArray(sids)) {
    const auto row = table.GetInstance(sid);
    if (auto part = row ? load(row) : nullptr) parts.push_back(std::move(part));
  }
  return parts;
}

}  // namespace

TriggerGroup::TriggerGroup(std::shared_ptr<JsonClass::Trigger> trigger) : m_Trigger(std::move(trigger)) {
  Events = LoadAll(m_Trigger->EventSids, SampleFactory::EventSampleFactory, &Event::LoadEvent);
  for (const auto& event : Events) event->TriggedEvent.Add(this, &TriggerGroup::CheckCondition);
  // Conditions and actions share this one trigger, so a target that a condition stores there is
  // visible to the actions.
  Conditions = LoadAll(m_Trigger->ConditionSids, SampleFactory::ConditionSampleFactory,
                       [this](const auto& row) { return Condition::LoadCondition(row, m_Trigger); });
  Actions = LoadAll(m_Trigger->ActionSids, SampleFactory::ActionSampleFactory,
                    [this](const auto& row) { return Action::LoadAction(row, m_Trigger); });
}

void TriggerGroup::CheckCondition() {
  GuideBehaviour& tutorial = *GuideBehaviour::Instance();
  if (!IsEnable || !tutorial.CanTriggre(*m_Trigger)) return;
  // Stops at the first condition that fails, so the later ones neither run nor update their
  // target.
  if (!std::ranges::all_of(Conditions, &Condition::CheckCondition)) return;

  RecordEvent(GuideEvent(m_Trigger->Sid, m_Trigger->Step));
  tutorial.SetCurrentGuideSid(m_Trigger->GuideSid);
  for (const auto& action : Actions) action->Excute();
  IsEnable = false;
}

bool TriggerGroup::CheckIsNextTrigger(int sid) {
  if (sid != m_Trigger->Sid) return false;
  CheckCondition();
  // True means that the Sid matched, not that the step fired.
  return true;
}

void TriggerGroup::Release() {
  for (const auto& event : Events) event->Release();
}

}  // namespace game::ZV
