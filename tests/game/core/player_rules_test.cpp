/// The helpers that read the tables and the player: strength, the daily reset, and mission texts.
#include <gtest/gtest.h>

#include "game/config/records.h"
#include "game/core/general_manager.h"
#include "game/core/text/localization.h"
#include "game/core/text/text_define.h"
#include "game/core/tool_kit.h"
#include "game/player/player.h"
#include "game/player/services/pve_manager.h"
#include "support/support.h"

namespace game {
namespace {

// Turns mantissa and exponent into one double, so that results can be compared with ordinary
// numbers: {2.5, 2} gives 250.
double Plain(ZVInt number) { return number.Value * std::pow(10.0, number.Digits); }

/// Every talent doubles with each level.
void AddTalents(std::initializer_list<TalentType> atLevelOne) {
  // The sid doubles as the number of the talent type, as the lookup below casts a type to find its
  // talent.
  for (int sid = 1; sid <= 12; ++sid) {
    const auto talent = std::make_shared<JsonClass::Talent>();
    talent->Sid = sid;
    talent->AddValueStr = 2;
    SampleFactory::TalentSampleFactory.Add(talent);
  }
  for (TalentType type : atLevelOne) SampleFactory::TalentSampleFactory.At(static_cast<int>(type)).CurrentLevel = 1;
}

TEST(Strength, WeakeningTalentsRaiseTheFightPower) {
  AddTalents({TalentType::Strong, TalentType::Weakness, TalentType::Fragility, TalentType::BossFragility});
  // The expected value is 4.5. The 8.0 matters, since 36 / 8 in whole numbers would give 4.
  EXPECT_NEAR(Plain(ToolKit::GetTalentsFightPower()), 3 * 3 * 4 / 8.0, 1e-4);
}

TEST(Strength, OnlyThePlayersSideTakesBoostsAndTalents) {
  AddTalents({TalentType::Powerful});
  Player& player = *Player::Instance();
  // The player is a singleton, so this base and the boost below are set on the very object that
  // the helpers read.
  player.CurretPlayerBase = std::make_shared<JsonClass::PlayerBase>();
  player.AtkAddPercent = 3;

  const ZVInt base(100);
  // The other results are divided by this one, so factors common to both cancel and just the
  // difference under test remains.
  const ZVInt plain = ToolKit::GetSkillAtk(base, 1, 1.5f, true);
  // Level 3 lies two steps above level 1, and each step multiplies by 1.5: 1.5 * 1.5 = 2.25.
  EXPECT_NEAR(Plain(ToolKit::GetSkillAtk(base, 3, 1.5f, true) / plain), 2.25, 1e-4);
  // With the last argument false, the boost of 3 and the talent's 2 both count, giving 6. The next
  // line expects 2, the talent without the boost.
  EXPECT_NEAR(Plain(ToolKit::GetSkillAtk(base, 1, 1.5f, false) / plain), 6, 1e-4);
  EXPECT_NEAR(Plain(ToolKit::GetSkillNPCAtk(base, 1, 1.5f, false) / plain), 2, 1e-4);
  EXPECT_NEAR(Plain(ToolKit::GetSkillNPCLife(base, 1, 1.5f) / plain), 1, 1e-4);
}

TEST(DayChange, ResetsDailyMissionsOnly) {
  // The managers must exist before GetManager is called for one below.
  GeneralManager::InitManager();
  auto& missions = SampleFactory::MissionSampleFactory.SampleList;
  // The order fixes the indices used further down: the daily mission is at 0, the achievement at
  // 1.
  for (MissionType type : {MissionType::Daily, MissionType::Achievement}) {
    const auto& mission = missions.emplace_back(std::make_shared<JsonClass::Mission>());
    mission->MissionType = type;
    mission->Param = 5;
    // Both missions start as fully rewarded with some progress, so a reset shows in the state as
    // well as in Param.
    mission->SetMissionStateSilently(MissionFinishType::GotAward);
  }
  GeneralManager::GetManager<PVEManager>()->DefeatCount = 2;

  ToolKit::OtherDayRefresh();
  EXPECT_EQ(missions[0]->Param, 0);
  EXPECT_EQ(missions[0]->MissionState(), MissionFinishType::NotActive);
  // The achievement keeps its 5, which shows that the reset looks at the mission's type and does
  // not sweep the whole list.
  EXPECT_EQ(missions[1]->Param, 5);
  EXPECT_EQ(GeneralManager::GetManager<PVEManager>()->DefeatCount, 0);
}

TEST(TextDefine, AMissionsTextFollowsItsTargetAndFilters) {
  support::AddAsset("texts/Localization.csv",
                    "KEY,EN\nTwo,{1} x {0}\nOne,{0} times\nAny,any\nEliteMonster,elite\nMissionState,[{0}] {1}\n");
  using enum MissionTargetType;
  // Each call builds a fresh mission that needs 7 and stands at stage 2, so the expected texts
  // differ by target, key, filters and type alone.
  const auto describe = [](MissionTargetType target, const char* key, std::vector<int> filters, MissionType type = {}) {
    JsonClass::Mission mission;
    mission.TargetType = static_cast<int>(target);
    mission.Des = key;
    mission.NeedType = std::move(filters);
    mission.NeedNum = 7;
    mission.MissionType = type;
    mission.MissionStage = 2;
    return TextDefine::GetMissionDes(mission);
  };
  // For this target {0} is the filter's text and {1} the number, so "{1} x {0}" reads "7 x elite".
  // For ADWatch below, the number is {0}.
  EXPECT_EQ(describe(KindMonsterKill, "Two", {2}), "7 x elite");
  EXPECT_EQ(describe(KindMonsterKill, "Two", {}), "7 x any");
  // Two filters cannot be put into one placeholder, and the template comes back unfilled. With no
  // filter, as above, the text for "any" is used.
  EXPECT_EQ(describe(KindMonsterKill, "Two", {1, 2}), "{1} x {0}");
  // A filter that matches no known monster gives an empty text, not a half-filled one.
  EXPECT_EQ(describe(MonsterKill, "Two", {999999}), "");
  // An achievement's text is wrapped once more by the MissionState template: {0} takes the stage
  // and {1} the finished text.
  EXPECT_EQ(describe(ADWatch, "One", {}, MissionType::Achievement), "[2] 7 times");
}

}  // namespace
}  // namespace game
