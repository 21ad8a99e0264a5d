/// The skills that release by themselves: at a share of life, after a time, at a distance, or with each shot.
#pragma once

#include "game/battle/scene/skills/battle_skill.h"

namespace game {

class HeroAircraftBehaviour;

/// Releases at every step that finds its holder at or below a share of its life. It steps no volley.
class LifePerTriggerSkill : public BattleSkill {
 public:
  void UpdateFixed() override;

 private:
  void Init() override;

  float lifePer = 0;
};

/// Releases once, when its holder has been free to release skills for some time.
class BattleStartTriggerSkill : public BattleSkill {
 public:
  void UpdateFixed() override;
  /// Both are rounded to two decimals.
  float GetRemainTime() const override;
  float GetRemainTimePer() const override;

 protected:
  void Init() override;
  /// Counts this step; true when that brought the time.
  bool CountDown();

  float time = 0;
  float curTime = 0;

 private:
  bool m_HasFired = false;
};

/// Releases at once, and then in periods.
class TimeTriggerSkill : public BattleStartTriggerSkill {
 public:
  void UpdateFixed() override;
  /// The end of a release starts the next period.
  void SetReleased(bool value) override;

 private:
  void Init() override;
};

/// Releases whenever its holder's target is near enough.
class DistanceTriggerSkill : public BattleSkill {
 public:
  void UpdateFixed() override;

 protected:
  void Init() override;

 private:
  float dis = 0;
};

/// A flying hero's volley, for the length of which it circles.
class BombSkill : public DistanceTriggerSkill {
 public:
  void ReleaseAmmos() override;

 private:
  void Init() override;
  void OnReleaseEnd() override;

  Handle<HeroAircraftBehaviour> m_HeroAircraftBehaviour;
};

/// Releases when its holder's first weapon fires.
class OnShootTriggerSkill : public BattleSkill {
 private:
  void Init() override;
  void OnDestroy() override;
  void OnFire(int /*weaponIndex*/) { SetReady(true); }

  Handle<WeaponBehaviour> wep;
};

}  // namespace game
