/*
 * Gives the units' states their common ground: tying a state to its holder, choosing targets, and
 * killing holders that are off the map or stuck. OnEnter has to come first, since it sets the
 * holder, its record and the list of the opposing side that the searches walk. A search filters
 * that list by class, distance and angle and passes on indices into it; FindTarget then narrows
 * these to the most important class and picks one by the record's rule. The result lists are
 * members that the next search refills, so a caller must be done with one before it searches
 * again.
 */
#include "game/battle/units/ai/ai_state.h"

#include <algorithm>
#include <limits>

#include "engine/navigation/navigation.h"
#include "game/battle/scene/base/player_base_behaviour.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/scene/skills/target_pickers.h"
#include "game/battle/units/warn_once.h"
#include "game/config/combat/monster.h"
#include "game/core/setting.h"

namespace game {

void AIState::OnEnter(AIBehaviour* holder) {
  Holder = holder;
  Fightable = Holder->GetFightable();
  // Points at the shared list itself, so units that join or leave later are seen by the next
  // search.
  m_EnemyList = Holder->IsAttacker() ? &BattleSceneBehaviour::Defenders : &BattleSceneBehaviour::Attackers;
  m_StuckTimer = 0;
  if (!SampleGround(Holder->Position())) DieOffTheMap();
}

std::optional<Vector3> AIState::SampleGround(Vector3 position) {
  return Navigation::NearestPoint(position, SamplePositionMaxDis);
}

void AIState::DieOffTheMap() {
  Log::Info("超出地图范围");
  Holder->SelfDie();
}

const JsonClass::Monster* AIState::MonsterRecord() const { return dynamic_cast<JsonClass::Monster*>(Fightable.get()); }

FightBehaviour* AIState::PlayerBase() { return BattleSceneBehaviour::Instance()->PlayerBaseBehaviour; }

void AIState::WarnOfUnsuitedHolder() const { WarnOnce("The AI type of {0} does not suit it", Holder->Owner()->Name()); }

FightBehaviour* AIState::FindTarget(FindTargetType findTargetType, float range) {
  const Candidates& candidates = GetEnemyListInRange(findTargetType, range);
  if (candidates.empty()) return nullptr;
  // A lone candidate wins whatever its class, so the priority pass and the picker can be skipped.
  // With a random rule set, the picker still has its say.
  if (candidates.size() == 1 && Fightable->RandomTargetType == RandomTargetType::None) {
    return EnemyList()[candidates.front().Index];  // What a whole wave finds in every step: the base alone.
  }
  return ToolKit::GetRandomTarget(Fightable->RandomTargetType, EnemyList(), GetMaxPriorityTargets(candidates));
}

void AIState::FindTargetIfNone() {
  if (Holder->TargetIsNullOrDie()) Holder->SetTarget(FindTarget());
}

FightBehaviour* AIState::FindTargetOrBase() {
  FightBehaviour* found = FindTarget();
  return found || !Holder->IsAttacker() ? found : PlayerBase();
}

const AIState::Units& AIState::FindTargets(FindTargetType findTargetType, float range) {
  m_CacheTargets.clear();
  for (const auto& found : GetEnemyListInRange(findTargetType, range))
    m_CacheTargets.push_back(EnemyList()[found.Index]);
  return m_CacheTargets;
}

const AIState::Candidates& AIState::GetEnemyListInRange(FindTargetType findTargetType, float range) {
  m_FieldTypeTargetList.clear();
  const Units& enemies = EnemyList();
  for (int index = 0; index < std::ssize(enemies); ++index) {
    const FightBehaviour* enemy = enemies[index];
    // Empty entries are skipped rather than removed, so that `index` stays valid for the lookups
    // in EnemyList.
    if (!enemy || PriorityOf(*enemy) < 0) continue;
    TargetIndexAndDisInfo info{index};
    if (CheckCanAttack(*enemy, findTargetType, range, info.Dis, info.DistanceToZero))
      m_FieldTypeTargetList.push_back(info);
  }
  return m_FieldTypeTargetList;
}

int AIState::PriorityOf(const FightBehaviour& enemy) const {
  return Fightable->FindIndex(enemy.Fightable->PrioritySid);
}

// Keeps all that tie for the lowest number in one pass. Priorities 2, 1, 1, 3: the 2 is kept, the
// first 1 clears it, the second 1 joins, the 3 is passed over.
AIState::Candidates AIState::GetMaxPriorityTargets(const Candidates& candidates) const {
  Candidates best;
  int bestPriority = std::numeric_limits<int>::max();
  for (const TargetIndexAndDisInfo& candidate : candidates) {
    const int priority = PriorityOf(*EnemyList().at(candidate.Index));
    if (priority > bestPriority) continue;
    if (priority < bestPriority) best.clear();
    bestPriority = priority;
    best.push_back(candidate);
  }
  return best;
}

// `dis` is written for each unit that can be found, in range or not. `distanceToZero` is written
// only for UseRegularValue and otherwise keeps the caller's value.
bool AIState::CheckCanAttack(const FightBehaviour& unit, FindTargetType findTargetType, float range, float& dis,
                             float& distanceToZero) const {
  if (!unit.CanBeFind(false)) return false;
  dis = Holder->DistanceTo(&unit);
  bool isInRange = false;
  switch (findTargetType) {
    case FindTargetType::UseRegularValueWithSelf:
      isInRange = dis <= range;
      break;
    case FindTargetType::UseRegularValue:
      distanceToZero = unit.DistanceTo(kZero);
      // Measured from the origin, not from the holder: a patrol ring of 50 and a range of 20 reach
      // enemies up to 70 away from it.
      isInRange = distanceToZero <= Setting::Instance()->GetRealMagRangByIndex(m_RegularIndex) + Fightable->Range;
      break;
    case FindTargetType::UseAtkRange:
      isInRange = Fightable->InAtkRange(dis);
      break;
    default:
      isInRange = Fightable->InAlert(&unit, dis);
  }
  return isInRange && Holder->InAtkAngle(unit.Center());
}

bool AIState::CheckStuck() {
  const Setting& setting = *Setting::Instance();
  if (Holder->DistanceTo(kZero) < setting.StuckMonsterCheckDistance) return false;
  // The reference point moves only once the holder is more than StuckDis away from it, so slow
  // movement adds up. At 0.04 a step, the third step makes 0.12 and clears the timer.
  if (Distance(Holder->Center(), m_LastPos) <= StuckDis) {
    m_StuckTimer += BattleSceneBehaviour::FixedDeltaTime();
  } else {
    m_StuckTimer = 0;
    m_LastPos = Holder->Center();
  }
  if (m_StuckTimer <= setting.StuckMonsterKillDelay) return false;
  m_StuckTimer = 0;
  Log::Info("怪物卡死");
  Holder->SelfDie();
  return true;
}

AIState::Ring AIState::GetHoverPosition(const FightBehaviour& holder, float range, int& curIndex,
                                        bool usePlayerBaseOffset) {
  constexpr float kInset = 2;
  // A range of 40 gives a radius of 38, plus the base's own radius if asked for, so a holder on
  // the ring has the base's edge within range.
  const float radius = range - kInset + (usePlayerBaseOffset ? PlayerBaseBehaviour::Radius : 0);
  Ring ring;
  for (int i = 0; i < kRingPoints; ++i) {
    const float angle = 2 * kPi * i / kRingPoints;
    // Points lie 10 degrees apart, from +z towards +x, at height 0. The holder's height adds
    // equally to each distance, so it does not change which is nearest.
    ring[i] = radius * Vector3(std::sin(angle), 0, std::cos(angle));
  }
  const auto distance = [center = holder.Center()](Vector3 point) { return Distance(point, center); };
  curIndex = static_cast<int>(std::ranges::min_element(ring, {}, distance) - ring.begin());
  return ring;
}

AIStatePtr HasTargetState::Step() {
  if (Holder->TargetIsNullOrDie()) FindTargetOnTargetDie();
  // Asked again because the search above may have found nobody; OnStep then never runs without a
  // living target.
  return Holder->TargetIsNullOrDie() ? Holder->GetNoTargetState() : OnStep();
}

}  // namespace game
