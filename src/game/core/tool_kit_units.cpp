/// Matches units against target masks.
#include <optional>

#include "game/battle/scene/base/player_base_behaviour.h"
#include "game/battle/units/armer_behaviour.h"
#include "game/battle/units/boss_behaviour.h"
#include "game/battle/units/empty_fight_behaviour.h"
#include "game/battle/units/heroes/i_hero.h"
#include "game/battle/units/turret_behaviour.h"
#include "game/core/tool_kit.h"

namespace game::ToolKit {
namespace {

/// The order matters: most heroes are bosses by class, and every boss is an `ArmerBehaviour`.
std::optional<SkillTargetType> KindOf(const FightBehaviour* unit) {
  // A cast of a null unit gives null, so no unit falls through every test and has no kind. Each
  // unit gets the first kind that fits: a hero that is also a boss by class counts as a hero only.
  if (dynamic_cast<const IHero*>(unit)) return SkillTargetType::Hero;
  if (dynamic_cast<const BossBehaviour*>(unit)) return SkillTargetType::Boss;
  if (dynamic_cast<const TurretBehaviour*>(unit)) return SkillTargetType::Turret;
  if (dynamic_cast<const PlayerBaseBehaviour*>(unit)) return SkillTargetType::PlayerBase;
  if (dynamic_cast<const ArmerBehaviour*>(unit)) return SkillTargetType::Monster;
  return std::nullopt;
}

}  // namespace

bool IsBuffTarget(const FightBehaviour* unit, SkillTargetType targetType) {
  // Decided before the kind is sought, since a unit of none of the listed classes still belongs to
  // `All`.
  if (targetType == SkillTargetType::All) return !dynamic_cast<const EmptyFightBehaviour*>(unit);
  const auto kind = KindOf(unit);
  // Without a kind, no narrower mask can match.
  return kind && Includes(targetType, *kind);
}

}  // namespace game::ToolKit
