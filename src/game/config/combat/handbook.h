/// A monster's page in the handbook. Kills earn research levels, which weaken that monster.
#pragma once

#include "engine/math/math.h"
#include "game/config/json_base.h"
#include "game/core/zv_int.h"

namespace game::JsonClass {

class Handbook : public Record<Handbook> {
 public:
  std::string Name;
  std::string Icon;
  int Width = 0;
  int Height = 0;
  int MonsterID = 0;
  /// Kills for the first research level.
  int Numbers = 0;
  /// How full the page's bars are, from 0 to 1.
  float HPPercet = 0;
  float ATKPercet = 0;
  float RangePercet = 0;
  float SpeedPercet = 0;
  std::string InfoKey;
  std::string ModelName;
  /// The model's pose, each "x,y,z".
  std::string Position;
  std::string Rotation;
  std::string Scale;

  // Not in the table.
  /// Kills towards the next research level.
  ZVInt CurNumbers;
  engine::Vector3 ModelPosition{0};
  engine::Vector3 ModelRotation{0};
  engine::Vector3 ModelScale{0};

  static void Describe(engine::Type<Handbook>& type);

  void InitHandbookTransfrom();

  int ResearchLevel() const { return m_ResearchLevel; }
  /// Announces `E_ResearchLevel`.
  void SetResearchLevel(int level);
  /// Multiplies the damage that the monster takes.
  ZVInt GetDamageAdd() const;
  /// Multiplies the monster's attack.
  ZVInt GetDamageReduce() const { return 1.0 / GetDamageAdd(); }

  /// Counts one kill.
  void ChangeHandbook();
  /// Kills for the next research level.
  ZVInt GetMonsterNums() const;
  float NumberPercent() const;
  int MaxMonster() const { return m_MaxMonster != 0 ? m_MaxMonster : Numbers; }
  void SetMaxMonster(int count) { m_MaxMonster = count; }

 private:
  int m_MaxMonster = 0;
  int m_ResearchLevel = 0;
};

}  // namespace game::JsonClass
