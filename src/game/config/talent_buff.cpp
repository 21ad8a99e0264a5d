/// The factors that the talents' levels give.
#include "game/config/talent_buff.h"

#include "engine/base/log.h"
#include "game/config/progress/talent.h"
#include "game/config/sample_factory.h"

namespace game {

// Works out what a talent multiplies by, from its table row and level. The other two methods start
// from this factor: one turns it into a bonus in percent, so that 1.25 gives 25, the other inverts
// it for some talents.
ZVInt TalentBuff::GetAddPercent(TalentType type, int add) {
  const auto talent = SampleFactory::TalentSampleFactory.Get(static_cast<int>(type));
  if (!talent) {
    engine::Log::Error("The table Talent has no row {0}", type);
    return ZVInt::One;
  }
  return ZVInt::GetValue(talent->CurrentLevel + add, talent->AddValueStr);
}

ZVInt TalentBuff::GetShowAddPercent(TalentType type, int add) { return (GetAddPercent(type, add) - 1.0f) * 100.0; }

ZVInt TalentBuff::GetTalentAddition(TalentType type) {
  // Depends on the order of the enum: a type inserted between these two would be inverted as well,
  // 1.25 becoming 0.8.
  const bool weakensMonsters = type >= TalentType::Weakness && type <= TalentType::BossFragility;
  return weakensMonsters ? 1.0 / GetAddPercent(type) : GetAddPercent(type);
}

}  // namespace game
