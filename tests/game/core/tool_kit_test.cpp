/// The shared helpers.
#include "game/core/tool_kit.h"

#include <gmock/gmock.h>

#include <tuple>

#include "game/battle/scene/base/player_base_behaviour.h"
#include "game/battle/units/aircraft_behaviour.h"
#include "game/battle/units/boss_behaviour.h"
#include "game/battle/units/empty_fight_behaviour.h"
#include "game/battle/units/heroes/armor_hero_behaviour.h"
#include "game/battle/units/heroes/individual_hero_behaviour.h"
#include "game/battle/units/main_turret_behaviour.h"
#include "game/battle/units/monster_behaviour.h"
#include "game/battle/units/structures.h"
#include "game/core/prelude.h"
#include "game/player/player.h"

namespace game::ToolKit {
namespace {

using testing::ElementsAre;

TEST(ToolKit, MalformedListPiecesReadAsZero) {
  // Each piece keeps its place, so later entries do not shift. Spaces around a number are
  // accepted, while "1.5", "12abc" and a number too large for int become 0 as a whole.
  EXPECT_THAT(SplitStringToIntArray("3,,x, -7 ,1.5,12abc,99999999999"), ElementsAre(3, 0, 0, -7, 0, 0, 0));
  // An empty text gives an empty list, not a list with a single 0.
  EXPECT_THAT(SplitStringToIntArray(""), ElementsAre());
  EXPECT_EQ(SplitStringToVecor3("1;x;2.5", ';'), Vector3(1, 0, 2.5));

  Log::Capture log;
  // A bad piece costs just its own coordinate, as above, but a wrong number of pieces makes the
  // whole vector zero and is logged.
  EXPECT_EQ(SplitStringToVecor3("1;2", ';'), kZero);
  EXPECT_TRUE(log.Contains("解析Vector3出错:1;2"));
}

TEST(ToolKit, DurationsArePaddedAndNeverWrap) {
  // The 64-bit overload takes milliseconds and the int one seconds. 3,725,999 ms are 1 h, 2 min
  // and 5.999 s, and the fraction is cut, not rounded.
  EXPECT_EQ(GetTime(std::int64_t{3'725'999}), "01:02:05");
  // The third entry is what remains in milliseconds, 5999, and not in seconds.
  EXPECT_THAT(GetTimeData(std::int64_t{3'725'999}), ElementsAre(1, 2, 5999));
  EXPECT_EQ(GetTime(100 * 3600 + 59), "100:00:59");
  // Without an hours field the minutes run on: 3725 = 62 * 60 + 5.
  EXPECT_EQ(GetTimeWithTwoMumbers(3725), "62:05");
}

TEST(ToolKit, LocalStampsIncludeTheZone) {
  const DateTime universal(2028, 2, 28, 20, 30, 5);
  // Eight hours on from 20:30:05 is 04:30:05 of the next day, here the 29th of February in a leap
  // year, so date and hour both show whether the zone was added.
  WallClock::Set(universal.MillisecondsSince1970(), 8 * 3600);

  // The current stamp already contains the zone, so its reader must not add it again.
  // GetDateTimeWithKind below starts from universal time and does add it.
  const DateTime local = GetDateTimeWithSecond(GetCurretTimeStamp());
  EXPECT_THAT((std::array{local.Year(), local.Month(), local.Day(), local.Hour(), local.Minute(), local.Second()}),
              ElementsAre(2028, 2, 29, 4, 30, 5));
  EXPECT_EQ(GetDateTimeWithoutArea(GetCurretDayMilliStamp()), DateTime(2028, 2, 29));
  EXPECT_EQ(GetDateTimeWithKind(universal.MillisecondsSince1970()), local);
  EXPECT_EQ(GetTimeSpanWithKind(local), universal.MillisecondsSince1970());
}

TEST(ToolKit, AnAbsurdStampStaysOnItsSideOfToday) {
  // Adding the zone to the largest stamp would overflow and could wrap into the distant past, so
  // the result has to be held at the limit.
  EXPECT_GT(GetDateTimeWithKind(std::numeric_limits<std::int64_t>::max()), DateTime::Now());
  // Half the minimum still fits as seconds but would overflow when turned into milliseconds.
  EXPECT_LT(GetDateTimeWithSecond(std::numeric_limits<std::int64_t>::min() / 2), DateTime());
}

TEST(ToolKit, ANewDayIsAnnouncedOnceAndNeverByAClockSetBack) {
  // One minute before today's midnight belongs to yesterday.
  Player::Instance()->LastLoginDay = GetCurretDayMilliStamp() - DateTime::kMillisecondsPerMinute;
  // A positive answer also records the new day, which is why the same question gives false right
  // afterwards.
  EXPECT_TRUE(CheckIsOtherDay());
  EXPECT_FALSE(CheckIsOtherDay());
  WallClock::Move(-2 * DateTime::kMillisecondsPerDay);
  // The earlier day must not be recorded either. If it were, putting the clock right again would
  // announce today a second time.
  EXPECT_FALSE(CheckIsOtherDay());
  WallClock::Move(2 * DateTime::kMillisecondsPerDay);
  EXPECT_FALSE(CheckIsOtherDay());
}

TEST(ToolKit, ScramblingMatchesTheWireFormat) {
  // The exact text is compared because a round trip alone would pass for any reversible
  // scrambling, even one the other side cannot read.
  EXPECT_EQ(XOREncrypt(R"({"Result":"true"})"), "eyNQZndwanMqMyh/fnhrLW0=");
  const std::string longText = "铁塔" + std::string(600, 'x');
  EXPECT_EQ(XORDecrypt(XOREncrypt(longText)), longText);
  // A payload that does not unscramble to valid UTF-8 gives the replacement character, while text
  // that is no Base64 at all throws.
  EXPECT_EQ(XORDecrypt("/w=="), "\uFFFD");
  EXPECT_THROW(XORDecrypt("<html>"), FormatError);
}

TEST(ToolKit, SidsPastTheEndLoop) {
  // The loop from 22 to 41 is 20 long, so 61 becomes 22 + (61 - 22) % 20 = 41 and 62 is back at
  // 22. Sids up to 41 stay as they are.
  for (const auto& [sid, looped] : {std::pair(21, 21), {41, 41}, {42, 22}, {61, 41}, {62, 22}}) {
    EXPECT_EQ(GetLoopSid(sid, 22, 41), looped);
  }
}

TEST(ToolKit, AUnitMatchesAMaskByItsMostParticularKind) {
  // Heroes are bosses by class, bosses are monsters, and aircraft are monsters too.
  const IndividualHeroBehaviour soldier;
  const ArmorHeroBehaviour tank;
  const BossBehaviour boss;
  const MonsterBehaviour monster;
  const AircraftBehaviour aircraft;
  const MainTurretBehaviour turret;
  const PlayerBaseBehaviour base;
  const PillboxBehaviour pillbox;
  const EmptyFightBehaviour carrier;

  using enum SkillTargetType;
  // No unit at all matches All and nothing narrower. The carrier matches nothing, not even All,
  // and the pillbox matches All only because no narrower kind describes it.
  const std::tuple<const FightBehaviour*, SkillTargetType, bool> cases[] = {
      {nullptr, All, true},
      {nullptr, Monster, false},
      {&carrier, All, false},
      {&carrier, Monster, false},
      {&pillbox, All, true},
      {&pillbox, Monster | Turret, false},
      {&soldier, Hero, true},
      {&soldier, Monster | Boss, false},
      {&tank, Hero, true},
      {&tank, Monster | Boss, false},
      {&boss, Boss, true},
      {&boss, Monster, false},
      {&monster, Monster, true},
      {&monster, Boss | Hero, false},
      {&aircraft, Monster, true},
      {&turret, Turret, true},
      {&turret, Monster | Hero, false},
      {&base, PlayerBase, true},
      {&base, Turret, false},
  };
  // The null case needs the check in the message below, since typeid of a dereferenced null
  // pointer throws.
  for (const auto& [unit, mask, matches] : cases) {
    EXPECT_EQ(IsBuffTarget(unit, mask), matches)
        << (unit ? ShortTypeName(typeid(*unit)) : "none") << " against " << static_cast<int>(mask);
  }
}

TEST(ToolKit, AnImageNameIsNeverAFolder) {
  EXPECT_EQ(GetImageName("http://host/a/icon.png"), "icon.png");
  EXPECT_EQ(GetImageName("icon.png"), "icon.png");
  // An empty name, "." and ".." would each lead to a folder when joined to a path, so all three
  // give an empty result.
  for (const char* url : {"http://host/", "http://host/.", "http://host/.."}) EXPECT_EQ(GetImageName(url), "");
}

}  // namespace
}  // namespace game::ToolKit
