/// How a turret's attack, prices and weapons follow from its level and its stars.
#include "game/config/combat/turret.h"

#include "game/app/analytics/events.h"
#include "game/config/combat/shared_rules.h"
#include "game/config/records.h"
#include "game/config/talent_buff.h"
#include "game/core/resource_define.h"
#include "game/core/setting.h"
#include "game/core/text/localization.h"
#include "game/player/player.h"
#include "game/player/services/turret_manager.h"

namespace game::JsonClass {
namespace {

using WeaponCopies = std::vector<std::shared_ptr<Weapon>>;

// The main turret is tested before the weapon type, so its own weapon type never picks the talent.
// A weapon type without a case gives One, which leaves the attack as it is.
ZVInt TalentFactor(const Turret& turret) {
  if (turret.IsMainTurret()) return TalentBuff::GetTalentAddition(TalentType::Strength);
  switch (turret.WeaponType) {
    case WeaponType::Bullet:
      return TalentBuff::GetTalentAddition(TalentType::Firepower);
    case WeaponType::Laser:
      return TalentBuff::GetTalentAddition(TalentType::Strike);
    case WeaponType::Missile:
      return TalentBuff::GetTalentAddition(TalentType::Accuracy);
    default:
      return ZVInt::One;
  }
}

// The column comes as a member pointer, so one loop serves hit radius, fly speed and angular
// speed. No weapons, or zeros throughout, give 0.
float FirstNonZero(const WeaponCopies& weapons, float Weapon::*column) {
  for (const auto& weapon : weapons) {
    if ((*weapon).*column != 0) return (*weapon).*column;
  }
  return 0;
}

// Works from the first weapon's table column, not from the value set earlier, so repeated calls do
// not compound the bonus. A column of 2 with a bonus of 0.25 gives 2 * 1.25 = 2.5, and every
// weapon receives 2.5 whatever its own column says. Without a weapon the result is 0; without a
// star it is the plain column and no weapon is touched.
float ApplyStarBonus(const Turret& turret, float Weapon::*column, float Star::*bonus, void (Weapon::*setReal)(float)) {
  const Weapon* first = turret.FirstWeapon();
  if (!first) return 0;
  const auto star = turret.TurretStar();
  if (!star) return first->*column;
  const float value = first->*column * (1 + (*star).*bonus);
  // A value of 0 counts as not set in Weapon, so each weapon then falls back to its own column.
  for (const auto& weapon : turret.WeaponList()) ((*weapon).*setReal)(value);
  return value;
}

}  // namespace

// TurretKind, TurretType, WeaponType and HaloType are left out because Init derives them from the
// number columns.
void Turret::Describe(engine::Type<Turret>& type) {
  type.Base<Fightable>();
  type.Field("Icon", &Turret::Icon);
  type.Field("NeedCoin", &Turret::NeedCoin);
  type.Field("DestroyCoin", &Turret::DestroyCoin);
  type.Field("Kind", &Turret::Kind);
  type.Field("StarSid", &Turret::StarSid);
  type.Field("UnLockStarLevel", &Turret::UnLockStarLevel);
  type.Field("UnLockLevel", &Turret::UnLockLevel);
  type.Field("AttackType", &Turret::AttackType);
  type.Field("UnLockDes", &Turret::UnLockDes);
  type.Field("UnlockIndex", &Turret::UnlockIndex);
  type.Field("HaveLineRenderer", &Turret::HaveLineRenderer);
}

void Turret::Init() {
  Fightable::Init();
  TurretKind = static_cast<game::TurretKind>(Kind);
  // Type is not among the fields described above; it comes with the Fightable base.
  TurretType = static_cast<game::TurretType>(Type);
  WeaponType = static_cast<game::WeaponType>(AttackType);
  // IsMainTurret reads TurretKind, so this must follow its assignment. For other turrets the
  // attack type's number is used directly as a halo type, so the two enums must keep matching
  // values.
  HaloType = IsMainTurret() ? HaloTypeEnum::TurretMain : static_cast<HaloTypeEnum>(AttackType);
}

// Refreshes the values cached for the present level and star. The last three calls also write into
// the weapons, so a changed star reaches the projectiles only once this has run.
void Turret::LevelChange(bool init) {
  Fightable::LevelChange(init);
  AttackCDWithLevel = GetAttackCDByLevel(Level);
  AttackSpeedWithLevel = GetAttackSpeedByLevel(Level);
  NeedCoinWithLevel = GetNeedCoinWithLevel(Level);
  ContinuousDamageWithLevel = GetContinuousDamageByLevel(Level);
  HitRadiusWithLevel = GetHitRadiusByStarLevel();
  FlySpeedWithLevel = GetFlySpeedByStarLevel();
  MissileAngularSpeedWithLevel = GetAngularSpeedByStarLevel();
}

std::string Turret::GetTypeIcon() const { return ResourceDefine::GetTurretTypeIcon(static_cast<int>(TurretType)); }

// Stars.

std::shared_ptr<Star> Turret::TurretStar() const {
  // A star set by a purchase or by SetTurretStar wins over the table's StarSid, which stands for
  // the first star.
  return m_TurretStar ? m_TurretStar : SampleFactory::StarSampleFactory.Get(StarSid);
}

std::shared_ptr<Star> Turret::GetTurretStarByStarLevel(int starLevel) const {
  const auto current = TurretStar();
  if (!current) return nullptr;
  // Matches on the star's Type instead of the turret's Sid, because the variants of the main
  // turret share one owner number.
  return SampleFactory::StarSampleFactory.Find(
      [&](const Star& star) { return star.Type == current->Type && star.StarLevel == starLevel; });
}

bool Turret::StarLevelIsMax() const {
  const auto star = TurretStar();
  // Looks at the table column alone, whereas Star::IsMax asks whether Next yields a star.
  return star && star->NextSid == 0;
}

std::shared_ptr<Star> Turret::StarToBuy() const {
  const auto star = TurretStar();
  // While the first star is still locked, it is itself the one for sale; after that it is the
  // star's successor.
  return star && star->IsUnlocked() ? star->Next() : star;
}

bool Turret::NeedStarUp() const {
  const auto star = StarToBuy();
  return star && Level >= star->Level;
}

ZVInt Turret::StarUpCost() const {
  const auto star = StarToBuy();
  return star ? star->Cost() : ZVInt::Zero;
}

bool Turret::StarUp(bool haveCost) {
  if (!TurretStar()) return false;
  // The price must be taken before AdvanceStar, since StarUpCost looks at the star to buy and that
  // moves on with the purchase.
  const ZVInt cost = StarUpCost();
  if (haveCost && !Player::Instance()->CheckResource(cost, AwardType::Coin, true)) return false;

  AdvanceStar();
  // The first star-up goes from -1 to 0, which is what makes IsUnlocked true.
  ++StarLevel;
  RecordEvent(PropsLevelUpEvent(PropsType::Turret, Sid, Localization::Get(Name), Level, Level, {}, ToText(StarLevel)));
  // Needs the star that AdvanceStar has just settled on, and runs before LevelChange so that the
  // attack is computed with the new halo.
  GeneralManager::GetManager<TurretManager>()->RefreshHalo(TurretStar());
  if (haveCost) Player::Instance()->SetCoin(-cost, false);
  // The level stays the same; the call recomputes the cached values and hands the new star's
  // bonuses to the weapons.
  LevelChange(false);
  return true;
}

void Turret::AdvanceStar() {
  if (TurretStar()->IsMax()) return;
  // A star that is still locked is the one being bought, so the chain stays where it is and only
  // the unlock below applies.
  if (TurretStar()->IsUnlocked()) {
    m_TurretStar = TurretStar()->Next();
    if (IsMainTurret()) {
      // The variants share one chain of stars, so each must move along or it would go on answering
      // with the old star.
      for (const auto& variant : GeneralManager::GetManager<TurretManager>()->MainTurretList) {
        variant->SetTurretStar(m_TurretStar);
      }
    }
  }
  // Read again because the star may have moved above; the variant to unlock belongs to the star
  // just bought.
  const auto star = TurretStar();
  if (star->UnlockTurret != 0 && star->Type == Star::kMainTurretOwner) {
    CurrentBase().UnlockMainTurret(SampleFactory::TurretSampleFactory.Get(star->UnlockTurret));
  }
}

// Prices.

ZVInt Turret::UnlockCost() const { return NeedCoin * CostGrowth(UnLockLevel - 1); }

ZVInt Turret::GetNeedCoinWithLevel(int level) const {
  constexpr float kGrowth = 1.2f;
  // Growth is counted from level 1, hence level - 1.
  return NeedCoin * ZVInt::GetValue(level - 1, kGrowth);
}

ZVInt Turret::GetUpCoinByLevel(int level) const {
  const ZVInt price = UpCoin * CostGrowth(level - 1);
  // Other turrets pay for their rank on top of their level: at level 5 and rank 3 the growth is
  // taken for 4 and again for 2. The main turret pays for its level alone.
  return IsMainTurret() ? price : price * CostGrowth(UnLockLevel - 1);
}

ZVInt Turret::GetUpgradeCountInfo(int targetCount, int& upLevel) const {
  // A larger request means as many levels as possible.
  constexpr int kLargestFixedCount = 100;

  auto star = TurretStar();
  // A star whose level is already reached sets no limit, so the one after it is used.
  if (star && Level >= star->Level) star = star->Next();
  upLevel = star ? star->Level - Level : 0;
  // At level 18 with the next star at 20 the gap is 2. A request for 1 stays 1, and a request for
  // 10 is cut to 2. Without a star, or with a gap of 0 or less, the request stands as given.
  if (upLevel <= 0 || upLevel >= targetCount) {
    upLevel = targetCount;
  } else if (targetCount > kLargestFixedCount) {
    // GetCanUpLevel may lower the count further, but the star's level remains the upper bound.
    upLevel = std::min(upLevel, GetCanUpLevel());
  }
  return GetUpCoinByLevelRange(upLevel);
}

// Attack.

ZVInt Turret::GetAtkByLevelWithoutAdd(int level) const {
  constexpr int kLevelsPerStep = 10;
  const Setting& setting = *Setting::Instance();
  const ZVInt attack = Atk * Player::StarCoefficient();
  if (IsMainTurret()) {
    // The second factor moves once every ten levels through integer division: level 9 passes 0,
    // level 10 passes 1, and level 25 passes 24 to the first factor and 2 to the second.
    return attack * ZVInt::GetValue(level - 1, setting.MainTurretAtkCoefficient1) *
           ZVInt::GetValue(level / kLevelsPerStep, setting.MainTurretAtkCoefficient2);
  }
  // Same steps as for the main turret with separate coefficients, plus a factor for the rank that
  // counts from rank 1.
  return attack * ZVInt::GetValue(level - 1, setting.TurretAtkCoefficient1) *
         ZVInt::GetValue(level / kLevelsPerStep, setting.TurretAtkCoefficient2) *
         ZVInt::GetValue(UnLockLevel - 1, setting.TurretAtkCoefficient3);
}

ZVInt Turret::GetAtkByLevel(int level) const {
  return GetAtkByLevelWithoutAdd(level) * HaloFactor(HaloType) * TalentFactor(*this);
}

// A star reaches the attack through the halos alone.
ZVInt Turret::GetAtkByStarLevel(int /*starLevel*/) const {
  return GetAtkByLevelWithoutAdd(Level) * HaloFactor(HaloType);
}

// Takes the first ReduceLife buff of each weapon, and the last weapon that has one decides: shares
// of 0.1 and then 0.3 give 0.3, not 0.4. A Parm2 that does not parse counts as 0.
float Turret::ContinuousDamageShare() const {
  const auto burns = [](const auto& buff) { return buff->BuffType() == BuffType::ReduceLife; };
  float share = 0;
  for (const auto& weapon : WeaponList()) {
    const auto burn = std::ranges::find_if(weapon->BuffList(), burns);
    if (burn != weapon->BuffList().end()) share = Parse<float>((*burn)->Parm2).value_or(0);
  }
  return share;
}

ZVInt Turret::GetContinuousDamageByLevel(int level) const { return ContinuousDamageShare() * GetAtkByLevel(level); }

ZVInt Turret::GetContinuousDamageByStarLevel(int starLevel) const {
  return ContinuousDamageShare() * GetAtkByStarLevel(starLevel);
}

// Range and weapons.

float Turret::GetRangeByLevel(int /*level*/) const { return RangeWith(TurretStar().get()); }

// Past the table's last row the lookup gives null, and RangeWith is then called without a star.
float Turret::GetRangeByStarLevel(int starLevel) const { return RangeWith(GetTurretStarByStarLevel(starLevel).get()); }

// The level plays no part; the present star is what is passed on.
float Turret::GetAttackCDByLevel(int /*level*/) const { return AttackCDWith(TurretStar().get()); }

float Turret::GetAttackSpeedByLevel(int /*level*/) const { return AttacksPerMinuteWith(TurretStar().get()); }

float Turret::GetAttackCDByStarLevel(int starLevel) const {
  return AttacksPerMinuteWith(GetTurretStarByStarLevel(starLevel).get());
}

float Turret::GetHitRadiusByStarLevel() {
  return ApplyStarBonus(*this, &Weapon::HitRadius, &Star::HitRadius, &Weapon::SetRealHitRadius);
}

float Turret::GetFlySpeedByStarLevel() {
  return ApplyStarBonus(*this, &Weapon::FlySpeed, &Star::FlySpeed, &Weapon::SetRealFlySpeed);
}

float Turret::GetAngularSpeedByStarLevel() {
  return ApplyStarBonus(*this, &Weapon::AngularSpeed, &Star::AngularSpeed, &Weapon::SetRealAngularSpeed);
}

int Turret::WeaponSubType() const { return FirstWeapon() ? FirstWeapon()->SubType : 0; }

float Turret::HitRadius() const { return FirstNonZero(WeaponList(), &Weapon::HitRadius); }

float Turret::FlySpeed() const { return FirstNonZero(WeaponList(), &Weapon::FlySpeed); }

float Turret::MissileAngularSpeed() const { return FirstNonZero(WeaponList(), &Weapon::AngularSpeed); }

// A star without buffs leaves the weapon its own list. Otherwise all fitted weapons point to the
// same effect objects, because only the pointers are copied.
void Turret::FitWeapon(JsonClass::Weapon& weapon) const {
  if (const auto star = TurretStar()) weapon.SetBuffList(star->BuffList());
}

// IsUnlocked is player progress and is therefore not read from the table.
void TurretUnlock::Describe(engine::Type<TurretUnlock>& type) {
  type.Base<JsonBase>();
  type.Field("NextSid", &TurretUnlock::NextSid);
  type.Field("LastSid", &TurretUnlock::LastSid);
  type.Field("Position", &TurretUnlock::Position);
  type.Field("TurretSid", &TurretUnlock::TurretSid);
  type.Field("MainLevel", &TurretUnlock::MainLevel);
  type.Field("BaseLevel", &TurretUnlock::BaseLevel);
}

// Searches by the turret placed in the row, whereas Next looks rows up by their own Sid.
std::shared_ptr<TurretUnlock> TurretUnlock::Get(int turretSid) {
  return SampleFactory::TurretUnlockSampleFactory.Find(
      [=](const TurretUnlock& unlock) { return unlock.TurretSid == turretSid; });
}

std::shared_ptr<TurretUnlock> TurretUnlock::Next() const {
  return SampleFactory::TurretUnlockSampleFactory.Get(NextSid);
}

}  // namespace game::JsonClass
