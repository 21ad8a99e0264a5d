/// The base that the player defends, with the turrets on it. Its `Level` follows the main turret's.
#pragma once

#include "engine/base/ordered_map.h"
#include "game/config/combat/fightable.h"

namespace game::JsonClass {

class PlayerBase : public Record<PlayerBase, Fightable> {
 public:
  static constexpr int kMainTurretPosition = 0;

  std::string UnlockFort;
  /// The stage of advancement.
  int StarLevel = 1;
  /// Comma list of a new player's turrets.
  std::string Turrets = "101";
  /// Advanced chips per advancement.
  int StarUpCost = 3;

  // Not in the table.
  /// By position.
  engine::OrderedMap<int, std::shared_ptr<Turret>> TurretDic;
  int UnLockFortCountWithLevel = 0;

  static void Describe(engine::Type<PlayerBase>& type);

  void Init() override;
  void SetLevel(int level, bool init = false) override;
  void LevelChange(bool init = false) override;
  bool LevelIsMax() const { return false; }

  // Each is null when there is none.
  std::shared_ptr<Turret> MainTurret() const { return TurretDic.ValueOr(kMainTurretPosition); }
  std::shared_ptr<Turret> GetTurretBySid(int sid) const;
  std::shared_ptr<Star> TurretStar() const;
  std::shared_ptr<Star> GetTurretStarByStarLevel(int starLevel) const;
  std::shared_ptr<TurretUnlock> CurTurretUnlock() const;

  /// The growth that the base's life, heroes, skills and summons share: a fifth follows the main turret, the rest the
  /// other turrets. A `starLevel` of 0 means the base's own.
  ZVInt GetCommon(float coefficient, int starLevel = 0) const;
  ZVInt GetStarCoefficient(int starLevel) const;
  /// The share of the side positions that is filled.
  float GetUnlockTurretPercent() const;
  /// The side turrets' mean of level plus rank.
  float GetTurretsLevel() const;

  /// The `level` of these two is a stage of advancement.
  ZVInt GetLifeByLevel(int level) const override;
  ZVInt GetLifeWithoutAdd(int level) const;
  /// Takes the base's `Level` as its stage; the gain of an advancement is shown from `GetLifeByLevel`.
  ZVInt GetLifeByStarLevel(int starLevel) const;
  ZVInt GetAtkByLevel(int /*level*/) const override { return ZVInt::Zero; }
  ZVInt GetUpCoinByLevel(int level) const override;

  /// Checks the position's conditions and charges for it, unless `isGm`; then places the turret.
  void UnlockTurret(const std::shared_ptr<Turret>& turret, bool isGm = false);
  void UnlockMainTurret(const std::shared_ptr<Turret>& turret);
  /// Unlocks a variant of the main turret when its star has been reached.
  void CkeckUnlockMainTurret(const std::shared_ptr<Turret>& turret);
  /// The open positions, the main turret's included, whatever the level.
  int GetUnLockFortCountByLevel(int level = 0) const;
  void RefreshUnLockFortCount() { UnLockFortCountWithLevel = GetUnLockFortCountByLevel(); }
  /// Gives a new player the starting turrets.
  void InitTestPlayerTurrets();

 private:
  void OnCloned() override;
  void Place(const std::shared_ptr<Turret>& turret, int position);

  mutable std::shared_ptr<TurretUnlock> m_CurTurretUnlock;
};

}  // namespace game::JsonClass
