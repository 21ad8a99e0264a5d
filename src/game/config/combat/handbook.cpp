/// Research into a monster.
#include "game/config/combat/handbook.h"

#include "game/config/combat/shared_rules.h"
#include "game/core/messenger.h"
#include "game/core/setting.h"

namespace game::JsonClass {

// Tracks how many of one monster the player has killed and turns the kills into research levels.
// `ChangeHandbook` counts towards the goal from `GetMonsterNums`, which grows with the level
// already reached. The level also sets the damage factor, so both follow from `m_ResearchLevel`
// without being stored.
void Handbook::Describe(engine::Type<Handbook>& type) {
  type.Base<JsonBase>();
  type.Field("Name", &Handbook::Name);
  type.Field("Icon", &Handbook::Icon);
  type.Field("Width", &Handbook::Width);
  type.Field("Height", &Handbook::Height);
  type.Field("MonsterID", &Handbook::MonsterID);
  type.Field("Numbers", &Handbook::Numbers);
  type.Field("HPPercet", &Handbook::HPPercet);
  type.Field("ATKPercet", &Handbook::ATKPercet);
  type.Field("RangePercet", &Handbook::RangePercet);
  type.Field("SpeedPercet", &Handbook::SpeedPercet);
  type.Field("InfoKey", &Handbook::InfoKey);
  type.Field("ModelName", &Handbook::ModelName);
  type.Field("Position", &Handbook::Position);
  type.Field("Rotation", &Handbook::Rotation);
  type.Field("Scale", &Handbook::Scale);
}

// `Init` is not overridden to call this. Until it runs the vectors are zero, the scale included.
void Handbook::InitHandbookTransfrom() {
  ModelPosition = ToolKit::SplitStringToVecor3(Position);
  ModelRotation = ToolKit::SplitStringToVecor3(Rotation);
  ModelScale = ToolKit::SplitStringToVecor3(Scale);
}

// The level is stored before the broadcast, so a listener that asks for it gets the new one.
void Handbook::SetResearchLevel(int level) {
  m_ResearchLevel = level;
  Messenger::Broadcast(EGameEvent::E_ResearchLevel, true);
}

ZVInt Handbook::GetDamageAdd() const {
  return ZVInt::GetValue(m_ResearchLevel, Setting::Instance()->HandbookDamageRatio);
}

// Rounded down to whole kills: 10 `Numbers` at research level 1 with a ratio of 1.25 give 12.5, so
// 12.
ZVInt Handbook::GetMonsterNums() const {
  ZVInt kills = Numbers * ZVInt::GetValue(m_ResearchLevel, Setting::Instance()->HandbookCountRatio);
  kills.FloorToInt();
  return kills;
}

// The kill that reaches the goal raises the level and is not carried over: with a goal of 10 and 9
// counted, the next kill leaves the count at 0.
void Handbook::ChangeHandbook() {
  const ZVInt kills = CurNumbers + ZVInt::One;
  if (kills >= GetMonsterNums()) {
    SetResearchLevel(m_ResearchLevel + 1);
    CurNumbers = ZVInt::Zero;
  } else {
    CurNumbers = kills;
  }
}

float Handbook::NumberPercent() const { return ShareOf(CurNumbers, GetMonsterNums()); }

}  // namespace game::JsonClass
