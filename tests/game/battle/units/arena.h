/// What the tests of units share, on top of a running battle.
#pragma once

#include <gtest/gtest.h>

#include "engine/scene/loop.h"
#include "game/battle/scene/weapons/hit_event.h"
#include "game/config/records.h"
#include "support/battle.h"

namespace game::arena {

using support::RunUntil;

// Monster Sids.
inline constexpr int kCrawler = 101;
inline constexpr int kWasp = 109;
inline constexpr int kBlimp = 206;
inline constexpr int kScorpion = 301;

inline constexpr ZVInt kEndless(1, 9);

/// From the height at which a wave brings it.
inline Handle<AIBehaviour> Drop(int sid, Vector3 position, BattleCamp camp = BattleCamp::Attacker) {
  const auto record = SampleFactory::MonsterSampleFactory.GetInstance(sid);
  return BattleSceneBehaviour::Instance()->CreateMonster(record, position, nullptr, camp);
}

/// The same, once it has landed.
inline Handle<AIBehaviour> Land(int sid, Vector3 position, BattleCamp camp = BattleCamp::Attacker) {
  const auto unit = Drop(sid, position, camp);
  EXPECT_TRUE(RunUntil([&] { return !unit->IsBeingBorn(); }, 10));
  return unit;
}

inline Handle<AIBehaviour> CreateHero(int sid) {
  const auto row = SampleFactory::HeroSampleFactory.Get(sid);
  if (!row->IsUnlocked()) row->StarUp();
  row->SetLevel(1, true);
  return BattleSceneBehaviour::Instance()->CreateHero(row->Clone());
}

inline void MakeHarmlessAndTough(FightBehaviour& unit) { unit.SetMaxAtkAndLife(ZVInt::Zero, kEndless); }
inline bool IsHurt(const FightBehaviour& unit) { return unit.Fightable->CurLife() < unit.Fightable->LifeWithLevel; }

inline void Hit(FightBehaviour& unit, ZVInt damage, float power = 0) {
  unit.OnAmmoHit(HitEvent(nullptr, {}, damage, unit.Center(), unit.Position(), power));
}

inline bool IsOnField(const FightBehaviour* unit) {
  const auto& camp = unit->IsAttacker() ? BattleSceneBehaviour::Attackers : BattleSceneBehaviour::Defenders;
  return std::ranges::count(camp, unit, &Handle<FightBehaviour>::Get) > 0;
}

/// Hits it until it has left the field.
inline bool Kill(Handle<FightBehaviour> unit) {
  const auto hitAndLook = [&] {
    if (!unit || !IsOnField(unit)) return true;
    Hit(*unit, kEndless * kEndless);
    return false;
  };
  return RunUntil(hitAndLook, 15);
}

inline void ClearAttackers() {
  while (!BattleSceneBehaviour::Attackers.empty()) ASSERT_TRUE(Kill(BattleSceneBehaviour::Attackers.back()));
}

/// A battle without waves, round a base that neither shoots nor falls.
inline FightBehaviour& StartWithIdleBase() {
  FightBehaviour& base = *support::StartEmptyBattle().PlayerBaseBehaviour;
  support::RemoveTurrets();
  MakeHarmlessAndTough(base);
  return base;
}

}  // namespace game::arena
