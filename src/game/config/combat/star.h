/// One star of a turret, the main turret or a hero. An owner's stars are chained, and go on past the last row as
/// generated copies.
#pragma once

#include "game/config/json_base.h"
#include "game/core/zv_int.h"

namespace game {

/// A material that a star costs besides chips.
struct ExtraNeedResource {
  std::shared_ptr<JsonClass::Awards> Item;
  int Count = 0;
};

namespace JsonClass {

class Star : public Record<Star> {
 public:
  /// The `Type` of the main turret's stars, which its variants share.
  static constexpr int kMainTurretOwner = 0;

  /// The owner's level that the star asks for.
  int Level = 0;
  int LastSid = 0;
  int NextSid = 0;
  /// Chips for a hero; for a turret, the base of the price in coins.
  int NeedResource = 0;
  int StarLevel = 0;
  std::string Name;
  std::string Tips;
  std::string ShortTips;
  std::string Icon;
  std::string IconColor;
  std::string BgColor;
  float fight = 0;
  /// The variant of the main turret that this star unlocks.
  int UnlockTurret = 0;
  /// The owner's Sid.
  int Type = 0;
  float Life = 0;
  float Atk = 0;
  /// Halo factors. They are totals: only an owner's latest star counts.
  float AmmoAtk = 1;
  float LaserAtk = 1;
  float MissileAtk = 1;
  float MainAtk = 1;
  /// Bonuses, as fractions.
  float Speed = 0;
  float Range = 0;
  float HitRadius = 0;
  float FlySpeed = 0;
  float AngularSpeed = 0;
  float RotateSpeed = 0;
  std::string Skills;
  std::string Buffs;
  int FeatureSid = 0;
  /// Comma list of `HaloTypeEnum` values.
  std::string HaloType;
  /// "award Sid,count;...".
  std::string ExtraNeedResource;
  int ConsumeChip = 0;

  // Not in the table.
  bool IsTurretStar = false;
  /// The star changes no attribute, so screens show no feature for it.
  bool NoAddditon = false;
  ZVInt BulletAtkPercent;
  ZVInt LaserAtkPercent;
  ZVInt MissileAtkPercent;
  ZVInt MainAtkPercent;

  static void Describe(engine::Type<Star>& type);

  static std::shared_ptr<Star> GetStarByStarLevel(int turretSid, int starLevel);

  void Init() override;
  /// Turns a copy of an earlier star into the generated star of that level.
  void SetMaxStarLevel(int starLevel);

  /// Null only when `NextSid` names no row.
  std::shared_ptr<Star> Next() const;
  bool IsMax() const { return !Next(); }
  // The owner and the player's chips for it. Each is null when there is none.
  std::shared_ptr<JsonClass::Turret> Turret() const;
  std::shared_ptr<JsonClass::Hero> Hero() const;
  std::shared_ptr<JsonClass::Chip> Chip() const;
  bool IsUnlocked() const;

  int CurConsumeChip() const;
  /// A turret star's price in coins.
  ZVInt Cost() const;
  /// Owned chips over those that the next paid star needs.
  float UpgradeProgressValue() const;
  std::string UpgradeProgressText() const;

  // Made on first use.
  const std::vector<game::ExtraNeedResource>& ExtraNeedResourceList() const;
  const std::vector<std::shared_ptr<BattleEffect>>& BuffList() const;
  const std::vector<std::shared_ptr<Skill>>& SkillList() const;

  const std::vector<HaloTypeEnum>& HaloTypeList() const { return m_HaloTypeList; }
  HaloTypeFlagEnum HaloTypeFlag() const { return m_HaloTypeFlag; }
  ZVInt GetStarAddPercentByHaloType(HaloTypeEnum haloType) const;
  std::string GetShowTip() const;

 private:
  struct ChipProgress {
    int Owned;
    int Needed;
  };

  void InitHalo();
  void InitStarFeature();
  void GrowAsMainTurretStar();
  void GrowAsSideTurretStar(const JsonClass::Turret& turret);
  void GrowAsHeroStar(const JsonClass::Hero& hero);
  std::optional<ChipProgress> UpgradeProgress() const;

  std::vector<HaloTypeEnum> m_HaloTypeList;
  HaloTypeFlagEnum m_HaloTypeFlag = HaloTypeFlagEnum::None;
  /// The generated next star.
  mutable std::shared_ptr<Star> m_Next;
  mutable std::optional<std::vector<std::shared_ptr<BattleEffect>>> m_BuffList;
  mutable std::optional<std::vector<std::shared_ptr<Skill>>> m_SkillList;
  mutable std::optional<std::vector<game::ExtraNeedResource>> m_ExtraNeedResourceList;
};

}  // namespace JsonClass
}  // namespace game
