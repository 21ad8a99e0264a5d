/// How a hero's values follow from the base and from its stars.
#include "game/config/combat/hero.h"

#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/units/ai_behaviour.h"
#include "game/config/combat/shared_rules.h"
#include "game/config/common_manager.h"
#include "game/config/records.h"
#include "game/config/talent_buff.h"
#include "game/core/resource_define.h"
#include "game/core/setting.h"
#include "game/player/player.h"
#include "game/player/services/hero_manager.h"

namespace game::JsonClass {
namespace {

/// Zero while the player has no base.
ZVInt GrowthWithBase(float coefficient) {
  // Works out a hero's attack, life, range and cooldown from the player's base, the present star,
  // halos and talents. `LevelChange` stores the results, so it must run again after any of these
  // change; `StarUp` does so itself. `Star` creates the starting star on demand, and most values
  // pass through it. The methods that take a star level compute a preview without moving the hero
  // to that star. Asking for the present attack also passes the stored values to the hero's unit
  // in battle.
  const auto& base = Player::Instance()->CurretPlayerBase;
  return base ? base->GetCommon(coefficient) : ZVInt::Zero;
}

}  // namespace

void Hero::Describe(engine::Type<Hero>& type) {
  type.Base<Monster>();
  type.Field("Quality", &Hero::Quality);
  type.Field("Icon", &Hero::Icon);
  type.Field("Image", &Hero::Image);
  type.Field("StarSid", &Hero::StarSid);
  type.Field("UpgradeCost", &Hero::UpgradeCost);
  type.Field("StarBuff", &Hero::StarBuff);
  type.Field("IsOpen", &Hero::IsOpen);
  type.Field("EnergyAddType", &Hero::EnergyAddType);
  type.Field("MaxEnergy", &Hero::MaxEnergy);
}

// In a hero's row `Type` is a `HeroType`, so the `MonsterType` that the base class reads from it
// has to be overwritten afterwards.
void Hero::Init() {
  Monster::Init();
  MonsterType = game::MonsterType::Hero;
  HeroEnergyAddType = static_cast<HeroEnergyAddTypeEnum>(EnergyAddType);
}

void Hero::LevelChange(bool init) {
  Monster::LevelChange(init);
  AttackCDWithLevel = GetAttackCDByLevel(Level);
  AttackSpeedWithLevel = GetAttackSpeedByLevel(Level);
}

// Only the maximum life is taken over; the current life of this record stays as it is.
void Hero::Refresh(const Hero* hero) {
  if (!hero) return;
  LifeWithLevel = hero->LifeWithLevel;
  AtkWithLevel = hero->AtkWithLevel;
  AttackCDWithLevel = hero->AttackCDWithLevel;
  RangeWithLevel = hero->RangeWithLevel;
}

void Hero::RefreshUnitInBattle() const {
  const AIBehaviour* unit = BattleSceneBehaviour::Heros.ValueOr(HeroType());
  if (!unit) return;
  auto* record = dynamic_cast<Hero*>(unit->Fightable.get());
  // The slot is found by hero type, so the Sid check keeps another hero of the same type from
  // receiving these values.
  if (record && record->Sid == Sid) record->Refresh(this);
}

HaloTypeEnum Hero::HaloType() const {
  if (HeroType() == game::HeroType::Aircraft) return HaloTypeEnum::HeroAircraft;
  return HeroType() == game::HeroType::Armor ? HaloTypeEnum::HeroArmor : HaloTypeEnum::HeroInfantry;
}

std::string Hero::GetTypeIcon() const { return ResourceDefine::GetHeroTypeIcon(HeroType()); }

// Stars.

std::shared_ptr<Star> Hero::Star() const {
  // Only a star that was found is kept; after a failed lookup the next call tries again.
  if (m_Star) return m_Star;
  m_Star = SampleFactory::StarSampleFactory.GetInstance(StarSid);
  if (m_Star) {
    m_Star->Sid = 0;
    m_Star->StarLevel = 0;
    // Makes the hero's first real star the successor of this starting one.
    m_Star->NextSid = StarSid;
  }
  return m_Star;
}

std::shared_ptr<Star> Hero::GetHeroStarByStarLevel(int starLevel) const {
  return Star() ? GeneralManager::GetManager<CommonManager>()->GetHeroStarByStarLevel(*this, starLevel) : nullptr;
}

std::shared_ptr<Skill> Hero::Skill() const {
  const auto star = Star();
  return star && !star->SkillList().empty() ? star->SkillList().front() : nullptr;
}

// `IsMax` is tested before `Next` is used. A next star that lists no extra material also gives
// false.
bool Hero::CanStarUp() const {
  const auto star = Star();
  if (!star || star->IsMax() || star->UpgradeProgressValue() < 1) return false;
  const auto& materials = star->Next()->ExtraNeedResourceList();
  return !materials.empty() && materials.front().Item->PlayerOwnCount() >= materials.front().Count;
}

void Hero::StarUp() {
  const auto star = Star();
  if (!star) return;
  if (!star->IsMax() && star->IsUnlocked()) m_Star = star->Next();
  ++StarLevel;
  // Comes last because range, cooldown, attack and life all read the star set above.
  LevelChange(false);
}

// Values. The level enters the price alone: heroes grow with the base.

ZVInt Hero::GetAtkByLevelWithoutAdd(int /*level*/) const {
  return Atk * GrowthWithBase(Setting::Instance()->HeroAtkCoefficient);
}

// With a `StarBuff` of 1.5, star level 3 multiplies by 1.5 squared, 2.25. The factor is left out
// while the star is locked, since star level 0 would mean a power of -1. Halos count here but not
// for life.
ZVInt Hero::AtkAtStar(int starLevel) const {
  const auto star = Star();
  ZVInt attack = GetAtkByLevelWithoutAdd(Level);
  if (star && star->IsUnlocked()) attack *= ZVInt::GetValue(starLevel - 1, StarBuff);
  return attack * HaloFactor(HaloType()) * TalentBuff::GetTalentAddition(TalentType::Inspire);
}

// Without a star, level 1 stands in, whose power of 0 leaves the attack unscaled.
ZVInt Hero::GetAtkByLevel(int /*level*/) const {
  RefreshUnitInBattle();
  return AtkAtStar(Star() ? Star()->StarLevel : 1);
}

// A star level that is not found is previewed as level 1. Unlike `GetAtkByLevel`, this leaves the
// unit in battle alone.
ZVInt Hero::GetAtkByStarLevel(int starLevel) const {
  return AtkAtStar(GetHeroStarByStarLevel(starLevel) ? starLevel : 1);
}

ZVInt Hero::GetLifeByLevel(int /*level*/) const { return GetLifeByStarLevel(Star() ? Star()->StarLevel : 1); }

ZVInt Hero::GetLifeByStarLevel(int starLevel) const {
  const ZVInt life = Life * GrowthWithBase(Setting::Instance()->HeroLifeCoefficient) *
                     ZVInt::GetValue(starLevel - 1, StarBuff) * TalentBuff::GetTalentAddition(TalentType::Backup);
  // Holds the gain over the table's `Life` for the latest call, previews included: a life of 450
  // from a `Life` of 100 stores 350.
  GeneralManager::GetManager<HeroManager>()->LifeAdd = life - Life;
  return life;
}

// Level 1 costs `UpgradeCost` itself; a cost of 100 becomes 144 at level 3.
ZVInt Hero::GetUpCoinByLevel(int level) const {
  constexpr float kGrowth = 1.2f;
  return UpgradeCost * ZVInt::GetValue(level - 1, kGrowth);
}

float Hero::GetRangeByLevel(int /*level*/) const { return RangeWith(Star().get()); }

float Hero::GetRangeByStarLevel(int starLevel) const { return RangeWith(GetHeroStarByStarLevel(starLevel).get()); }

float Hero::GetAttackCDByLevel(int /*level*/) const { return AttackCDWith(Star().get()); }

float Hero::GetAttackSpeedByLevel(int /*level*/) const { return AttacksPerMinuteWith(Star().get()); }

// A larger result means faster attacks, so compare it with `AttackSpeedWithLevel`, not with
// `AttackCDWithLevel`.
float Hero::GetAttackCDByStarLevel(int starLevel) const {
  return AttacksPerMinuteWith(GetHeroStarByStarLevel(starLevel).get());
}

}  // namespace game::JsonClass
