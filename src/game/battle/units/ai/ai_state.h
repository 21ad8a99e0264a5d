/// The base of the units' states, with the target search, the stuck check and the ring of points round the base.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/battle/units/ai_behaviour.h"

namespace game {

enum class FindTargetType {
  Default,                  ///< Within the record's alert range.
  UseAtkRange,              ///< Within its attack range.
  UseRegularValue,          ///< Within reach of a patrol ring round the base.
  UseRegularValueWithSelf,  ///< Within a given range.
};

/// A candidate of a target search.
struct TargetIndexAndDisInfo {
  int Index = 0;  ///< In the list of enemies.
  float Dis = 0;
  float DistanceToZero = 0;

  friend bool operator<(const TargetIndexAndDisInfo& a, const TargetIndexAndDisInfo& b) { return a.Dis < b.Dis; }
};

/// A state serves one holder for one stay. Its step answers the state for the next frame, which may be itself.
class AIState : public Object {
 public:
  using Units = std::vector<Handle<FightBehaviour>>;
  using Candidates = std::vector<TargetIndexAndDisInfo>;

  static constexpr float SamplePositionMaxDis = 210;
  static constexpr float StuckDis = 0.1f;
  static constexpr int kRingPoints = 36;
  using Ring = std::array<Vector3, kRingPoints>;

  Handle<AIBehaviour> Holder;
  FightablePtr Fightable;
  /// What the animator is told as the state is entered.
  game::AnimatorState AnimatorState = game::AnimatorState::Born;
  bool IsMoveState = false;
  /// The holder cannot be hit or found yet.
  bool IsBornState = false;

  /// A holder that is off the map dies here.
  virtual void OnEnter(AIBehaviour* holder);
  virtual AIStatePtr Step() { return OnStep(); }
  /// May run more than once.
  virtual void OnExit() { m_StuckTimer = 0; }

  /// One of the most important class in range, picked by the record's rule; null when there is none.
  FightBehaviour* FindTarget(FindTargetType findTargetType = FindTargetType::Default, float range = 0);
  /// Those of every class that the holder attacks. The next search overwrites the list.
  const Units& FindTargets(FindTargetType findTargetType, float range);
  const Units& GetTargets(FindTargetType findTargetType) { return FindTargets(findTargetType, 0); }
  const Candidates& GetEnemyListInRange(FindTargetType findTargetType, float range);
  Candidates GetMaxPriorityTargets(const Candidates& candidates) const;
  bool CheckCanAttack(const FightBehaviour& unit, FindTargetType findTargetType, float range, float& dis,
                      float& distanceToZero) const;
  const Units& EnemyList() const { return Require(m_EnemyList, "the enemies of a state that was never entered"); }

  /// Kills a holder that has stood still for too long far from the base, and then answers true.
  bool CheckStuck();

  /// Points on a circle round the origin, a little inside `range`. `curIndex` receives the one nearest to the holder.
  static Ring GetHoverPosition(const FightBehaviour& holder, float range, int& curIndex, bool usePlayerBaseOffset);

 protected:
  virtual AIStatePtr OnStep() = 0;
  AIStatePtr Stay() { return Share(this); }

  /// For a state that suits one class of unit. Null for any other, with one line in the log.
  template <class Unit>
  Unit* HolderAs() const {
    auto* unit = dynamic_cast<Unit*>(Holder.Get());
    if (!unit) WarnOfUnsuitedHolder();
    return unit;
  }
  /// The record as a monster's, or null.
  const JsonClass::Monster* MonsterRecord() const;
  static FightBehaviour* PlayerBase();
  /// The nearest walkable point.
  static std::optional<Vector3> SampleGround(Vector3 position);
  void DieOffTheMap();
  void FindTargetIfNone();
  /// An attacker that finds nobody gets the base.
  FightBehaviour* FindTargetOrBase();
  static Vector3 WithHeight(Vector3 point, float y) { return {point.x, y, point.z}; }

  int m_RegularIndex = 0;  ///< Of the patrol ring, in `Setting::HeroPatrolRanges`.

 private:
  void WarnOfUnsuitedHolder() const;
  /// Lower is more important; negative for a class that the holder does not attack.
  int PriorityOf(const FightBehaviour& enemy) const;

  const Units* m_EnemyList = nullptr;
  Vector3 m_LastPos;
  float m_StuckTimer = 0;
  Units m_CacheTargets;
  Candidates m_FieldTypeTargetList;
};

/// A state that needs a living target, and hands over to the no-target state when none can be found.
class HasTargetState : public AIState {
 public:
  AIStatePtr Step() override;

 protected:
  AIStatePtr OnStep() override { return Stay(); }
  virtual void FindTargetOnTargetDie() { Holder->SetTarget(FindTarget()); }
};

class EmptyState : public AIState {
  AIStatePtr OnStep() override { return Stay(); }
};

}  // namespace game
