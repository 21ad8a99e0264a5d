/// What the code says to the units' animators.
#pragma once

namespace game {

struct AnimatorConstParameters {
  static constexpr char Open[] = "Open";
  static constexpr char Close[] = "Close";
  static constexpr char State[] = "State";
  static constexpr char Fire[] = "Fire";
  static constexpr char FireEnd[] = "FireEnd";
  static constexpr char Land[] = "Land";
  static constexpr char Drop[] = "Drop";
  static constexpr char Summon[] = "Summon";
  static constexpr char Born[] = "Born";
  static constexpr char Aim[] = "Aim";
  static constexpr char SkillWeaponAtkState[] = "SkillWeaponAtkState";
};

/// The values of the parameter "State".
enum class AnimatorState { None = -1, Born, Idle, Move, Atk, MoveAndAtk, SphereMove, Death, Summon };

}  // namespace game
