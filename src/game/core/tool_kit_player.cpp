/// The helpers that read the player: the change of day, and strength.
#include "game/config/records.h"
#include "game/config/talent_buff.h"
#include "game/core/general_manager.h"
#include "game/core/setting.h"
#include "game/core/tool_kit.h"
#include "game/player/player.h"
#include "game/player/services/hero_manager.h"
#include "game/player/services/pve_manager.h"

namespace game::ToolKit {
namespace {

const JsonClass::PlayerBase& CurrentBase() {
  return Require(Player::Instance()->CurretPlayerBase, "the player's base");
}

/// Skills and summons keep pace with the base, and grow with their own level.
ZVInt Grown(ZVInt value, float coefficient, int skillLevel, float starBuff) {
  // The exponent is one less than the level, so level 1 gives a factor of 1 and level 3 with a
  // `starBuff` of 1.2 gives 1.44. `GetValue` may return an unnormalised number; the multiplication
  // puts that right.
  return value * CurrentBase().GetCommon(coefficient, 0) * ZVInt::GetValue(skillLevel - 1, starBuff);
}

template <class Map>
ZVInt SumOfFightPower(const Map& records) {
  ZVInt sum;
  for (const auto& [key, record] : records) {
    // A key may be held with an empty record, which adds nothing. An empty map gives zero.
    if (record) sum += record->GetFightPower();
  }
  return sum;
}

}  // namespace

bool CheckIsOtherDay() {
  std::int64_t& lastLoginDay = Player::Instance()->LastLoginDay;
  // Dates are compared, not spans, so 23:59 followed by 00:01 is a new day. If the clock was set
  // back, the answer is false and the stored stamp stays as it was.
  if (DateTime::Now().Date() <= GetDateTimeWithoutArea(lastLoginDay).Date()) return false;
  // Storing the stamp makes the next call on this date return false, so a caller that ignores a
  // true answer loses that day's refresh. It must be a local stamp, because the comparison above
  // reads it back as one.
  lastLoginDay = GetCurretTimeMilliStamp();
  return true;
}

void OtherDayRefresh() {
  GeneralManager::GetManager<PVEManager>()->DefeatCount = 0;
  Player::Instance()->GoodsRefreshCount = 0;
  ++Player::Instance()->DailyTaskDay;
  for (const auto& mission : SampleFactory::MissionSampleFactory) {
    // Missions of other types keep their progress and state across days.
    if (mission->MissionType != MissionType::Daily) continue;
    mission->InitLevel = 0;
    mission->Param = 0;
    mission->SetMissionState(MissionFinishType::NotActive);
  }
}

ZVInt GetSkillAtk(ZVInt baseValue, int skillLevel, float starBuff, bool isAttacker) {
  // `AtkAddPercent` works as a plain factor, not as a percentage: 1.2 raises the attack by a
  // fifth.
  if (!isAttacker) baseValue *= Player::Instance()->AtkAddPercent * TalentBuff::GetTalentAddition(TalentType::Powerful);
  return Grown(baseValue, Setting::Instance()->SkillAtkCoefficient, skillLevel, starBuff);
}

ZVInt GetSkillNPCAtk(ZVInt baseValue, int skillLevel, float starBuff, bool isAttacker) {
  // Summoned units get the talent but not `AtkAddPercent`, unlike `GetSkillAtk`.
  if (!isAttacker) baseValue *= TalentBuff::GetTalentAddition(TalentType::Powerful);
  return Grown(baseValue, Setting::Instance()->SummonAtkCoefficient, skillLevel, starBuff);
}

ZVInt GetSkillNPCLife(ZVInt baseValue, int skillLevel, float starBuff) {
  return Grown(baseValue, Setting::Instance()->SummonLifeCoefficient, skillLevel, starBuff);
}

ZVInt GetTurretFightPower() { return SumOfFightPower(CurrentBase().TurretDic); }
ZVInt GetHeroFightPower() { return SumOfFightPower(GeneralManager::GetManager<HeroManager>()->CurrentHeroDic); }
ZVInt GetSkillsFightPower() { return SumOfFightPower(Player::Instance()->CurSkillDic); }

// Two additions are multiplied in as they are and four are inverted, so for those four a smaller
// addition means more strength. With all six at 1 the product is 2 x 2 x 2, which the division
// brings to 1. Raising only `Strong` to 1.5 gives 2.5 x 2 x 2 / 8 = 1.25.
ZVInt GetTalentsFightPower() {
  using enum TalentType;
  constexpr double kProductWithoutTalents = 2 * 2 * 2;
  const auto addition = &TalentBuff::GetTalentAddition;
  const ZVInt defence = addition(Strong) + addition(Backup);
  const ZVInt weakness = 1.0 / addition(Weakness) + 1.0 / addition(BossWeakness);
  const ZVInt fragility = 1.0 / addition(Fragility) + 1.0 / addition(BossFragility);
  return defence * weakness * fragility / kProductWithoutTalents;
}

ZVInt GetTotalFightPower() {
  return (GetTurretFightPower() + GetHeroFightPower() + GetSkillsFightPower()) * GetTalentsFightPower();
}

}  // namespace game::ToolKit
