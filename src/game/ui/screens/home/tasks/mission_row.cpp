/*
 * Turns a mission into the bound values of a row: description, progress, state and award. A
 * screen's item picks the award with FirstAwardOf or NextAwardOf and passes it with the mission to
 * ShowMission, which keeps the mission for later clicks and leaves the award part to ShowAward. An
 * absent award is a normal case throughout.
 */
#include "game/ui/screens/home/tasks/mission_row.h"

#include "game/config/progress/mission.h"
#include "game/core/text/text_define.h"
#include "game/ui/screens/home/chip_look.h"
#include "game/ui/screens/progression/upgrade_marks.h"

namespace game {

std::optional<AwardBase> FirstAwardOf(const JsonClass::Mission& mission) {
  if (!mission.AwardDic.Contains(mission.FirstAwardSid)) return std::nullopt;
  return AwardBase(mission.FirstAwardSid, mission.AwardDic.ValueOr(mission.FirstAwardSid));
}

std::optional<AwardBase> NextAwardOf(const JsonClass::Mission& task) {
  // The advert's award is chosen only once the normal one is claimed and while ADAwardDic has an
  // entry. That also makes begin() below valid.
  if (task.MissionState() != MissionFinishType::GotAward || task.ADAwardDic.empty()) return FirstAwardOf(task);
  const auto& [sid, count] = *task.ADAwardDic.begin();
  return AwardBase(sid, count);
}

void MissionRow::Describe(Type<MissionRow>& type) {
  type.Field("AwardProperty", &MissionRow::AwardProperty);
  type.Field("AwardIconProperty", &MissionRow::AwardIconProperty);
  type.Field("DescribeProperty", &MissionRow::DescribeProperty);
  type.Field("ProgressProperty", &MissionRow::ProgressProperty);
  type.Field("ProgressValueProperty", &MissionRow::ProgressValueProperty);
  type.Field("FillColorProperty", &MissionRow::FillColorProperty);
  type.Field("MissionStateProperty", &MissionRow::MissionStateProperty);
  type.Field("CanGoToProperty", &MissionRow::CanGoToProperty);
  type.Field("TypeProperty", &MissionRow::TypeProperty);
  type.Field("SkillBgProperty", &MissionRow::SkillBgProperty);
  type.Field("NotHeroProperty", &MissionRow::NotHeroProperty);
  type.Method("OnClickGet", &MissionRow::OnClickGet);
}

// Mission is null until ShowMission has run, so a row must be filled before it can be clicked.
void MissionRow::OnClickGet() { Mission->GetAward(false); }

void MissionRow::ShowMission(std::shared_ptr<JsonClass::Mission> mission, const std::optional<AwardBase>& award) {
  Mission = std::move(mission);
  DescribeProperty = TextDefine::GetMissionDes(*Mission);
  ProgressProperty = Format("{0}/{1}", Mission->Param, Mission->NeedNum);
  // A mission that needs nothing shows a full bar and avoids a division by zero. The cast keeps
  // the fraction: 3 of 4 gives 0.75, not 0.
  ProgressValueProperty = Mission->NeedNum == 0 ? 1 : static_cast<float>(Mission->Param) / Mission->NeedNum;
  FillColorProperty = ChipBarColor(ProgressValueProperty);
  // The enum starts one higher than the bound value, so a state of 2 is shown as 1, claimable.
  MissionStateProperty = static_cast<int>(Mission->MissionState()) - 1;
  CanGoToProperty = Mission->CanGoTo();
  ShowAward(award);
}

void MissionRow::ShowAward(const std::optional<AwardBase>& award) {
  // Without an award the type is the enum's zero value, so TypeProperty becomes 0 and both texts
  // are empty.
  const AwardType type = award ? award->Type : AwardType{};
  AwardProperty = award ? "X" + award->CountStr : "";
  AwardIconProperty = award ? award->IconPath : "";
  TypeProperty = static_cast<int>(type);
  NotHeroProperty = type == AwardType::HeroChip;
  // For other types, and for a chip without a known colour, SkillBgProperty keeps its earlier
  // value.
  if (type != AwardType::SkillChip) return;
  if (const auto color = SkillColorOfChip(award->Sid)) SkillBgProperty = *color;
}

}  // namespace game
