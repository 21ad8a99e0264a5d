/// How monsters grow with the level being played.
#include "game/config/combat/monster.h"

#include "game/config/talent_buff.h"
#include "game/core/setting.h"

namespace game::JsonClass {
namespace {

/// Grows by one coefficient for each block of levels, and by another within a block, which begins one step below par.
ZVInt ScaledToLevel(float value, int level) {
  // Scales a monster's attack, life and coin reward to the level being played. Attack and life
  // share the stepped growth of `ScaledToLevel` and then take a talent factor, chosen by whether
  // the monster is a boss. Coins grow evenly from level to level. `LevelChange` stores all of
  // these on the copy.
  constexpr int kLevelsPerBlock = 5;
  const Setting& setting = *Setting::Instance();
  // With coefficients 2 and 1.25, a value of 100 becomes 80 at level 1, 100 at level 2 and about
  // 195 at level 5, then drops to 160 at level 6, where the next block begins. Levels count from
  // 1.
  return value * ZVInt::GetValue((level - 1) / kLevelsPerBlock, setting.LevelDifficultyCoefficient1) *
         ZVInt::GetValue((level - 1) % kLevelsPerBlock - 1, setting.LevelDifficultyCoefficient2);
}

}  // namespace

void Monster::Describe(engine::Type<Monster>& type) {
  type.Base<Fightable>();
  type.Field("AIType", &Monster::AIType);
  type.Field("Priority", &Monster::Priority);
  type.Field("Mass", &Monster::Mass);
  type.Field("Drag", &Monster::Drag);
  type.Field("AngluarDrag", &Monster::AngluarDrag);
  type.Field("ShakeSid", &Monster::ShakeSid);
  type.Field("Field", &Monster::Field);
  type.Field("DropEffect", &Monster::DropEffect);
  type.Field("AtkActionCount", &Monster::AtkActionCount);
  type.Field("AwardCoin", &Monster::AwardCoin);
  type.Field("AwardExp", &Monster::AwardExp);
  type.Field("FlyHeight", &Monster::FlyHeight);
  type.Field("DropHeight", &Monster::DropHeight);
  type.Field("ReturnEffect", &Monster::ReturnEffect);
  type.Field("ReturnSound", &Monster::ReturnSound);
}

// The base class call also runs `BattleInit`.
void Monster::GetLoadRes(std::vector<std::string>& list) {
  Fightable::GetLoadRes(list);
  list.insert(list.end(), {DropEffect, ReturnEffect, ReturnSound});
}

// The base class calls back into the overrides below for attack and life, and adds nothing for
// coins, hence the extra line.
void Monster::LevelChange(bool init) {
  Fightable::LevelChange(init);
  AwardCoinWithLevel = GetAwardCoinByLevel(Level);
}

// Reads `MonsterType`, so that must be set before the level is applied.
ZVInt Monster::GetAtkByLevel(int level) const {
  const TalentType talent = MonsterType == game::MonsterType::Boss ? TalentType::BossWeakness : TalentType::Weakness;
  return ScaledToLevel(Atk, level) * TalentBuff::GetTalentAddition(talent);
}

ZVInt Monster::GetLifeByLevel(int level) const {
  const TalentType talent = MonsterType == game::MonsterType::Boss ? TalentType::BossFragility : TalentType::Fragility;
  return ScaledToLevel(Life, level) * TalentBuff::GetTalentAddition(talent);
}

// Level 1 pays `AwardCoin` itself; 10 coins at a coefficient of 1.1 become 12.1 at level 3,
// without rounding here.
ZVInt Monster::GetAwardCoinByLevel(int level) const {
  return AwardCoin * ZVInt::GetValue(level - 1, Setting::Instance()->MonsterCoinDropCoefficient);
}

}  // namespace game::JsonClass
