/// A skill's levels, what it brings into battle, and how it is shown.
#include "game/config/combat/skill.h"

#include "game/config/combat/shared_rules.h"
#include "game/config/common_manager.h"
#include "game/config/records.h"
#include "game/core/text/localization.h"
#include "game/player/player.h"

namespace game::JsonClass {
namespace {

// Chains the levels of a skill, readies a copy for battle and works out the numbers in its texts.
// `Init` parses the text columns, while `BattleInit` runs for every clone and derives the enums,
// the target mask and the private effects. `NextSkill` follows the table and then generates levels
// one at a time; the maximum, the chips needed and the progress all rest on it. The weapon and the
// generated level are made on first use and kept in mutable members, so even const calls can
// change the object.
constexpr bool kPlayerSide = false;

struct SlotLook {
  const char* TextKey;
  const char* Background;
  const char* NameColor;
};

// `SubType` is cast from the table without a check, so a number outside the four kinds ends in the
// default, which has no text key.
SlotLook LookOf(SkillSubType slot) {
  switch (slot) {
    case SkillSubType::Attack:
      return {"AttackSkill", "aa5d5f", "FF6666"};
    case SkillSubType::Defend:
      return {"DefendSkill", "6a82a3", "6BC9FF"};
    case SkillSubType::Support:
      return {"SupportSkill", "b19d66", "FFD455"};
    case SkillSubType::Ultimate:
      return {"UltimateSkill", "885a97", "FF79F4"};
    default:
      return {"", "FF6666", "FF6666"};
  }
}

}  // namespace

void Skill::Describe(engine::Type<Skill>& type) {
  type.Base<JsonBase>();
  type.Field("Type", &Skill::Type);
  type.Field("SubType", &Skill::SubType);
  type.Field("TriggerType", &Skill::TriggerType);
  type.Field("TriggerValue", &Skill::TriggerValue);
  type.Field("ReleaseBuff", &Skill::ReleaseBuff);
  type.Field("Range", &Skill::Range);
  type.Field("DestroyAfterRelease", &Skill::DestroyAfterRelease);
  type.Field("Sound", &Skill::Sound);
  type.Field("ClickSound", &Skill::ClickSound);
  type.Field("SameCamp", &Skill::SameCamp);
  type.Field("Name", &Skill::Name);
  type.Field("Icon", &Skill::Icon);
  type.Field("Zoom", &Skill::Zoom);
  type.Field("Random", &Skill::Random);
  type.Field("WeaponSid", &Skill::WeaponSid);
  type.Field("AmmoCount", &Skill::AmmoCount);
  type.Field("RandomWeapon", &Skill::RandomWeapon);
  type.Field("SkillWeaponsIndex", &Skill::SkillWeaponsIndex);
  type.Field("AmmoReleaseTime", &Skill::AmmoReleaseTime);
  type.Field("ExistTime", &Skill::ExistTime);
  type.Field("TargetType", &Skill::TargetType);
  type.Field("CoolDown", &Skill::CoolDown);
  type.Field("NextSid", &Skill::NextSid);
  type.Field("NeedChip", &Skill::NeedChip);
  type.Field("Quality", &Skill::Quality);
  type.Field("Level", &Skill::Level);
  type.Field("Kind", &Skill::Kind);
  // The member cannot be called `Describe` like its column, because the static method already has
  // that name.
  type.Field("Describe", &Skill::DescribeKey);
  type.Field("DescribeParams", &Skill::DescribeParams);
  type.Field("StarBuff", &Skill::StarBuff);
  type.Field("FightPower", &Skill::FightPower);
  type.Field("AutoTriggerType", &Skill::AutoTriggerType);
  type.Field("AutoTriggerValue", &Skill::AutoTriggerValue);
  type.Field("AutoTriggerRange", &Skill::AutoTriggerRange);
  type.Field("ConsumeChip", &Skill::ConsumeChip);
  type.Field("SubSkill", &Skill::SubSkill);
  type.Field("BuffAddValue", &Skill::BuffAddValue);
}

void Skill::Init() {
  if (DescribeParams.empty()) return;
  for (const std::string& group : Split(DescribeParams, ';')) {
    const std::vector<std::string> parts = Split(group, ',');
    // A group that is not exactly a pair is left out. The numbers after it then move up one place
    // in the list that `GetInstruction` passes to the formatter.
    if (parts.size() != 2) {
      Log::Info("技能描述出错 sid：{0} {1}", Sid, group);
      continue;
    }
    // An unreadable kind becomes 0, which is `None`. The pair is still stored and later yields
    // zero, so the numbers after it keep their places.
    const auto formula = static_cast<SkillDescribeParamsTypeEnum>(Parse<int>(parts[0]).value_or(0));
    m_DescribeParams.emplace_back(formula, Parse<float>(parts[1]).value_or(0));
  }
  SubSkillSids = ToolKit::SplitStringToIntArray(SubSkill);
}

// Levels.

std::shared_ptr<Skill> Skill::GetSkillByLevel(int kind, int level) {
  // Level 0 stands for having no level yet, so it returns quietly instead of reaching the error
  // below.
  if (level == 0) return nullptr;
  auto skill =
      SampleFactory::SkillSampleFactory.Find([=](const Skill& row) { return row.Kind == kind && row.Level == level; });
  // Only table rows can be found by the search above; a level beyond them comes from the manager,
  // and a miss in both is an error.
  if (!skill) skill = GeneralManager::GetManager<CommonManager>()->GetSkillByKindAndLevel(kind, level);
  if (!skill) Log::Error("未找到Kind为{0}，Level为{1}的技能", kind, level);
  return skill;
}

std::shared_ptr<Skill> Skill::NextSkill() const {
  // A successor named by the table wins over a generated one.
  if (NextSid != 0) return SampleFactory::SkillSampleFactory.Get(NextSid);
  // Without a kind there are no levels to continue, and this null is what makes `IsMax` true.
  if (Kind == 0) return nullptr;
  // A copy that was given another level has inherited a successor that is not its own.
  if (!m_Skill || m_Skill->Level != Level + 1) {
    // The clone keeps this level's columns, including its `NextSid` of 0, so it can generate a
    // successor in turn. A last row at level 90 yields 91, that one yields 92, and the chain has
    // no end.
    m_Skill = Clone();
    ++m_Skill->Level;
  }
  return m_Skill;
}

void Skill::SetMaxLevel(int level) { Level = std::max(Level, level); }

int Skill::CurConsumeChip() const {
  constexpr int kLastTableLevel = 90;
  // Level 93 adds three times `NeedChip` to `ConsumeChip`; up to level 90 `ConsumeChip` stands
  // alone.
  return ChipsSpent(ConsumeChip, NeedChip, Level, kLastTableLevel);
}

// A locked skill is paid for by its own row, an unlocked one by the row it moves to. `NextSkill`
// is dereferenced, so callers have to rule out `IsMax` first, as both progress methods do.
int Skill::NeededChips() const { return IsLocked ? NeedChip : NextSkill()->NeedChip; }

// Chips are held per `Kind`, so every level of a skill draws on the same stock. A kind without an
// entry counts as 0.
int Skill::OwnedChips() const {
  const auto chip = Player::Instance()->SkillChipDic.ValueOr(Kind);
  return chip ? chip->PlayerOwnCount : 0;
}

float Skill::UpgradeProgressValue() const {
  if (IsMax()) return 1;
  // A level that needs no chips shows an empty bar and avoids dividing by zero. Owning 15 of 10
  // gives 1.5, so a bar has to clamp the value itself.
  return NeededChips() == 0 ? 0 : static_cast<float>(OwnedChips()) / NeededChips();
}

std::string Skill::UpgradeProgressText() const {
  return IsMax() ? "Max" : Format("{0}/{1}", OwnedChips(), NeededChips());
}

// Battle.

void Skill::BattleInit() {
  RandomTargetType = static_cast<game::RandomTargetType>(Random);
  m_SkillTargetType = GetTargetType();
  SkillType = static_cast<game::SkillType>(Type);
  // The list is replaced, not extended, so running this again does not double the effects, and a
  // clone stops sharing the effect objects of its source.
  BattleEffects =
      CopiesOf(SampleFactory::BattleEffectSampleFactory, ReleaseBuff, "找不到对应的Buff:{0},skill:{1}", Sid);
}

void Skill::GetLoadRes(std::vector<std::string>& list) {
  list.insert(list.end(), {Path, ClickSound, Sound});
  BattleInit();
}

std::shared_ptr<Weapon> Skill::SkillWeapon() const {
  if (m_Weapon || WeaponSid == 0) return m_Weapon;
  // A copy is taken because the flag set below must not mark the table's row. A failed lookup is
  // not remembered, so each later call searches and logs again.
  m_Weapon = SampleFactory::WeaponSampleFactory.GetInstance(WeaponSid);
  if (m_Weapon) {
    m_Weapon->IsSkillWeapon = true;
  } else {
    Log::Info("err weapon sid{0}", WeaponSid);
  }
  return m_Weapon;
}

SkillTargetType Skill::GetTargetType() const { return ParseTargetMask(TargetType); }

// Reads the mask stored by `BattleInit`, not the table's text. Before that has run the mask is
// still its zero value.
bool Skill::IsBuffTarget(const FightBehaviour* unit) const { return ToolKit::IsBuffTarget(unit, m_SkillTargetType); }

ZVInt Skill::GetFightPower(int offset) const {
  const int level = Level - offset;
  // At level 5 an offset of 2 gives the power of level 3. Level 0 is still computed, and only a
  // level below it gives zero.
  return level < 0 ? ZVInt::Zero : ToolKit::GetSkillAtk(ZVInt(FightPower), level, StarBuff, kPlayerSide);
}

// Presentation.

std::string Skill::CDText() const { return Localization::Get("SkillCD") + ToText(CoolDown) + Localization::Get("s"); }

std::string Skill::GetQualityIcon() const { return Format("IC_quality_{0}", Quality); }

// `SkillSubType()` is the member function that casts `SubType`; inside the class it hides the enum
// of the same name, so this is no default value.
std::string Skill::GetSubTypeText() const { return LookOf(SkillSubType()).TextKey; }

std::string Skill::GetTypeBGColor() const { return LookOf(SkillSubType()).Background; }

std::string Skill::GetTypeNameColor() const { return LookOf(SkillSubType()).NameColor; }

ZVInt Skill::DescribedValue(SkillDescribeParamsTypeEnum formula, float value) const {
  const Player& player = *Player::Instance();
  // Descriptions leave the passing double-attack boost out.
  const auto damage = [&](float base) {
    return ToolKit::GetSkillAtk(ZVInt(base), Level, StarBuff, kPlayerSide) / player.AtkAddPercent;
  };
  switch (formula) {
    case SkillDescribeParamsTypeEnum::WeaponDamage: {
      const auto turret = player.GetCurrentMainTurret();
      // This formula ignores the number in the description. It takes the current main turret's
      // attack, scaled by the weapon's `Damage`, and gives zero when the turret or the weapon is
      // missing.
      return turret && SkillWeapon() ? SkillWeapon()->Damage * damage(turret->Atk) : ZVInt::Zero;
    }
    case SkillDescribeParamsTypeEnum::Buff:
      return damage(value);
    case SkillDescribeParamsTypeEnum::CallNPCAtk:
      return ToolKit::GetSkillNPCAtk(ZVInt(value), Level, StarBuff, kPlayerSide);
    case SkillDescribeParamsTypeEnum::CallNPCLife:
      return ToolKit::GetSkillNPCLife(ZVInt(value), Level, StarBuff);
    default:
      return ZVInt::Zero;
  }
}

std::string Skill::GetInstruction() const {
  const std::string text = Localization::Get(DescribeKey);
  // Text without parameters skips the formatter, so braces in it would stay as they are.
  if (m_DescribeParams.empty()) return text;
  std::vector<FormatArgument> numbers;
  for (const auto& [formula, value] : m_DescribeParams) {
    // The order of the pairs is kept, because it decides which slot of the text a number fills.
    numbers.emplace_back(ToolKit::ConvertToK(DescribedValue(formula, value)));
  }
  return FormatList(text, numbers);
}

}  // namespace game::JsonClass
