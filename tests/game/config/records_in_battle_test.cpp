/// The records that reach into a running battle.
#include <gmock/gmock.h>

#include "game/battle/scene/born_group.h"
#include "game/battle/units/arena.h"
#include "game/player/player.h"

namespace game {
namespace {

using Battle = BattleSceneBehaviour;

TEST(RecordsInBattle, AWaveEntrySpawnsCopiesOnceAndSkipsAnUnknownKind) {
  arena::StartWithIdleBase();
  // The kinds pair with the counts by position. Kind 999 has no row, so its 4 are dropped and 1 +
  // 2 = 3 units remain.
  JsonClass::NPC entry({"0", "0,0,40", "101,999,109", "1,4,2"}, 7);
  const auto group = std::make_shared<BornGroup>();
  entry.CreateMonsters(group);
  // The second call must add nothing; the size checked below is still 3.
  entry.CreateMonsters(group);

  const int sids[] = {arena::kCrawler, arena::kWasp, arena::kWasp};
  ASSERT_EQ(Battle::Attackers.size(), std::size(sids));
  for (int i = 0; const auto& unit : Battle::Attackers) {
    const auto& record = dynamic_cast<const JsonClass::Monster&>(*unit->Fightable);
    EXPECT_EQ(record.Sid, sids[i]);
    EXPECT_EQ(record.ActivitySid, 7);
    // Places are numbered by units spawned, so the skipped kind leaves no gap in the formation.
    EXPECT_LT(Length(Flat(unit->Position() - entry.GetPlace(i++))), 0.01f);
  }
  // The 7 was written to the units' own records; the shared table row must keep its 0, or later
  // waves would inherit the event.
  EXPECT_EQ(SampleFactory::MonsterSampleFactory.At(arena::kWasp).ActivitySid, 0);
}

TEST(RecordsInBattle, AHerosUnitFollowsItsOwnRowOneChangeBehind) {
  arena::StartWithIdleBase();
  JsonClass::Hero& row = SampleFactory::HeroSampleFactory.At(7001);
  const JsonClass::Fightable& unit = *arena::CreateHero(row.Sid)->Fightable;
  const ZVInt before = row.AtkWithLevel;
  Player::Instance()->CurretPlayerBase->SetLevel(20);
  // The first change updates the row, but the unit still holds the old value; the second hands it
  // the values now in the row.
  row.LevelChange();
  EXPECT_GT(row.AtkWithLevel, before);
  EXPECT_EQ(unit.AtkWithLevel, before);

  row.LevelChange();
  // The other heroes change as well, to show that the unit takes its values from row 7001 and not
  // from whichever row changed last.
  for (const auto& other : SampleFactory::HeroSampleFactory) {
    if (other.get() != &row) other->LevelChange();
  }
  EXPECT_EQ(unit.AtkWithLevel, row.AtkWithLevel);
  EXPECT_EQ(unit.LifeWithLevel, row.LifeWithLevel);
}

}  // namespace
}  // namespace game
