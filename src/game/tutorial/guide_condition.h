/// The older form of a guide's start condition. The tables now use events and conditions instead.
#pragma once

#include "game/config/records_fwd.h"

namespace game {

enum class TriggerType {
  BattleTime = 2,
  TurretLevel,
  TurretStar,
  TurretUnlocked,
  SkillEquiped,
  Coin,
  SkillUsed,
  CurrentChapterFinished,
  SkillCanStarUp,
  DoubleAttackIsInactive,
  CoinIsEnoughToUpgradeTurret,
  CurrentView,
  SkillReady,
  SkillUpgraded,
  BoxGetButtonShow,
  TalentPoint,
  HeroCanUp,
  Paradrop,
  FirstChallenge,
};

struct GuideCondition {
  TriggerType Type{};
  int Prama1 = 0;
  int Prama2 = 0;

  bool CheckMeetCondition(const JsonClass::Guide& guide) const;
};

}  // namespace game
