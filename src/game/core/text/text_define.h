/// The text keys that code shares, and the texts that it puts together.
#pragma once

#include <string>

namespace game {

enum class AwardType;
namespace JsonClass {
class Mission;
}

struct TextDefine {
  static constexpr char Unlock[] = "Unlock";
  static constexpr char TurretTypeGun[] = "TurretTypeGun";
  static constexpr char TurretTypeLaser[] = "TurretTypeLaser";
  static constexpr char TurretTypeMissile[] = "TurretTypeMissile";
  static constexpr char LevelMax[] = "Tip_MaxLevel";
  static constexpr char Tip_TurretExtraDamage[] = "Tip_TurretExtraDamage";
  static constexpr char ShortLevel[] = "ShortLevel";
  static constexpr char SkillCD[] = "SkillCD";
  static constexpr char Hero_Type_Infantry[] = "Hero_Type_Infantry";
  static constexpr char Hero_Type_Armor[] = "Hero_Type_Armor";
  static constexpr char Hero_Type_Aircraft[] = "Hero_Type_Aircraft";

  /// A key, not yet localised; empty for an unknown type.
  static std::string GetTurretTypeText(int turretType);

  // These give localised texts, empty for a value that has none.
  static std::string GetMonsterTypeName(int monsterType);
  static std::string GetBoxName(int boxKind);
  static std::string GetMissionTypeName(int missionType);
  static std::string GetHeroTypeText(int heroType);
  static std::string GetLevelTip(int degree);
  static std::string GetBoxContent(AwardType type);
  static std::string GetMissionDes(const JsonClass::Mission& mission);
};

}  // namespace game
