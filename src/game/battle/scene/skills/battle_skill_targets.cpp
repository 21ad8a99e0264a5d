/// Whom a skill acts on.
#include "game/battle/scene/base/player_base_behaviour.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/scene/skills/battle_skill.h"
#include "game/battle/scene/skills/target_pickers.h"
#include "game/config/combat/skill.h"

namespace game {
namespace {

// Finds the units that a skill buffs or shoots at. Range 0 means no search at all: the answer is
// the holder's target, the base or the holder itself. With another range, one camp is filtered
// into indexes and distances, and a picker may narrow these to one unit. Those indexes count
// within the searched list, so the same list has to accompany them.
const BattleSkill::Units& Camp(bool attackers) {
  return attackers ? BattleSceneBehaviour::Attackers : BattleSceneBehaviour::Defenders;
}

}  // namespace

bool BattleSkill::IsBuffTarget(const FightBehaviour* unit) const { return SkillData->IsBuffTarget(unit); }

FightBehaviour* BattleSkill::GetTargetWhenRangeEqualZero(float range) const {
  if (range != 0) return nullptr;
  if (!SkillData->SameCamp) return Holder->TargetIsNullOrDie() ? nullptr : Holder->Target.Get();
  if (SkillData->SkillType == SkillType::Player) return BattleSceneBehaviour::Instance()->PlayerBaseBehaviour;
  return Holder;
}

std::vector<TargetIndexAndDisInfo> BattleSkill::GetTargetsInRange(const Units& src, float range,
                                                                  bool ignoreBattleRange) const {
  // A hero's skill reaches out from the base, wherever the hero stands.
  const bool fromBase = SkillData->SkillType == SkillType::Hero;
  std::vector<TargetIndexAndDisInfo> infos;
  for (int i = 0; i < std::ssize(src); ++i) {
    const FightBehaviour* unit = src[i];
    // Skipped units still use up an index, which keeps each recorded index valid in src.
    if (!unit || !unit->CanBeFind(ignoreBattleRange) || !IsBuffTarget(unit)) continue;
    const float dis = fromBase ? unit->DistanceTo(kZero) : Holder->DistanceTo(unit);
    // A negative range has no limit, and a unit exactly at the range is in.
    if (range < 0 || dis <= range) infos.push_back({i, dis, dis});
  }
  return infos;
}

BattleSkill::Units BattleSkill::GetBuffTargets() const {
  if (SkillData->Range == 0) {
    // Nobody when the holder has no living target: a search would take whoever overlaps it.
    FightBehaviour* target = GetTargetWhenRangeEqualZero(0);
    return target ? Units{target} : Units{};
  }

  // Two equal flags give the attackers: an attacker helping its own camp, or a defender acting
  // against the other one.
  const Units& camp = Camp(Holder->IsAttacker() == SkillData->SameCamp);
  const auto infos = GetTargetsInRange(camp, SkillData->Range, true);
  Units targets;
  if (SkillData->RandomTargetType == RandomTargetType::None) {
    for (const TargetIndexAndDisInfo& info : infos) targets.push_back(camp[info.Index]);
  } else if (FightBehaviour* picked = ToolKit::GetRandomTarget(SkillData->RandomTargetType, camp, infos)) {
    targets.emplace_back(picked);
  }
  return targets;
}

FightBehaviour* BattleSkill::GetWeaponTarget(float range) const {
  if (!Holder) return nullptr;
  if (range == 0) {
    FightBehaviour* target = GetTargetWhenRangeEqualZero(0);
    // Unlike GetBuffTargets, this still hands back a held target that is dead.
    return target ? target : Holder->Target.Get();
  }

  const Units& enemies = Camp(!Holder->IsAttacker());
  FightBehaviour* picked =
      ToolKit::GetRandomTarget(SkillData->RandomTargetType, enemies, GetTargetsInRange(enemies, range, false));
  // With nobody in range, the holder's current target serves at whatever distance it is.
  return picked ? picked : Holder->Target.Get();
}

}  // namespace game
