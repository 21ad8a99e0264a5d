/// A talent's level, and its weight in the draw.
#include "game/config/progress/talent.h"

#include "game/config/sample_factory.h"
#include "game/player/player.h"

namespace game::JsonClass {

// Describe ties each table column to a field, and Init then works out the rest from the Sid. A
// level set through SetCurretLevel is reported to the player at once. WeightFactor reads the whole
// talent table, so a weight holds just until a level among its peers changes.
void Talent::Describe(engine::Type<Talent>& type) {
  type.Base<JsonBase>();
  type.Field("Name", &Talent::Name);
  type.Field("BgPath", &Talent::BgPath);
  type.Field("MaxLevel", &Talent::MaxLevel);
  type.Field("AddValueStr", &Talent::AddValueStr);
  type.Field("Weight", &Talent::Weight);
  type.Field("TipName", &Talent::TipName);
  type.Field("FightPower", &Talent::FightPower);
}

void Talent::Init() {
  constexpr int kTalentsPerQuality = 4;
  Type = Sid;
  TalentType = static_cast<game::TalentType>(Sid);
  // Integer division puts four Sids in a row into each quality: 1 to 4 give 0, 5 to 8 give 1.
  Quality = (Sid - 1) / kTalentsPerQuality;
}

void Talent::SetCurretLevel(int level) {
  CurrentLevel = level;
  LevelChange();
}

void Talent::LevelChange() const { Player::Instance()->OnTalentLevelChange(TalentType); }

float Talent::WeightFactor() const {
  constexpr float kLevelsForFullFactor = 15;
  constexpr float kLargestFactor = 0.7f;
  int peers = 0;
  int levels = 0;
  for (const auto& talent : SampleFactory::TalentSampleFactory) {
    if (talent->Quality != Quality) continue;
    ++peers;
    levels += talent->CurrentLevel;
  }
  // A table row counts among its own peers, so the divisor is at least 1. With levels 0, 10, 10
  // and 10 the average is 7.5: the talent at 0 gets 7.5 / 15 = 0.5, and one at 10 gets about
  // -0.17.
  const float factor = (static_cast<float>(levels) / peers - CurrentLevel) / kLevelsForFullFactor;
  Log::Info("{0}权重修正系数{1}", Sid, factor);
  return Clamp(factor, -kLargestFactor, kLargestFactor);
}

void TalentCount::Describe(engine::Type<TalentCount>& type) {
  type.Base<JsonBase>();
  type.Field("Cost", &TalentCount::Cost);
}

}  // namespace game::JsonClass
