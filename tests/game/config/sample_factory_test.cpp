/// Loading the tables, looking rows up, and the check of their links.
#include "engine/assets/assets.h"
#include "game/config/fixture.h"
#include "game/config/table_check.h"
#include "game/tutorial/guide_behaviour.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(ShippedTables, LoadWithoutAnErrorAndHaveNoBrokenLink) {
  int announced = 0;
  // Must be registered before LoadTables, which sends the message while it runs.
  Messenger::AddListener(EGameEvent::E_JsonInitOver, [&] { ++announced; });
  const Log::Capture log;
  support::LoadTables();

  EXPECT_EQ(log.Errors, 0) << log.Text;
  EXPECT_EQ(announced, 1);
  EXPECT_TRUE(Tables::InitOver);
  EXPECT_FALSE(Tables::LoadFailed);
  EXPECT_EQ(Tables::LoadPercent, 1);
  EXPECT_THAT(CheckTableLinks(), IsEmpty());
}

TEST(ShippedTables, LevelsAndChaptersLoopPastTheirEnds) {
  support::LoadTables();
  auto& levels = Tables::PVESampleFactory;
  auto& chapters = Tables::ChapterSampleFactory;

  // Level 2001 has no row of its own in the table; it is built on request from 1001, with its own
  // Sid and links. In the same way 3000 repeats 2000.
  const auto level = levels.At(2000).Next();
  EXPECT_EQ(level, levels.Get(2001));
  EXPECT_THAT((std::array{level->Sid, level->LoopSid, level->Level, level->LastSid, level->NextSid}),
              ElementsAre(2001, 2001, 2001, 2000, 2002));
  EXPECT_EQ(level->NPC, levels.At(1001).NPC);
  EXPECT_EQ(levels.At(3000).NPC, levels.At(2000).NPC);
  // Levels built past the end do not add to the count, even after 2001 and 3000 were asked for.
  EXPECT_EQ(levels.Count(), 2000);
  // Level 2005 repeats 1005, but progress must not carry over: the award flag belongs to one level
  // alone.
  levels.At(1005).IsGetAward = true;
  EXPECT_FALSE(levels.At(2005).IsGetAward);

  EXPECT_EQ(level->Chapter()->Sid, 42);
  EXPECT_THAT(level->Chapter()->GetShowName(), HasSubstr("42"));
  // Chapters past 41 repeat 22 to 41, a cycle of twenty: 61 - 20 = 41 and 62 - 40 = 22.
  EXPECT_EQ(chapters.At(61).Scene, chapters.At(41).Scene);
  EXPECT_EQ(chapters.At(62).Scene, chapters.At(22).Scene);
}

TEST(SampleFactory, FaultyRowsAreLoggedAndTheRestLoad) {
  const Log::Capture log;
  // Two rows are at fault: the second Global repeats Sid 2, and Mission 1 lacks Needs. Mission 2
  // loads although its Needs is a bare number.
  LoadOnly({{"Global", "[{Sid: 2, IntValue: 1}, {Sid: 2, IntValue: 9}]"},
            {"Mission", "[{Sid: 1}, {Sid: 2, Needs: 5}]"},
            {"PVE", "[{Sid: 1}]"}});
  EXPECT_EQ(log.Errors, 2);
  EXPECT_TRUE(log.Contains("Sample add err:JsonClass.Global,2,err="));
  EXPECT_TRUE(log.Contains("Sample add err:JsonClass.Mission,1,err="));

  auto& globals = Tables::GlobalSampleFactory;
  // The repeated row still counts, yet a lookup finds the first one, with IntValue 1.
  EXPECT_EQ(globals.Count(), 2);
  // GetInstance hands out a copy, so writing to it leaves the table's row alone.
  globals.GetInstance(2)->IntValue = 7;
  EXPECT_EQ(globals.At(2).IntValue, 1);
  EXPECT_EQ(Tables::MissionSampleFactory.Count(), 1);
  // Looping does not invent levels: 2500 would repeat 1500, which this table lacks, so both give
  // null, as do zero and negative numbers.
  for (const int sid : {0, -5, 2, 1500, 2500}) EXPECT_FALSE(Tables::PVESampleFactory.Get(sid)) << sid;
}

TEST(SampleFactory, AMalformedTableIsNamedAndEndsTheLoad) {
  // Damage is a list where the record expects a single value. Such a table stops the load, so
  // InitOver stays false.
  support::AddAsset("tables/Weapon.json", R"([{"Sid": 1, "Damage": [1]}])");
  const Log::Capture log;
  support::LoadTables();
  EXPECT_EQ(log.Errors, 1);
  EXPECT_TRUE(log.Contains("Weapon")) << log.Text;
  EXPECT_FALSE(Tables::InitOver);
  EXPECT_TRUE(Tables::LoadFailed);
}

TEST(SampleFactory, AnUnreadableTableStaysEmptyAndIsRemembered) {
  support::AddAsset("tables/Sign.json", "[]");
  // The asset stays registered while its file is gone, so the failure comes at reading, not at
  // lookup. Unlike a malformed table, this lets the load finish, and LoadFailed alone remembers
  // it.
  std::remove(Assets::Find("tables", "Sign")->Path.c_str());
  const Log::Capture log;
  support::LoadTables();
  EXPECT_TRUE(log.Contains("文件名:Sign") && log.Contains("ICollection is null")) << log.Text;
  EXPECT_TRUE(Tables::InitOver);
  EXPECT_TRUE(Tables::LoadFailed);
}

TEST(TableCheck, FindsBrokenLinksTextsAndAssets) {
  support::ReplaceTable("Handbook", "[{Sid: 1, MonsterID: 999, Name: no_such_key, Icon: no_such_icon, Numbres: 3}]");
  // The wave names an unknown monster 998 and has a second entry whose place has two coordinates
  // instead of three. The award list has one good entry and one with the unknown 997.
  support::ReplaceTable("Activity", "[{Sid: 1, NPC: '1|0,0,0|998|1;2|0,0|101|1', AwardStr: '20002,1,1:997,1,1'}]");
  support::LoadTables();

  EXPECT_THAT(CheckTableLinks(),
              testing::UnorderedElementsAre("Handbook 1, MonsterID: the table Monster has no row 999",
                                            HasSubstr("no_such_key"), HasSubstr("Numbres"), HasSubstr("no row 998"),
                                            HasSubstr("2|0,0|101|1"), HasSubstr("Awards has no row 997")));
  // The missing icon is reported here and not among the links above, where the matcher would
  // reject an extra finding.
  EXPECT_THAT(CheckTableAssets(), Contains("Handbook 1: no 'no_such_icon' among the sprites"));
}

TEST(FunctionUnlocks, OpenInTableOrderAndAreAnnouncedOnce) {
  LoadOnly({{"PVE", "[{Sid: 12, Level: 12}]"},
            {"FunctionUnlock", "[{Sid: 7, Level: 12}, {Sid: 1, Level: 2}, {Sid: 9, Level: 13}]"}});
  std::vector<FunctionEnum> opened;
  Messenger::AddListener(EGameEvent::E_FunctionUnlock, [&](FunctionEnum function) { opened.push_back(function); });
  EXPECT_FALSE(GuideBehaviour::CheckFunctionUnlocked(FunctionEnum::HeroEdit));
  // Mail has no row in the table, and a function without one counts as open.
  EXPECT_TRUE(GuideBehaviour::CheckFunctionUnlocked(FunctionEnum::Mail));

  // Level 99 has no row and opens nothing. Level 12 opens the rows for levels 12 and 2, in table
  // order rather than by level, and its repeat announces nothing.
  for (const int sid : {99, 12, 12}) GuideBehaviour::UnlockFunctionByPveSid(sid);
  EXPECT_THAT(opened, ElementsAre(FunctionEnum::HeroEdit, FunctionEnum::TurretEdit));
  EXPECT_TRUE(GuideBehaviour::CheckFunctionUnlocked(FunctionEnum::HeroEdit));
  EXPECT_FALSE(GuideBehaviour::CheckFunctionUnlocked(FunctionEnum::TalentEdit));
  EXPECT_THAT(GuideBehaviour::GetFunctionUnlockedText(FunctionEnum::TalentEdit), HasSubstr("13"));

  // With the lock switched off, even a function whose level was not reached counts as open.
  Setting::Instance()->FunctionLockEnabled = false;
  EXPECT_TRUE(GuideBehaviour::CheckFunctionUnlocked(FunctionEnum::TalentEdit));
}

}  // namespace
}  // namespace game
