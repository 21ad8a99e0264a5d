/// How the cards of heroes and skills show that they are new, ready for an upgrade, or at their end.
#pragma once

#include "game/core/color_define.h"
#include "game/core/red_point_type.h"

namespace game {

/// A `RedPointTypeEnum`, as the number that templates bind.
inline int RedPointOf(bool canUpgrade, bool isNew = false) {
  using enum RedPointTypeEnum;
  if (canUpgrade) return static_cast<int>(Upgrade);
  return static_cast<int>(isNew ? New : None);
}

inline const char* ChipBarColor(float progress) {
  return progress >= 1 ? ColorDefine::ChipCardSliderMax : ColorDefine::ChipCardSlider;
}

inline const char* SkillLevelColor(bool isMax) { return isMax ? ColorDefine::SkillMaxText : ColorDefine::White; }

}  // namespace game
