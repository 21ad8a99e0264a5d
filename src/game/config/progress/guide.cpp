/// The columns of the tutorial's tables.
#include "game/config/progress/guide.h"

#include "engine/base/log.h"
#include "engine/reflect/type.h"

namespace game::JsonClass {

// Ties the columns of the guide, trigger, event, condition and action tables to members and
// prepares the rows for use. A Describe passes on JsonBase and then pairs a column name with a
// member pointer, so members left out, such as IsTriggered or ConditionType, are not filled from
// the table. The Init methods work from the filled columns and must therefore run after them: they
// turn numbers into enums, or, for a trigger, check its finish text.
void Guide::Describe(engine::Type<Guide>& type) {
  type.Base<JsonBase>();
  type.Field("Level", &Guide::Level);
  type.Field("Type", &Guide::Type);
  type.Field("Triggers", &Guide::Triggers);
}

void Trigger::Describe(engine::Type<Trigger>& type) {
  type.Base<JsonBase>();
  type.Field("Index", &Trigger::Index);
  type.Field("Uid", &Trigger::Uid);
  type.Field("Level", &Trigger::Level);
  type.Field("EnterPage", &Trigger::EnterPage);
  type.Field("Tip", &Trigger::Tip);
  type.Field("EventSids", &Trigger::EventSids);
  type.Field("ConditionSids", &Trigger::ConditionSids);
  type.Field("ActionSids", &Trigger::ActionSids);
  type.Field("FinishStr", &Trigger::FinishStr);
  type.Field("CanSkip", &Trigger::CanSkip);
  type.Field("NextNeedWait", &Trigger::NextNeedWait);
  type.Field("FingerUp", &Trigger::FingerUp);
  type.Field("IsCircle", &Trigger::IsCircle);
  type.Field("Type", &Trigger::Type);
  type.Field("Delay", &Trigger::Delay);
  type.Field("VerticalOffset", &Trigger::VerticalOffset);
  type.Field("Step", &Trigger::Step);
  type.Field("HideMaskedArea", &Trigger::HideMaskedArea);
  type.Field("NextSid", &Trigger::NextSid);
}

// Only checks the text and stores nothing. A text such as "3;;5" has an empty middle group, which
// logs one error with the row's Sid; loading goes on and FinishStr stays as it was.
void Trigger::InitFinish() const {
  if (FinishStr.empty()) return;
  for (const std::string& group : engine::Split(FinishStr, ';')) {
    if (group.empty()) engine::Log::Error("{0}引导触发配置有误", Sid);
  }
}

void Event::Describe(engine::Type<Event>& type) {
  type.Base<JsonBase>();
  type.Field("Type", &Event::Type);
  type.Field("Param1", &Event::Param1);
  type.Field("Param2", &Event::Param2);
  type.Field("Param3", &Event::Param3);
  type.Field("Param4", &Event::Param4);
}

void Condition::Describe(engine::Type<Condition>& type) {
  type.Base<JsonBase>();
  type.Field("Type", &Condition::Type);
  type.Field("Compare", &Condition::Compare);
  type.Field("Param1", &Condition::Param1);
  type.Field("Param2", &Condition::Param2);
  type.Field("Param3", &Condition::Param3);
  type.Field("Param4", &Condition::Param4);
}

// The enums are copies of the two columns, so a later change to Type or Compare does not reach
// them until this runs again. The casts check no range.
void Condition::Init() {
  ConditionType = static_cast<ZV::ConditionTypeEnum>(Type);
  CompareType = static_cast<ZV::CompareTypeEnum>(Compare);
}

void Action::Describe(engine::Type<Action>& type) {
  type.Base<JsonBase>();
  type.Field("Type", &Action::Type);
  type.Field("CallBackActionSid", &Action::CallBackActionSid);
  type.Field("TriggerNext", &Action::TriggerNext);
  type.Field("Param1", &Action::Param1);
  type.Field("Param2", &Action::Param2);
  type.Field("Param3", &Action::Param3);
  type.Field("Param4", &Action::Param4);
  type.Field("Param5", &Action::Param5);
  type.Field("Param6", &Action::Param6);
  type.Field("Param7", &Action::Param7);
  type.Field("Param8", &Action::Param8);
}

}  // namespace game::JsonClass
