/// Every skill of the tables does its work, and the player's are released as the bar and the boost ask.
#include "game/battle/scene/buffs/shield_buff.h"
#include "game/battle/scene/buffs/status_buffs.h"
#include "game/battle/scene/camera/tb_orbit.h"
#include "game/battle/scene/skills/combat_fixture.h"
#include "game/battle/scene/skills/missile_support_skill.h"
#include "game/battle/units/heroes/i_hero.h"
#include "game/battle/units/projectiles/ammo_able.h"
#include "game/core/messenger.h"
#include "game/player/player.h"
#include "game/player/player_buff.h"

namespace game {
namespace {

// Support skills are aimed here, and monsters are placed on this point or close to it.
constexpr Vector3 kFront(28, 0, 10);

// The helpers are made public again because the outcome checks below are free functions and
// lambdas, which can't reach protected members of the fixture.
class PlayerSkillTest : public CombatTest {
 public:
  using CombatTest::Base;
  using CombatTest::LifeLost;
  using CombatTest::Living;
  using CombatTest::Strike;

 protected:
  static constexpr int kNapalm = 3101;
  static constexpr int kAegis = 3201;
  static constexpr int kCryo = 3401;
  static constexpr int kRepair = 3801;

  /// It is ready on return, unless its slot was cooling down.
  template <class Skill = PlayerTriggerSkill>
  static std::shared_ptr<Skill> Equip(int sid) {
    // The record goes in through the player, and the skill is read from its slot on the main
    // turret a frame later. Two skills of one sub type share a slot, so the second replaces the
    // first. The result is null if the skill isn't of the class asked for.
    const auto record = SampleFactory::SkillSampleFactory.Get(sid);
    Player::Instance()->ChangeSkill(record);
    Loop::RunFrames(1);
    return std::dynamic_pointer_cast<Skill>(MainTurretBehaviour::MainTurretSkills.At(record->SkillSubType()));
  }
  // A press is sent as a message, so it is the receiver that decides whether the skill may be
  // released.
  static void Press(std::shared_ptr<BattleSkill> skill) {
    Messenger::Broadcast(EGameEvent::E_PlayerReleaseSkill, skill);
  }
  static void StartAutoAttack() {
    constexpr auto kBoost = AdvertisingType::AutoAttackBuff;
    Setting::Instance()->AutoTurretAttack = false;
    // The buff has to be in the dictionary before the message goes out, so that a listener finds
    // it when it refreshes.
    Player::Instance()->PlayerBuffDic.Set(kBoost, PlayerBuff::CreatePlayerBuff(kBoost, 600));
    Messenger::Broadcast(EGameEvent::E_AutoAttackBuffRefresh);
  }
};

/// What shows that a skill has done its work on a monster, or for the player.
struct Outcome {
  const char* Name;
  int Sid;
  // A plain function pointer: a lambda in the tables can't capture anything and has to find the
  // rest of the battle through the fixture's static helpers.
  bool (*Holds)(FightBehaviour& unit);
};
// GoogleTest finds this by the type's namespace and prints the name in place of the raw bytes of
// the struct.
void PrintTo(const Outcome& outcome, std::ostream* out) { *out << outcome.Name; }

using T = PlayerSkillTest;
bool IsHurt(FightBehaviour& unit) { return T::LifeLost(unit) > 0; }
template <class Buff>
bool Carries(FightBehaviour& unit) {
  return unit.HasBuff<Buff>();
}
// The tests bring the base down to half its life first. The small margin keeps a rounding error at
// exactly half from passing as a repair.
bool BaseIsMended(FightBehaviour&) { return T::Base().Fightable->LifePercent() > 0.50001f; }
bool StandsAtTheAim(int sid) {
  // Exactly one unit must stand there, so a skill that places two fails as well.
  const auto units = T::Living(sid);
  return units.size() == 1 && units.front()->DistanceTo(kFront) < 2;
}

// The Sid is that of the skill's first row. The test adds the levels to it.
const Outcome kPlayerSkills[] = {
    {"Salvo", 3001, IsHurt},
    {"Napalm", 3101, [](FightBehaviour& unit) { return IsHurt(unit) && Carries<ReduceLifeBuff>(unit); }},
    {"Aegis", 3201, [](FightBehaviour&) { return Carries<ShieldBuff>(T::Base()); }},
    {"Wall", 3301, [](FightBehaviour&) { return StandsAtTheAim(504); }},
    {"Cryo", 3401, [](FightBehaviour& unit) { return IsHurt(unit) && Carries<FreezingBuff>(unit); }},
    {"Guards", 3501, [](FightBehaviour& unit) { return T::Living(501).size() == 8 && IsHurt(unit); }},
    {"Storm", 3601, IsHurt},
    {"Orbital", 3701, IsHurt},
    {"Repair", 3801, BaseIsMended},
    {"Minefield", 3901, [](FightBehaviour& unit) { return StandsAtTheAim(503) && IsHurt(unit); }},
    {"Singularity", 4001,
     [](FightBehaviour& unit) { return IsHurt(unit) && Carries<BlackHeroBuff>(unit) && unit.DistanceTo(kFront) < 3; }},
    {"Hijack", 4101,
     [](FightBehaviour& unit) {
       // A strike of 1e9 kills the dummy, which has 1e6 life. Living counts the defenders by
       // default, so the crawler passes when it turns up on the player's side.
       if (unit.IsAttacker()) T::Strike(unit, 1e9, T::Base().MainTurretBehaviour);
       return T::Living(101).size() == 1;
     }},
};

class EachPlayerSkill : public PlayerSkillTest, public testing::WithParamInterface<Outcome> {};

TEST_P(EachPlayerSkill, DoesItsWorkAndCoolsDown) {
  // The level is part of the Sid: Salvo is tested as 3001 + 2 = 3003.
  constexpr int kLevelsUp = 2;
  // The monster stands about 5.1 from the aim, so the Singularity has to pull it to come within 3.
  const Unit monster = Dummy(kFront + Vector3(5, 0, 1));
  // Repair needs something to mend.
  Base().SetHP(-0.5f);
  const auto skill = Equip(GetParam().Sid + kLevelsUp);
  Press(skill);
  // A skill that has to be aimed waits here after the press. For the others this is empty, and the
  // press alone released them.
  if (const auto aimed = Battle().SupportSkill) {
    aimed->AimAt(kFront);
    aimed->Release();
  }
  // No frame has run since the release, so the whole cool-down must still be left.
  EXPECT_FLOAT_EQ(skill->GetRemainCD(), skill->SkillData->CoolDown);
  EXPECT_TRUE(support::RunUntil([&] { return GetParam().Holds(*monster); }, 15));
  // It leaves nothing behind.
  EXPECT_TRUE(support::RunUntil([&] { return Battle().Defenders.size() == 2 && !monster->HasControlBuff(); }, 30));
}
INSTANTIATE_TEST_SUITE_P(Shipped, EachPlayerSkill, testing::ValuesIn(kPlayerSkills));

// The shield is compared as an object: a press that got through would have put up another one. The
// presses come at once and again 2 s into the cool-down.
TEST_F(PlayerSkillTest, TheCoolDownRefusesPressesAndCarriesOverToTheNextSkill) {
  const auto aegis = Equip(kAegis);
  Press(aegis);
  const auto shield = Base().GetBuff<ShieldBuff>();
  Press(aegis);
  Loop::RunSeconds(2);
  Press(aegis);
  EXPECT_EQ(Base().GetBuff<ShieldBuff>(), shield);

  aegis->SetSkillCD(3);
  const auto repair = Equip(kRepair);
  // Repair takes over the slot with the 3 s that Aegis had left. The tolerance covers the frame
  // that Equip runs.
  EXPECT_NEAR(repair->GetRemainCD(), 3, 0.1);
  Loop::RunSeconds(3.1f);
  EXPECT_TRUE(repair->CanReleaseSkill);
}

TEST_F(PlayerSkillTest, AimingSlowsTheBattleUntilItEndsInAnyWay) {
  const auto napalm = Equip<MissileSupportSkill>(kNapalm);
  const auto cryo = Equip<MissileSupportSkill>(kCryo);
  // Read before the first press, since aiming moves the effect to zero and an ending has to bring
  // it back here.
  const Vector3 home = Battle().MissileSupportEffect->LocalPosition();
  const std::function<void()> endings[] = {
      [&] { napalm->ResetState(); },
      [&] {
        // Pressing a second support skill takes the aim away from napalm, and releasing that one
        // must still restore the battle.
        Press(cryo);
        cryo->Release();
      },
      [&] { Equip(kNapalm + 1); },
  };
  // The order matters: the last ending replaces napalm in its slot, so pressing it again
  // afterwards would test a skill that is no longer equipped.
  for (const auto& end : endings) {
    Press(napalm);
    Loop::RunFrames(60);
    EXPECT_FLOAT_EQ(Battle().TimeScale(), 0.2f);
    EXPECT_FALSE(TBOrbit::mainOrbit->allowMotion);
    EXPECT_EQ(Battle().MissileSupportEffect->LocalPosition(), kZero);
    end();
    Loop::RunFrames(60);
    EXPECT_FLOAT_EQ(Battle().TimeScale(), 1);
    EXPECT_TRUE(TBOrbit::mainOrbit->allowMotion);
    EXPECT_FALSE(Battle().SupportSkill);
    EXPECT_EQ(Battle().MissileSupportEffect->LocalPosition(), home);
  }
}

// Napalm waits for an enemy, Aegis for a hit on the base, and Repair for a serious loss of life.
// With none of these, a second passes and both skills stay ready.
TEST_F(PlayerSkillTest, TheBoostReleasesEachSkillOnItsOwnOccasion) {
  const auto napalm = Equip(kNapalm);
  const auto aegis = Equip(kAegis);
  StartAutoAttack();
  Loop::RunSeconds(1);
  EXPECT_TRUE(napalm->CanReleaseSkill && aegis->CanReleaseSkill);

  Strike(Base(), 10);
  // No frame has run since the strike, so the hit itself raises the shield.
  EXPECT_TRUE(Base().HasBuff<ShieldBuff>());
  const Unit monster = Dummy(kFront);
  EXPECT_TRUE(support::RunUntil([&] { return IsHurt(*monster); }, 5));
  // The boost releases napalm without the slow motion that aiming by hand brings.
  EXPECT_FLOAT_EQ(Battle().TimeScale(), 1);

  const auto repair = Equip(kRepair);
  // Repair has inherited the cool-down of Aegis, which would hide whether the boost holds it back.
  repair->SetSkillCD(0);
  Loop::RunFrames(5);
  // The one strike was a tiny part of the base's life, so the boost saves the repair. Once half is
  // gone, two frames are enough.
  EXPECT_TRUE(repair->CanReleaseSkill);
  Base().SetHP(-0.5f);
  Loop::RunFrames(2);
  EXPECT_TRUE(BaseIsMended(Base()));
}

/// For a hero's volley: one of its projectiles is in flight.
bool FiresSkillWeapon(FightBehaviour&) {
  // The list holds other things besides projectiles. For those the cast is empty, and they are
  // skipped.
  return std::ranges::any_of(BattleSceneBehaviour::Instance()->FightInfos, [](const Handle<IFightInfo>& info) {
    const auto ammo = info.As<AmmoAble>();
    return ammo && ammo->Weapon->IsSkillWeapon;
  });
}
bool HeroIsInvincible(FightBehaviour&) {
  return Carries<InvincibleBuff>(*BattleSceneBehaviour::Heros.At(HeroType::Armor));
}

// These checks must fail before the energy is full, so each looks for something that the hero's
// ordinary shots don't cause.
const Outcome kHeroSkills[] = {
    {"RapidFire", 7001, FiresSkillWeapon},
    {"Firestorm", 7002, Carries<ReduceLifeBuff>},
    {"Droids", 7003, [](FightBehaviour& unit) { return T::Living(502).size() == 2 && IsHurt(unit); }},
    {"IronHide", 7004, HeroIsInvincible},
    {"Carpet", 7005, FiresSkillWeapon},
    {"Judgement", 7006, FiresSkillWeapon},
    {"Decoy", 7007, Carries<TauntBuff>},
    {"BombRun", 7008, FiresSkillWeapon},
    {"Blessing", 7009, BaseIsMended},
};

class EachHeroSkill : public PlayerSkillTest, public testing::WithParamInterface<Outcome> {};

TEST_P(EachHeroSkill, IsReleasedWhenTheEnergyIsFull) {
  const Unit monster = Dummy(kFront);
  Base().SetHP(-0.5f);
  const auto record = SampleFactory::HeroSampleFactory.GetInstance(GetParam().Sid);
  record->SetLevel(1, true);
  const Unit hero = Battle().CreateHero(record);
  // At an attack of 0.001, ordinary shots would need some 5,000 hits to take the 5 life asked for
  // below, so that loss has to come from the skill.
  hero->SetMaxAtkAndLife(ZVInt(1e-3f), ToZVInt(kDummyLife));  // Its skill goes by the table's attack.
  Loop::RunSeconds(2);
  // If the outcome held already, seeing it after the energy is added would prove nothing.
  EXPECT_FALSE(GetParam().Holds(*monster));

  hero.As<IHero>()->AddEnergy(record->MaxEnergy, HeroEnergyAddTypeEnum::TimeAndKill);
  EXPECT_TRUE(support::RunUntil([&] { return GetParam().Holds(*monster); }, 30));
  EXPECT_TRUE(support::RunUntil([&] { return !hero->CanReleaseSkill; }, 5));
  // These two skills help their own side and hurt nobody. They are told apart by the address of
  // their check, so both have to stay named functions in the table.
  if (GetParam().Holds != HeroIsInvincible && GetParam().Holds != BaseIsMended) {
    EXPECT_TRUE(support::RunUntil([&] { return LifeLost(*monster) > 5; }, 6));
  }
}
INSTANTIATE_TEST_SUITE_P(Shipped, EachHeroSkill, testing::ValuesIn(kHeroSkills));

// Here the monster that carries the skill is itself the unit checked. It starts at a quarter of
// its life, so the Ape has to rise above that. The base starts whole, so BoomTick's blast must
// take more than half of it.
const Outcome kMonsterSkills[] = {
    {"BoomTick", 104, [](FightBehaviour& unit) { return unit.IsDie && T::Base().Fightable->LifePercent() < 0.5f; }},
    {"Shellback", 111, Carries<ShieldBuff>},
    {"Splitter", 112, [](FightBehaviour&) { return T::Living(112, BattleCamp::Attacker).size() == 3; }},
    {"Ravager", 201, Carries<ShieldBuff>},
    {"Scorpion", 301, Carries<BattleBuff>},
    {"Ape", 302, [](FightBehaviour& unit) { return unit.Fightable->LifePercent() > 0.25001f; }},
    {"Juggernaut", 303, Carries<InvincibleBuff>},
    {"Carrier", 305, [](FightBehaviour&) { return T::Living(113, BattleCamp::Attacker).size() == 8; }},
};

class EachMonsterSkill : public PlayerSkillTest, public testing::WithParamInterface<Outcome> {};

TEST_P(EachMonsterSkill, IsReleasedOnTheWayToTheBase) {
  // Landed and not Dummy: the monster has to keep its speed, or a skill that waits for a distance
  // might not come.
  const Unit monster = Landed(GetParam().Sid, {44, 0, 0});
  monster->SetHP(-0.75f);
  EXPECT_TRUE(support::RunUntil([&] { return GetParam().Holds(*monster); }, 60));
}
INSTANTIATE_TEST_SUITE_P(Shipped, EachMonsterSkill, testing::ValuesIn(kMonsterSkills));

}  // namespace
}  // namespace game
