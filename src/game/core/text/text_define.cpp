/// The texts that code puts together.
#include "game/core/text/text_define.h"

#include <optional>

#include "game/config/records.h"
#include "game/core/text/localization.h"
#include "game/player/player.h"

namespace game {
namespace {

/// The keys are numbered on from `first`.
std::string Numbered(int number, int first, std::initializer_list<const char*> keys) {
  // Both ends are checked before the list is indexed, so a number from outside the range gives an
  // empty text instead of a read past the keys.
  const bool known = number >= first && number - first < std::ssize(keys);
  return known ? Localization::Get(keys.begin()[number - first]) : "";
}

// A missing row gives no value, which `DescribeGoal` can tell apart from a row whose name is an
// empty text.
template <class Row>
std::optional<std::string> NameOf(const Row& row) {
  return row ? std::optional(Localization::Get(row->Name)) : std::nullopt;
}

/// What a mission's one filter names; none when its target takes no filter, or the row is missing.
std::optional<std::string> SubjectName(MissionTargetType target, int id) {
  using enum MissionTargetType;
  // The cases that go through `TextDefine` always give a value, if only an empty text for an
  // unknown number. Those that go through `NameOf` give none when the row is missing.
  switch (target) {
    case KindMonsterKill:
      return TextDefine::GetMonsterTypeName(id);
    case MonsterKill:
      return NameOf(SampleFactory::MonsterSampleFactory.Get(id));
    case BoxOpenCount:
      return TextDefine::GetBoxName(id);
    case SkillReachLevel:
      return NameOf(Player::Instance()->GetSkillByKind(id));
    case HeroReachLevel:
      return NameOf(SampleFactory::HeroSampleFactory.Get(id));
    case TalentReachLevel:
      return NameOf(SampleFactory::TalentSampleFactory.Get(id));
    case OtherTaskFinish:
      return TextDefine::GetMissionTypeName(id);
    case TurretReachLevel:
    case UnlockTurret:
      return NameOf(SampleFactory::TurretSampleFactory.Get(id));
    default:
      return std::nullopt;
  }
}

// The mission's text must have its slots to match: where a subject is named, "{0}" is that subject
// and "{1}" the number needed. For the other targets "{0}" is the number itself.
std::string DescribeUnfiltered(const JsonClass::Mission& mission) {
  using enum MissionTargetType;
  switch (mission.MissionTarget()) {
    case KindMonsterKill:
    case MonsterKill:
    case SkillReachLevel:
    case HeroReachLevel:
    case TalentReachLevel:
    case OtherTaskFinish:
    case TurretReachLevel:
      return Localization::Format(mission.Des, Localization::Get("Any"), mission.NeedNum);
    case BoxOpenCount:
      // Boxes have a general word of their own in place of "Any".
      return Localization::Format(mission.Des, Localization::Get("Box"), mission.NeedNum);
    default:
      return Localization::Format(mission.Des, mission.NeedNum);
  }
}

// The number of filters decides: none gives a general subject, one gives its name, and more than
// one leaves the mission's own text to name them.
std::string DescribeGoal(const JsonClass::Mission& mission) {
  if (mission.NeedType.empty()) return DescribeUnfiltered(mission);
  // No values are passed here, so slots in such a text would not be filled in.
  if (mission.NeedType.size() > 1) return Localization::Get(mission.Des);
  const auto subject = SubjectName(mission.MissionTarget(), mission.NeedType.front());
  // With no subject the whole goal is empty, rather than a sentence with a gap.
  return subject ? Localization::Format(mission.Des, *subject, mission.NeedNum) : "";
}

}  // namespace

// The types go in pairs: 1 and 2 share a key, as do 3 and 4, and 5 and 6.
std::string TextDefine::GetTurretTypeText(int turretType) {
  if (turretType == 1 || turretType == 2) return TurretTypeGun;
  if (turretType == 3 || turretType == 4) return TurretTypeLaser;
  return turretType == 5 || turretType == 6 ? TurretTypeMissile : "";
}

std::string TextDefine::GetMonsterTypeName(int monsterType) {
  return Numbered(monsterType, 1, {"NormalMonster", "EliteMonster", "BossMonster"});
}

// The kind is a position in this list, not the number in the key, since the list has no
// "boxname_5": kind 4 gives "boxname_6".
std::string TextDefine::GetBoxName(int boxKind) {
  return Numbered(boxKind, 1, {"boxname_2", "boxname_3", "boxname_4", "boxname_6", "boxname_7", "boxname_8"});
}

// Counted from 0, unlike monsters and boxes.
std::string TextDefine::GetMissionTypeName(int missionType) {
  return Numbered(missionType, 0, {"DailyTask", "Achieve", "Activity"});
}

std::string TextDefine::GetHeroTypeText(int heroType) {
  return Numbered(heroType, 0, {Hero_Type_Infantry, Hero_Type_Armor, Hero_Type_Aircraft});
}

std::string TextDefine::GetLevelTip(int degree) {
  return Localization::Format("Tip_TurretExtraDamageWithLevel", degree);
}

std::string TextDefine::GetBoxContent(AwardType type) {
  switch (type) {
    case AwardType::Coin:
      return Localization::Get("Box_Content_Coin");
    case AwardType::Diamond:
      return Localization::Get("Box_Content_Diamond");
    case AwardType::SkillChip:
      return Localization::Get("Box_Content_SkillChip");
    case AwardType::HeroChip:
      return Localization::Get("Box_Content_HeroChip");
    case AwardType::Part:
      return Localization::Get("Box_Content_HeroStarUpItem");
    case AwardType::AdvancedChip:
      // This one borrows the item's own name instead of a "Box_Content" key.
      return Localization::Get("item_name_20005");
    default:
      return "";
  }
}

// An achievement's goal is built first and then set into a second text, "MissionState", as "{1}"
// after the stage. An empty goal is still wrapped in this way.
std::string TextDefine::GetMissionDes(const JsonClass::Mission& mission) {
  const std::string goal = DescribeGoal(mission);
  if (mission.MissionType != MissionType::Achievement) return goal;
  return Localization::Format("MissionState", mission.MissionStage, goal);
}

}  // namespace game
