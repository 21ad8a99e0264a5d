/// Levels, life, weapons and the price of levelling, for everything that fights.
#include "game/config/combat/fightable.h"

#include "game/app/analytics/events.h"
#include "game/battle/scene/base/player_base_behaviour.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/config/combat/player_base.h"
#include "game/config/combat/shared_rules.h"
#include "game/config/records.h"
#include "game/core/setting.h"
#include "game/player/player.h"

namespace game::JsonClass {
namespace {

// Turns a table row into a fighting unit's live numbers and prices its upgrades. `LevelChange` is
// the centre: it asks the subclass for attack, price, life and range at the present level and
// stores them, and the other methods combine these with buffs, stars and time scale. Weapons are
// copied on first use, skills and the target list in `BattleInit`. The upgrade methods build on
// the stored price, so it must be up to date before they are called.
constexpr float kSecondsPerMinute = 60;

/// In double precision, also where the result outgrows a double.
ZVInt PrecisePower(double base, int exponent) {
  // A power too large for a double is split by its logarithm. For 2 to the 2000th, 2000 * log10(2)
  // is about 602.06, which gives 602 digits and a leading value of 10^0.06, about 1.15. The base
  // must be positive for the logarithm to exist.
  if (const double power = std::pow(base, exponent); std::isfinite(power)) return ToZVInt(power);
  double digits = 0;
  const double fraction = std::modf(exponent * std::log10(base), &digits);
  return ZVInt::Normalized(std::pow(10.0, fraction), static_cast<int>(digits));
}

}  // namespace

void Fightable::Describe(engine::Type<Fightable>& type) {
  type.Base<JsonBase>();
  type.Field("Name", &Fightable::Name);
  type.Field("Tips", &Fightable::Tips);
  type.Field("Type", &Fightable::Type);
  type.Field("Life", &Fightable::Life);
  type.Field("Range", &Fightable::Range);
  type.Field("RangeMax", &Fightable::RangeMax);
  type.Field("RangeMin", &Fightable::RangeMin);
  type.Field("Alert", &Fightable::Alert);
  type.Field("Speed", &Fightable::Speed);
  type.Field("AngularSpeed", &Fightable::AngularSpeed);
  type.Field("Atk", &Fightable::Atk);
  type.Field("Weapon", &Fightable::Weapon);
  type.Field("TargetTypes", &Fightable::TargetTypes);
  type.Field("Skills", &Fightable::Skills);
  type.Field("ExplodePath", &Fightable::ExplodePath);
  type.Field("BornEffect", &Fightable::BornEffect);
  type.Field("BornSound", &Fightable::BornSound);
  type.Field("DestroyEffect", &Fightable::DestroyEffect);
  type.Field("DestroySound", &Fightable::DestroySound);
  type.Field("ExplodeFragment", &Fightable::ExplodeFragment);
  type.Field("UpCoin", &Fightable::UpCoin);
  type.Field("Energy", &Fightable::Energy);
  type.Field("PrioritySid", &Fightable::PrioritySid);
  type.Field("FightPower", &Fightable::FightPower);
  type.Field("Random", &Fightable::Random);
  type.Field("NeedLineCast", &Fightable::NeedLineCast);
  type.Field("HPPrefab", &Fightable::HPPrefab);
  type.Field("WeaponAngularSpeed", &Fightable::WeaponAngularSpeed);
}

// `MonsterType` comes before `LevelChange` because a monster's attack and life depend on whether
// it is a boss.
void Fightable::Init() {
  MonsterType = static_cast<game::MonsterType>(Type);
  LevelChange(true);
  if (RangeMax <= 0) RangeMax = Range;
  RandomTargetType = static_cast<game::RandomTargetType>(Random);
}

// Both lists hold shared pointers, so without this the copy and its source would use the same
// weapon and skill objects.
void Fightable::OnCloned() {
  m_WeaponList.reset();
  SkillList.clear();
}

// Life is filled up to `LifeWithLevel`, so the level has to be set first.
void Fightable::BattleInit() {
  InitSkills();
  SetCurLife(LifeWithLevel);
  m_Priority = SampleFactory::PrioritySampleFactory.Get(PrioritySid);
}

// Through `BattleInit` this also heals the unit and replaces its skills, which matters if it is
// called during a fight.
void Fightable::GetLoadRes(std::vector<std::string>& list) {
  list.insert(list.end(), {Path, ExplodePath, BornEffect, BornSound, DestroyEffect, DestroySound, HPPrefab});
  BattleInit();
}

// An empty optional means not built yet, while an empty vector means built without weapons, so an
// unarmed unit does not load again on each call.
const std::vector<std::shared_ptr<Weapon>>& Fightable::WeaponList() const {
  if (!m_WeaponList) InitWeapons();
  return *m_WeaponList;
}

// The list keeps ownership; do not hold the pointer across `InitWeapons` or a reset of the list.
const Weapon* Fightable::FirstWeapon() const { return WeaponList().empty() ? nullptr : WeaponList().front().get(); }

// The list is stored before the loop, so a `FitWeapon` that asks for `WeaponList` finds it instead
// of starting another build.
void Fightable::InitWeapons() const {
  m_WeaponList = CopiesOf(SampleFactory::WeaponSampleFactory, Weapon, "err load weapon with sid :{0}", Sid);
  for (const auto& weapon : *m_WeaponList) FitWeapon(*weapon);
}

void Fightable::InitSkills() {
  SkillList = CopiesOf(SampleFactory::SkillSampleFactory, Skills, "没有找到技能{0}", Sid);
}

void Fightable::SetCurLife(ZVInt life) { m_CurLife = std::min(std::max(life, ZVInt::Zero), LifeWithLevel); }

float Fightable::LifePercent() const { return ShareOf(m_CurLife, LifeWithLevel); }

float Fightable::RealSpeed() const { return Speed * (1 + SpeedPerAdd) * BattleSceneBehaviour::TimeScale(); }

float Fightable::RealAngularSpeed() const {
  return AngularSpeed * (1 + AngularSpeedPerAdd) * BattleSceneBehaviour::TimeScale();
}

// The player's attack boost goes to defenders alone; the buff share in `AtkPerAdd` applies to both
// camps.
ZVInt Fightable::RealAtk() const {
  const ZVInt attack = AtkWithLevel * (1 + AtkPerAdd);
  return BattleCamp == game::BattleCamp::Defender ? attack * Player::Instance()->AtkAddPercent : attack;
}

// A unit exactly at the `Alert` distance is not noticed. A null `fight` fails the cast, leaving
// the distance to decide.
bool Fightable::InAlert(const FightBehaviour* fight, float dis) const {
  return dis < Alert || dynamic_cast<const PlayerBaseBehaviour*>(fight);
}

// Before `BattleInit` there is no target list, so the answer is -1.
int Fightable::FindIndex(int priority) const { return m_Priority ? m_Priority->FindIndex(priority) : -1; }

void Fightable::LevelUP() {
  ++Level;
  LevelChange(false);
  if (dynamic_cast<const PlayerBase*>(this)) RecordEvent(LevelUpEvent(Level, false));
}

void Fightable::SetLevel(int level, bool init) {
  Level = level;
  LevelChange(init);
}

void Fightable::LevelChange(bool init) {
  AtkWithLevel = GetAtkByLevel(Level);
  UpCoinWithLevel = GetUpCoinByLevel(Level);
  // The share must be read before `LifeWithLevel` changes: with 50 of 100 life and a new maximum
  // of 200, the unit ends at 100. Life and maximum both begin at one, so the first pass gives full
  // life.
  const float lifeShare = LifePercent();
  LifeWithLevel = GetLifeByLevel(Level);
  m_CurLife = LifeWithLevel * lifeShare;
  RangeWithLevel = GetRangeByLevel(Level);
  if (!init) IsLevelChanged = true;
}

float Fightable::RangeWith(const Star* star) const { return star ? Range * (1 + star->Range) : Range; }

// A star's speed divides the cooldown: 2 seconds with a speed of 0.25 become 1.6.
// `AttacksPerMinuteWith` multiplies the rate instead, and agrees: 30 * 1.25 is 37.5, as is 60 /
// 1.6.
float Fightable::AttackCDWith(const Star* star) const {
  const auto* weapon = FirstWeapon();
  if (!weapon) return 0;
  return star ? weapon->AttackCD / (1 + star->Speed) : weapon->AttackCD;
}

float Fightable::AttacksPerMinuteWith(const Star* star) const {
  const auto* weapon = FirstWeapon();
  if (!weapon) return 0;
  const float rate = kSecondsPerMinute / weapon->AttackCD;
  return star ? rate * (1 + star->Speed) : rate;
}

ZVInt Fightable::GetUpgradeCountInfo(int targetCount, int& upLevel) const {
  upLevel = targetCount;
  return GetUpCoinByLevelRange(upLevel);
}

// Each level costs `growth` times the one before, so several at once are a geometric series.
ZVInt Fightable::GetUpCoinByLevelRange(int& offset) const {
  if (offset == kAllAffordableLevels) offset = GetCanUpLevel();
  // Zero and negative counts are also priced as one level.
  if (offset < 2) return UpCoinWithLevel;
  const float growth = Setting::Instance()->TurretUpgradeCostCoefficient;
  // The series below would divide by zero here.
  if (growth == 1) return UpCoinWithLevel * offset;
  // With a price of 100, growth 1.5 and 3 levels this is 100 * (1 - 3.375) / -0.5 = 475, the same
  // as 100 + 150 + 225.
  return UpCoinWithLevel * (ZVInt::One - PrecisePower(growth, offset)) / (1 - growth);
}

int Fightable::GetCanUpLevel() const {
  const ZVInt coins = Player::Instance()->Coin();
  const ZVInt price = UpCoinWithLevel;
  const float growth = Setting::Instance()->TurretUpgradeCostCoefficient;
  // Prices that do not grow have no such series; those levels are bought one at a time.
  if (coins < price || price <= ZVInt::Zero || growth <= 1) return 1;

  // The series solved for growth to the power of the level count. A price of 100, 500 coins and
  // growth 1.5 give (100 + 250) / 100 = 3.5, whose logarithm to base 1.5 is about 3.09, so 3
  // levels.
  const ZVInt power = (price - coins * (1 - growth)) / price;
  // Narrowing to float before the floor lets a result a hair below a whole number, such as
  // 2.9999999999, count as that number.
  const auto levels = static_cast<float>((std::log10(power.Value) + power.Digits) / std::log10(double{growth}));
  return std::max(static_cast<int>(std::floor(levels)), 1);
}

}  // namespace game::JsonClass
