/// A star's halos, its price, and the stars that follow the table's last.
#include "game/config/combat/star.h"

#include "game/config/combat/shared_rules.h"
#include "game/config/common_manager.h"
#include "game/config/records.h"
#include "game/core/text/localization.h"
#include "game/player/player.h"

namespace game::JsonClass {
namespace {

// Generated stars grow from these, the last that the table holds.
constexpr int kLastTurretStar = 10;
// Also the star after which `CurConsumeChip` adds `NeedResource` for each further one.
constexpr int kLastHeroStar = 30;

struct HaloLook {
  HaloTypeFlagEnum Flag;
  const char* Name;
  const char* Icon;
  const char* Tips;
};

// An entry has to match the whole flag value, not a single bit in it. A combination that is not
// listed keeps the texts from the table.
constexpr HaloLook kHaloLooks[] = {
    {HaloTypeFlagEnum::Bullet, "Star_Name_2", "IC_TurretSpeciality_11", "Star_Tips_26"},
    {HaloTypeFlagEnum::Laser, "Star_Name_11", "IC_TurretSpeciality_12", "Star_Tips_27"},
    {HaloTypeFlagEnum::Missile, "Star_Name_13", "IC_TurretSpeciality_13", "Star_Tips_28"},
    {HaloTypeFlagEnum::Main, "Star_Name_14", "IC_TurretSpeciality_15", "Star_Tips_30"},
    {HaloTypeFlagEnum::BulletAndMain, "Star_Name_3", "IC_TurretSpeciality_14", "Star_Tips_31"},
    {HaloTypeFlagEnum::LaserAndMain, "Star_Name_3", "IC_TurretSpeciality_14", "Star_Tips_32"},
    {HaloTypeFlagEnum::MissileAndMain, "Star_Name_3", "IC_TurretSpeciality_14", "Star_Tips_33"},
    {HaloTypeFlagEnum::All, "Star_Name_3", "IC_TurretSpeciality_14", "Star_Tips_29"},
};

/// The level that a side turret needs for a generated star.
int SideTurretLevelFor(int starLevel) { return starLevel * 100 - 500; }
// Each star asks for 50 levels more: star 11 needs 400 and star 12 needs 450. A side turret's star
// 11 needs 600 by the rule above.
int MainTurretLevelFor(int starLevel) { return starLevel * 50 - 150; }

}  // namespace

void Star::Describe(engine::Type<Star>& type) {
  type.Base<JsonBase>();
  type.Field("Level", &Star::Level);
  type.Field("LastSid", &Star::LastSid);
  type.Field("NextSid", &Star::NextSid);
  type.Field("NeedResource", &Star::NeedResource);
  type.Field("StarLevel", &Star::StarLevel);
  type.Field("Name", &Star::Name);
  type.Field("Tips", &Star::Tips);
  type.Field("ShortTips", &Star::ShortTips);
  type.Field("Icon", &Star::Icon);
  type.Field("IconColor", &Star::IconColor);
  type.Field("BgColor", &Star::BgColor);
  type.Field("fight", &Star::fight);
  type.Field("UnlockTurret", &Star::UnlockTurret);
  type.Field("Type", &Star::Type);
  type.Field("Life", &Star::Life);
  type.Field("Atk", &Star::Atk);
  type.Field("AmmoAtk", &Star::AmmoAtk);
  type.Field("LaserAtk", &Star::LaserAtk);
  type.Field("MissileAtk", &Star::MissileAtk);
  type.Field("MainAtk", &Star::MainAtk);
  type.Field("Speed", &Star::Speed);
  type.Field("Range", &Star::Range);
  type.Field("HitRadius", &Star::HitRadius);
  type.Field("FlySpeed", &Star::FlySpeed);
  type.Field("AngularSpeed", &Star::AngularSpeed);
  type.Field("RotateSpeed", &Star::RotateSpeed);
  type.Field("Skills", &Star::Skills);
  type.Field("Buffs", &Star::Buffs);
  type.Field("FeatureSid", &Star::FeatureSid);
  type.Field("HaloType", &Star::HaloType);
  type.Field("ExtraNeedResource", &Star::ExtraNeedResource);
  type.Field("ConsumeChip", &Star::ConsumeChip);
}

void Star::Init() {
  // A star belongs to a turret whenever `Type` names no hero, so the hero table must be loaded
  // before this runs.
  IsTurretStar = !Hero();
  // The halos come first because `InitStarFeature` reads the flag that is built here.
  InitHalo();
  InitStarFeature();
  // The factors start again from the plain columns, so calling `Init` again drops any growth. The
  // methods for generated stars depend on this.
  BulletAtkPercent = ZVInt(AmmoAtk);
  LaserAtkPercent = ZVInt(LaserAtk);
  MissileAtkPercent = ZVInt(MissileAtk);
  MainAtkPercent = ZVInt(MainAtk);
}

void Star::InitHalo() {
  // Generated stars run `Init` again with another `HaloType`, and the halos of the star they were
  // cloned from must not stay.
  m_HaloTypeList.clear();
  int bits = 0;
  for (const int value : ToolKit::SplitStringToIntArray(HaloType)) {
    const HaloTypeEnum halo = m_HaloTypeList.emplace_back(static_cast<HaloTypeEnum>(value));
    // Value n sets bit n - 1, so 1 and 3, when both are in the range, give 1 + 4 = 5. A value
    // outside the range stays in the list but sets no bit, which also keeps the shift within
    // bounds.
    if (halo >= HaloTypeEnum::TurretBullet && halo <= HaloTypeEnum::TurretMain) bits |= 1 << (value - 1);
  }
  m_HaloTypeFlag = static_cast<HaloTypeFlagEnum>(bits);
}

void Star::InitStarFeature() {
  const auto bonuses = {Speed, Range, HitRadius, FlySpeed, AngularSpeed, RotateSpeed, Life};
  // True only when all seven bonuses are 0, there is no halo flag and no turret is unlocked. The
  // attack factors are not looked at.
  NoAddditon = std::ranges::all_of(bonuses, [](float bonus) { return bonus == 0; }) &&
               m_HaloTypeFlag == HaloTypeFlagEnum::None && UnlockTurret == 0;

  // A known combination of halos overrides the name, icon and tip of the table, so a generated
  // star describes its new halo rather than that of the star it was cloned from.
  const HaloLook* look = std::ranges::find(kHaloLooks, m_HaloTypeFlag, &HaloLook::Flag);
  if (look == std::end(kHaloLooks)) return;
  Name = look->Name;
  Icon = look->Icon;
  Tips = look->Tips;
}

// Generated stars.

void Star::SetMaxStarLevel(int starLevel) {
  // Set before anything else because the growth methods below compute from it.
  StarLevel = starLevel;
  // A clone may carry the successor cached by its source, which belongs to another star number.
  m_Next = nullptr;
  if (!IsTurretStar) {
    if (const auto hero = Hero()) GrowAsHeroStar(*hero);
    return;
  }
  Level = Type == kMainTurretOwner ? MainTurretLevelFor(starLevel) : SideTurretLevelFor(starLevel);
  // A star whose turret is not found takes the main turret's growth, which needs no turret.
  if (const auto turret = Turret(); turret && !turret->IsMainTurret()) {
    GrowAsSideTurretStar(*turret);
  } else {
    GrowAsMainTurretStar();
  }
}

void Star::GrowAsMainTurretStar() {
  constexpr float kGrowth = 1.1f;
  // Resets the factors that the clone brought along. Without it the growth of star 11 would still
  // be inside star 12 and be applied twice.
  Init();
  // Growth is counted from the last star of the table, so star 12 is two steps.
  const ZVInt growth = ZVInt::GetValue(StarLevel - kLastTurretStar, kGrowth);
  for (ZVInt* bonus : {&BulletAtkPercent, &LaserAtkPercent, &MissileAtkPercent, &MainAtkPercent}) *bonus *= growth;
}

void Star::GrowAsSideTurretStar(const JsonClass::Turret& turret) {
  constexpr float kGrowth = 1.2f;
  constexpr int kStarsPerMainHalo = 3;
  // Stars 12 and 15 bring the main turret's halo as well; 11, 13 and 14 only the one for the
  // turret's own attack type.
  const bool addsMainHalo = StarLevel % kStarsPerMainHalo == 0;
  // Has to be written before `Init`, which turns this text into the halo list, the flag and the
  // texts.
  HaloType = addsMainHalo ? Format("{0},{1}", turret.AttackType, HaloTypeEnum::TurretMain) : ToText(turret.AttackType);
  Init();

  const ZVInt growth = ZVInt::GetValue(StarLevel - kLastTurretStar, kGrowth);
  // Only the factor of the turret's own weapon type keeps its bonus; the other two are set to 1,
  // so they change nothing when multiplied.
  BulletAtkPercent = turret.WeaponType == WeaponType::Bullet ? AmmoAtk * growth : ZVInt::One;
  LaserAtkPercent = turret.WeaponType == WeaponType::Laser ? LaserAtk * growth : ZVInt::One;
  MissileAtkPercent = turret.WeaponType == WeaponType::Missile ? MissileAtk * growth : ZVInt::One;
  // Both divisions are whole, so this counts the main halos gained since the table's last star:
  // star 11 gives 3 - 3 = 0, star 12 gives 4 - 3 = 1 and star 15 gives 5 - 3 = 2.
  MainAtkPercent *= ZVInt::GetValue(StarLevel / kStarsPerMainHalo - kLastTurretStar / kStarsPerMainHalo, kGrowth);
}

void Star::GrowAsHeroStar(const JsonClass::Hero& hero) {
  constexpr int kStarsPerHalo = 2;
  Level = StarLevel;
  // Only even stars carry a halo, and only for a hero below the top quality who has a first
  // weapon. The weapon is tested here because the next line dereferences it.
  const bool addsHalo = StarLevel % kStarsPerHalo == 0 && hero.Quality != Hero::kTopQuality && hero.FirstWeapon();
  HaloType = addsHalo ? ToText(hero.FirstWeapon()->AttackType) : "";
  Init();

  for (ZVInt* bonus : {&BulletAtkPercent, &LaserAtkPercent, &MissileAtkPercent}) {
    // A factor of 1 or less is no bonus and stays as it is. The step rises with every second star:
    // 31 gives 15 - 15 = 0, and 32 and 33 give 16 - 15 = 1. The row's own `Atk` serves as the
    // growth rate.
    if (*bonus > ZVInt::One) *bonus *= ZVInt::GetValue(StarLevel / kStarsPerHalo - kLastHeroStar / kStarsPerHalo, Atk);
  }
}

// The chain and its owner.

std::shared_ptr<Star> Star::GetStarByStarLevel(int turretSid, int starLevel) {
  const auto turret = SampleFactory::TurretSampleFactory.Get(turretSid);
  return turret ? GeneralManager::GetManager<CommonManager>()->GetTurretStarByStarLevel(*turret, starLevel) : nullptr;
}

// Follows the table while `NextSid` is set, then generates one star more and keeps it, so repeated
// calls return the same object. The clone has a `NextSid` of 0 as well and can go on in the same
// way, so this branch never gives null.
std::shared_ptr<Star> Star::Next() const {
  if (NextSid != 0) return SampleFactory::StarSampleFactory.Get(NextSid);
  if (!m_Next) {
    m_Next = Clone();
    m_Next->SetMaxStarLevel(StarLevel + 1);
  }
  return m_Next;
}

// `Type` is the owner's Sid, except for the main turret's stars, which belong to no fixed turret
// and resolve to the one in use at the time of the call.
std::shared_ptr<Turret> Star::Turret() const {
  if (Type == kMainTurretOwner) return Player::Instance()->GetCurrentMainTurret();
  return SampleFactory::TurretSampleFactory.Get(Type);
}

std::shared_ptr<Hero> Star::Hero() const { return SampleFactory::HeroSampleFactory.Get(Type); }

std::shared_ptr<Chip> Star::Chip() const {
  std::shared_ptr<JsonClass::Chip> chip;
  // The turret is tried first, and once one is found the heroes' chips are not searched, even if
  // the turret has no chip.
  if (Turret()) {
    chip = Player::Instance()->TurretChipDic.ValueOr(Type);
  } else if (Hero()) {
    chip = Player::Instance()->HeroChipDic.ValueOr(Type);
  }
  if (!chip) Log::Error("未找到星级{0}对应的{1}碎片", Sid, Type);
  return chip;
}

// The owner must be unlocked and have come at least this far, so an owner at star 3 has stars 1 to
// 3 unlocked and star 4 still closed.
bool Star::IsUnlocked() const {
  if (IsTurretStar) {
    const auto turret = Turret();
    return turret && turret->IsUnlocked() && turret->StarLevel >= StarLevel;
  }
  const auto hero = Hero();
  return hero && hero->IsUnlocked() && hero->StarLevel >= StarLevel;
}

// Prices.

int Star::CurConsumeChip() const { return ChipsSpent(ConsumeChip, NeedResource, StarLevel, kLastHeroStar); }

ZVInt Star::Cost() const {
  const auto turret = Turret();
  if (!turret) return ZVInt::Zero;
  // Grows with the level that the star requires, not with the turret's present level; a star for
  // level 1 costs the plain `NeedResource`.
  const ZVInt cost = NeedResource * CostGrowth(Level - 1);
  if (turret->IsMainTurret()) return cost;
  // A side turret pays a second factor for its rank, with rank 1 as zero steps. Any other kind of
  // turret pays nothing.
  return turret->TurretKind == TurretKind::Turret ? cost * CostGrowth(turret->UnLockLevel - 1) : ZVInt::Zero;
}

std::optional<Star::ChipProgress> Star::UpgradeProgress() const {
  // The stars after a free last row are all free, so the search ends with the table.
  const Star* star = this;
  while (star && star->NeedResource <= 0) star = SampleFactory::StarSampleFactory.Get(star->NextSid).get();
  if (!star || star->IsMax()) return std::nullopt;
  // Tables in which no turret has chips are sound: a turret's stars are paid in coins.
  if (IsTurretStar && Player::Instance()->TurretChipDic.empty()) return std::nullopt;

  const auto chip = star->Chip();
  if (!chip) return std::nullopt;
  // The target is the next star's price once this star is unlocked, and this star's own price
  // until then.
  return ChipProgress{chip->PlayerOwnCount, star->IsUnlocked() ? star->Next()->NeedResource : star->NeedResource};
}

float Star::UpgradeProgressValue() const {
  const auto progress = UpgradeProgress();
  // A star without progress to show counts as full, and so does a price of 0, which would
  // otherwise be a divisor.
  return progress && progress->Needed > 0 ? static_cast<float>(progress->Owned) / progress->Needed : 1;
}

std::string Star::UpgradeProgressText() const {
  const auto progress = UpgradeProgress();
  return progress ? Format("{0}/{1}", progress->Owned, progress->Needed) : Localization::Get("Tip_MaxLevel");
}

const std::vector<ExtraNeedResource>& Star::ExtraNeedResourceList() const {
  if (m_ExtraNeedResourceList) return *m_ExtraNeedResourceList;
  // The list is created before the parsing, so a star without materials is remembered as empty and
  // not parsed again.
  auto& materials = m_ExtraNeedResourceList.emplace();
  for (const std::string& group : Split(ExtraNeedResource, ';')) {
    const std::vector<int> numbers = ToolKit::SplitStringToIntArray(group);
    // Each group is an award's Sid and a count. From "12,5;13" only the first group is kept, and a
    // Sid without an award row is dropped below without a log.
    if (numbers.size() != 2) continue;
    if (auto item = SampleFactory::AwardsSampleFactory.Get(numbers[0])) materials.push_back({item, numbers[1]});
  }
  return materials;
}

// What it grants.

const std::vector<std::shared_ptr<BattleEffect>>& Star::BuffList() const {
  if (!m_BuffList) m_BuffList = CopiesOf(SampleFactory::BattleEffectSampleFactory, Buffs, "没有找到BUFF {0}", Sid);
  return *m_BuffList;
}

// The copies are made on the first call and belong to this star, so changing one leaves the skill
// table alone. The optional tells a list not yet built from one that is empty.
const std::vector<std::shared_ptr<Skill>>& Star::SkillList() const {
  if (!m_SkillList) m_SkillList = CopiesOf(SampleFactory::SkillSampleFactory, Skills, "没有找到技能 {0}", Sid);
  return *m_SkillList;
}

ZVInt Star::GetStarAddPercentByHaloType(HaloTypeEnum haloType) const {
  switch (haloType) {
    case HaloTypeEnum::TurretBullet:
      return BulletAtkPercent;
    case HaloTypeEnum::TurretLaser:
      return LaserAtkPercent;
    case HaloTypeEnum::TurretMissile:
      return MissileAtkPercent;
    case HaloTypeEnum::TurretMain:
      return MainAtkPercent;
    default:
      // A neutral factor, so callers can multiply by the result for every halo type.
      return ZVInt::One;
  }
}

std::string Star::GetShowTip() const {
  const std::string tip = Localization::Get(Tips);
  // With an `Atk` of 1.5 the text ends in "x1.5"; at 0 there is no factor to show.
  return Atk != 0 ? Format("{0}x{1}", tip, Atk) : tip;
}

}  // namespace game::JsonClass
