/// The kinds of unit that a skill or a buff may act on.
#pragma once

namespace game {

/// A set of bits.
enum class SkillTargetType { Monster = 1, PlayerBase = 2, Turret = 4, Hero = 8, Boss = 16, All = 31 };

constexpr SkillTargetType operator|(SkillTargetType a, SkillTargetType b) {
  return static_cast<SkillTargetType>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool Includes(SkillTargetType mask, SkillTargetType kind) {
  return (static_cast<int>(mask) & static_cast<int>(kind)) != 0;
}

}  // namespace game
