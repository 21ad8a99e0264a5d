/// The conversion of killed monsters.
#include "game/battle/scene/buffs/rebellious_buff.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/scene/born_group.h"
#include "game/battle/units/main_turret_behaviour.h"
#include "game/config/records.h"
#include "game/core/assets/resources_loader.h"

namespace game {
namespace {

// Turns monsters killed by a main turret into defenders while the buff lasts, and raises the
// turret's attack meanwhile. Init adds the bonus and hooks Convert to OnKillMonster; each
// conversion uses up one of m_Count and is kept in m_Rebels with its marker. UpdateFixed clears
// away the markers of lost units, and OnDestroy kills the remaining rebels and takes back bonus
// and hook. On another kind of holder only the plain buff remains.
float Ratio(ZVInt part, ZVInt whole) {
  constexpr float kOutOfRange = 1.7014117e38f;
  const double ratio = part.Value / whole.Value * std::pow(10.0, part.Digits - whole.Digits);
  // An infinite ratio or one that is no number fails this test too, so the bonus stays finite and
  // can be subtracted again.
  return std::abs(ratio) <= std::numeric_limits<float>::max() ? static_cast<float>(ratio) : kOutOfRange;
}

}  // namespace

void RebelliousBuff::Init() {
  BattleBuff::Init();
  m_MainTurretBehaviour = Holder.As<MainTurretBehaviour>();
  if (!m_MainTurretBehaviour) return;

  m_Count = Count(buffData->Parm1);
  m_Fightable = Holder->GetFightable();
  // Expresses the damage as a share of the turret's attack: 50 against 200 adds 0.25. The share is
  // stored so that OnDestroy takes off exactly what was added, even if the attack has changed.
  m_AtkAddPer = Ratio(SkillAtk(buffData->Parm2), m_Fightable->AtkWithLevel);
  m_Fightable->AtkPerAdd += m_AtkAddPer;
  m_MainTurretBehaviour->OnKillMonster.Add(this, &RebelliousBuff::Convert);
}

void RebelliousBuff::Convert(std::shared_ptr<JsonClass::Monster> monster, Vector3 position) {
  if (!monster || m_Count <= 0 || monster->MonsterType == MonsterType::Boss) return;
  --m_Count;
  const auto record = monster->Clone();
  record->SpeedPerAdd = 0;  // It may have died slowed, and no buff would undo that.
  const auto group = std::make_shared<BornGroup>();
  const auto unit = BattleSceneBehaviour::Instance()->CreateMonster(record, position, group, BattleCamp::Defender);
  if (!unit) return;
  // It rises where it fell, instead of dropping from the sky.
  unit->SwithState(unit->GetNoTargetState());
  unit->Owner()->SetPosition(position);
  m_Rebels.push_back({SummonedUnit(unit), Mark(*unit)});
}

Handle<SceneObject> RebelliousBuff::Mark(const FightBehaviour& unit) const {
  const auto marker = ResourcesLoader::RentGameObject(buffData->ReleaserPath, unit.HPTarget.Get());
  const auto box = unit.Collider.As<BoxCollider>();
  // Twice the box's width, so a width of 1.5 gives a scale of 3; without a box, ColiderOffset
  // stands in for the width.
  if (marker) marker->SetLocalScale(Vector3(2 * (box ? box->Size.x : unit.ColiderOffset)));
  return marker;
}

void RebelliousBuff::UpdateFixed() {
  BattleBuff::UpdateFixed();
  std::erase_if(m_Rebels, [this](Rebel& rebel) {
    if (rebel.Unit.Get()) return false;
    ReturnToPool(buffData->ReleaserPath, rebel.Marker);
    return true;
  });
}

void RebelliousBuff::OnDestroy() {
  BattleBuff::OnDestroy();
  for (Rebel& rebel : std::exchange(m_Rebels, {})) {
    // The marker hangs on the unit, so it is taken back before the unit is killed.
    ReturnToPool(buffData->ReleaserPath, rebel.Marker);
    rebel.Unit.Kill();
  }
  if (m_Fightable) m_Fightable->AtkPerAdd -= m_AtkAddPer;
  if (m_MainTurretBehaviour) m_MainTurretBehaviour->OnKillMonster.Remove(this, &RebelliousBuff::Convert);
}

}  // namespace game
