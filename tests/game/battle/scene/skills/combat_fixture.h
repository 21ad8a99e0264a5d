/// A running battle in which nothing fights until the test makes it.
#pragma once

#include <gtest/gtest.h>

#include "engine/scene/loop.h"
#include "game/battle/scene/buffs/battle_buff_mgr.h"
#include "game/battle/scene/skills/battle_skill_mgr.h"
#include "game/battle/scene/weapons/hit_event.h"
#include "game/battle/units/main_turret_behaviour.h"
#include "game/config/records.h"
#include "game/core/setting.h"
#include "support/battle.h"

namespace game {

// SetUp takes away the small turrets and the base's attack, so harm comes from what a test spawns
// or strikes. Tests get their units from Landed or Dummy, and a test that logs an error fails in
// TearDown.
class CombatTest : public testing::Test {
 protected:
  using Unit = Handle<AIBehaviour>;
  using EffectPtr = std::shared_ptr<JsonClass::BattleEffect>;

  static constexpr int kCrawler = 101;
  static constexpr int kWatcher = 108;
  static constexpr int kGuard = 501;
  static constexpr double kDummyLife = 1e6;

  void SetUp() override {
    support::StartEmptyBattle();
    Setting::Instance()->StuckMonsterKillDelay = std::numeric_limits<float>::max();  // Or standing still would kill a dummy.
    // The main turret stays, since it holds the player's skills.
    for (const auto& turret : Base().TurretBehaviours) {
      if (turret && !turret.As<MainTurretBehaviour>()) turret->SelfDie();
    }
    Base().SetMaxAtkAndLife(ZVInt::Zero, ToZVInt(kDummyLife));
    Loop::RunFrames(1);
    // Taken last, so that errors logged while the battle starts are not charged to the test.
    m_ErrorsAtStart = Log::ErrorCount();
  }
  void TearDown() override { EXPECT_EQ(Log::ErrorCount(), m_ErrorsAtStart) << "Errors were logged"; }

  static BattleSceneBehaviour& Battle() { return *BattleSceneBehaviour::Instance(); }
  static PlayerBaseBehaviour& Base() { return *Battle().PlayerBaseBehaviour; }

  /// A monster that has landed, and that outlasts any test.
  static Unit Landed(int sid, Vector3 position, BattleCamp camp = BattleCamp::Attacker) {
    const Unit unit = support::SpawnMonster(sid, position, camp);
    unit->SetMaxAtkAndLife(ZVInt(10.f), ToZVInt(kDummyLife));
    EXPECT_TRUE(support::RunUntil([&] { return !unit->IsBeingBorn(); }, 15));
    return unit;
  }
  /// One that stays where it landed.
  static Unit Dummy(Vector3 position, int sid = kCrawler, BattleCamp camp = BattleCamp::Attacker) {
    // This is the shared row of the table, not a copy. Its speed is zero just while the unit is
    // made and lands, and is then put back, or later monsters of this kind would stand still too.
    JsonClass::Monster& row = SampleFactory::MonsterSampleFactory.At(sid);
    const float speed = std::exchange(row.Speed, 0);
    const Unit unit = Landed(sid, position, camp);
    row.Speed = speed;
    return unit;
  }

  static EffectPtr Effect(int sid) { return SampleFactory::BattleEffectSampleFactory.GetInstance(sid); }
  static std::shared_ptr<BattleBuff> Apply(int sid, FightBehaviour& unit, FightBehaviour* releaser = nullptr) {
    return unit.AddBattleBuff(Effect(sid), releaser, 1);
  }

  // The number is Value times ten to the power of Digits: 5 with 6 digits is 5,000,000.
  static double Plain(ZVInt number) { return number.Value * std::pow(10.0, number.Digits); }
  // Measured against full life, so healing lowers it again. A dummy that has lost half its life
  // gives 500,000.
  static double LifeLost(const FightBehaviour& unit) {
    return Plain(unit.Fightable->LifeWithLevel - unit.Fightable->CurLife());
  }
  // The damage arrives as a projectile's hit would, through OnAmmoHit, so the unit's reactions to
  // a hit take part.
  static void Strike(FightBehaviour& unit, double damage, FightBehaviour* attacker = nullptr) {
    unit.OnAmmoHit(HitEvent(attacker, ToZVInt(damage), unit.Center()));
  }
  /// The living units of a Monster row, in one camp.
  static std::vector<FightBehaviour*> Living(int sid, BattleCamp camp = BattleCamp::Defender) {
    std::vector<FightBehaviour*> units;
    for (const auto& unit : camp == BattleCamp::Attacker ? Battle().Attackers : Battle().Defenders) {
      // Units whose record isn't a Monster, such as the base, give null here and are passed over.
      const auto* monster = unit ? dynamic_cast<JsonClass::Monster*>(unit->Fightable.get()) : nullptr;
      if (monster && monster->Sid == sid && !unit->IsDie) units.push_back(unit);
    }
    return units;
  }

 private:
  int m_ErrorsAtStart = 0;
};

}  // namespace game
