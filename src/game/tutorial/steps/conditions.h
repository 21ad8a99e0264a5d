/// What must hold for a step of a guide to fire.
#pragma once

#include "engine/reflect/type.h"
#include "game/config/progress/guide.h"

namespace game::ZV {

/// Some kinds also leave the skill or hero that they found on the step's trigger, for its gesture to point at.
class Condition {
 public:
  virtual ~Condition() = default;

  /// Null, after a log line, for a type that does not exist.
  static std::shared_ptr<Condition> LoadCondition(const std::shared_ptr<JsonClass::Condition>& record,
                                                  const std::shared_ptr<JsonClass::Trigger>& trigger);

  virtual void Init(std::shared_ptr<JsonClass::Condition> record, std::shared_ptr<JsonClass::Trigger> trigger);
  virtual bool CheckCondition() { return true; }

 protected:
  std::shared_ptr<JsonClass::Condition> m_Condition;
  std::shared_ptr<JsonClass::Trigger> m_Trigger;
};

/// Whether the player sees that screen, tab or page.
bool IsInView(const engine::TypeInfo* viewModel);
/// True unless that Skill row is on the bar and cooling down.
bool IsSkillReady(int skillSid);

}  // namespace game::ZV
