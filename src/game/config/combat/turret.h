/// A turret of the base, and the chain of positions that turrets open. The rows carry the player's progress.
#pragma once

#include "game/config/combat/fightable.h"

namespace game::JsonClass {

class Turret : public Record<Turret, Fightable> {
 public:
  std::string Icon;
  int NeedCoin = 0;
  int DestroyCoin = 0;
  int Kind = 0;
  int StarSid = 0;
  /// The main turret's star level that unlocks this variant of it; 0 when no star does.
  int UnLockStarLevel = 0;
  /// The turret's rank: it scales attack and prices as that many levels would.
  int UnLockLevel = 0;
  int AttackType = 0;
  std::string UnLockDes;
  /// The Sid of its TurretUnlock row.
  int UnlockIndex = 0;
  bool HaveLineRenderer = true;

  // Not in the table.
  game::TurretKind TurretKind{};
  game::TurretType TurretType{};
  game::WeaponType WeaponType{};
  HaloTypeEnum HaloType{};
  /// -1 while locked, then the number of star-ups.
  int StarLevel = -1;
  /// The turret must be built again in the scene.
  bool IsChange = false;
  bool IsEquip = false;
  /// Its position on the base.
  int Index = -1;
  ZVInt NeedCoinWithLevel;
  float AttackCDWithLevel = 0;
  /// Attacks per minute.
  float AttackSpeedWithLevel = 0;
  ZVInt ContinuousDamageWithLevel;
  float HitRadiusWithLevel = 0;
  float FlySpeedWithLevel = 0;
  float MissileAngularSpeedWithLevel = 0;

  static void Describe(engine::Type<Turret>& type);

  void Init() override;
  void LevelChange(bool init = false) override;

  bool IsMainTurret() const { return TurretKind == game::TurretKind::Base; }
  bool IsUnlocked() const { return StarLevel >= 0; }
  bool LevelIsMax() const { return false; }
  int UnlockLevel() const { return UnLockLevel; }
  std::string GetTypeIcon() const;

  /// The latest star bought, or the first one while none is. Null when the table has none.
  std::shared_ptr<Star> TurretStar() const;
  void SetTurretStar(std::shared_ptr<Star> star) { m_TurretStar = std::move(star); }
  /// Table rows only; `CommonManager` also answers past the table's end.
  std::shared_ptr<Star> GetTurretStarByStarLevel(int starLevel) const;
  bool StarLevelIsMax() const;
  /// The turret must take a star before it can level further.
  bool NeedStarUp() const;
  ZVInt StarUpCost() const;
  /// False, and no change, without a star or when `haveCost` and the coins fall short.
  bool StarUp(bool haveCost = true);

  ZVInt UnlockCost() const;
  ZVInt GetNeedCoinWithLevel(int level) const;
  ZVInt GetUpCoinByLevel(int level) const override;
  /// Stops at the level that the next star asks for.
  ZVInt GetUpgradeCountInfo(int targetCount, int& upLevel) const override;

  ZVInt GetAtkByLevel(int level) const override;
  /// Without halo and talent.
  ZVInt GetAtkByLevelWithoutAdd(int level) const;
  ZVInt GetLifeByLevel(int /*level*/) const override { return ZVInt::Zero; }
  float GetRangeByLevel(int level) const override;
  float GetAttackCDByLevel(int level) const;
  float GetAttackSpeedByLevel(int level) const;
  ZVInt GetContinuousDamageByLevel(int level) const;

  // Previews of another star.
  ZVInt GetAtkByStarLevel(int starLevel) const;
  float GetRangeByStarLevel(int starLevel) const;
  /// Attacks per minute, despite the name.
  float GetAttackCDByStarLevel(int starLevel) const;
  ZVInt GetContinuousDamageByStarLevel(int starLevel) const;

  // The first weapon's value with the present star's bonus. These also hand the result to every weapon.
  float GetHitRadiusByStarLevel();
  float GetFlySpeedByStarLevel();
  float GetAngularSpeedByStarLevel();

  int WeaponSubType() const;
  // The first value among the weapons that is not 0.
  float HitRadius() const;
  float FlySpeed() const;
  float MissileAngularSpeed() const;

 private:
  void FitWeapon(JsonClass::Weapon& weapon) const override;
  std::shared_ptr<Star> StarToBuy() const;
  void AdvanceStar();
  float ContinuousDamageShare() const;

  std::shared_ptr<Star> m_TurretStar;
};

class TurretUnlock : public Record<TurretUnlock> {
 public:
  int NextSid = 0;
  int LastSid = 0;
  int Position = 0;
  int TurretSid = 0;
  /// The main turret's level, or else the base's advancement, that opens the position; 0 when it does not.
  int MainLevel = 0;
  int BaseLevel = 0;

  // Not in the table.
  bool IsUnlocked = false;

  static void Describe(engine::Type<TurretUnlock>& type);

  /// The row that places a turret.
  static std::shared_ptr<TurretUnlock> Get(int turretSid);
  bool IsMax() const { return NextSid == 0; }
  std::shared_ptr<TurretUnlock> Next() const;
};

}  // namespace game::JsonClass
