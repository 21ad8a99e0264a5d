/// Small rules that several of the fighting records have in common.
#include "game/config/combat/shared_rules.h"

#include "game/core/setting.h"
#include "game/player/player.h"
#include "game/player/services/turret_manager.h"

namespace game::JsonClass {

// Gathers the target masks, ratios, prices and halo factors that the records for bases, skills and
// stars compute alike. The helpers keep no state of their own: each works from its arguments or
// reads the settings, the player or the turret manager at the moment of the call. In a mask the
// bits of a list are joined, so "1,4" gives 5, while "1,0" gives `All`.
SkillTargetType ParseTargetMask(std::string_view list) {
  if (list.empty()) return SkillTargetType::All;
  SkillTargetType mask{};
  for (const int bits : ToolKit::SplitStringToIntArray(list)) {
    if (bits <= 0) return SkillTargetType::All;
    mask = mask | static_cast<SkillTargetType>(bits);
  }
  return mask;
}

float ShareOf(ZVInt part, ZVInt whole) {
  const ZVInt share = part / whole;
  // A ZVInt is a value with a power of ten, so 2.5 with `Digits` -1 becomes 0.25. The cap is
  // tested first, which keeps a huge ratio from ever being converted to a float.
  return share >= ZVInt::One ? 1 : static_cast<float>(share.Value * std::pow(10.0, share.Digits));
}

PlayerBase& CurrentBase() { return Require(Player::Instance()->CurretPlayerBase, "the player's base"); }

ZVInt CostGrowth(int levels) { return ZVInt::GetValue(levels, Setting::Instance()->TurretUpgradeCostCoefficient); }

ZVInt HaloFactor(HaloTypeEnum type) {
  // `Find` gives a pointer to the entry, null when there is none, and the entry is itself a
  // pointer to the star's halo; hence the two dereferences.
  const auto* halo = GeneralManager::GetManager<TurretManager>()->HaloDic.Find(type);
  return halo ? (*halo)->Value : ZVInt::One;
}

int ChipsSpent(int consumeChip, int needChip, int level, int lastTableLevel) {
  // With a `consumeChip` of 5, a `needChip` of 3 and a last table level of 90, level 92 costs 5 +
  // 3 * 2 = 11. Up to level 90 the difference is clamped to 0 and the cost is 5.
  return consumeChip + needChip * std::max(level - lastTableLevel, 0);
}

}  // namespace game::JsonClass
