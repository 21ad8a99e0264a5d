/// A skill in battle. Its release applies buffs, releases sub-skills and fires a volley; a subclass decides when.
#pragma once

#include <memory>
#include <vector>

#include "game/config/records_fwd.h"
#include "game/core/prelude.h"

namespace game {

class AmmoAble;
class BattleSkillMgr;
class FightBehaviour;
class WeaponBehaviour;
struct TargetIndexAndDisInfo;

/// Lives in a shared_ptr. All its times are on the battle clock.
class BattleSkill : public Object {
 public:
  using Units = std::vector<Handle<FightBehaviour>>;

  /// None for the player's skills, which the main turret steps itself.
  Handle<BattleSkillMgr> Mgr;
  Handle<SceneObject> EffctObj;
  float CreateTime = 0;
  Handle<FightBehaviour> Holder;
  Handle<FightBehaviour> Releaser;
  /// Whether the effect object should show.
  bool IsActive = false;
  std::shared_ptr<JsonClass::Skill> SkillData;
  /// 0 for no limit.
  float ExistTime = 0;
  Handle<FightBehaviour> LastTarget;

  /// The skill of the record's trigger type, set up; null, after a log line, for a type without a class.
  static std::shared_ptr<BattleSkill> Create(BattleSkillMgr* m, std::shared_ptr<JsonClass::Skill> data,
                                             FightBehaviour* holder, FightBehaviour* releaser = nullptr);

  virtual void UpdateFixed();
  /// Lets go of its listeners, hooks, effect and sub-skills. It acts once, and the skill never releases again.
  void Destroy();
  bool IsDestroyed() const { return m_IsDestroyed; }

  /// The release latch. Setting it releases the skill, if its holder may release skills. Buffs go out at once and
  /// clear it; a volley waits for the holder's first weapon, except on the main turret.
  bool Ready() const { return m_Ready; }
  void SetReady(bool value);
  /// A release is in progress.
  bool Released() const { return m_Released; }
  virtual void SetReleased(bool value);

  virtual float GetRemainTime() const { return 0; }
  virtual float GetRemainTimePer() const { return 0; }
  virtual void ShowBuffEffect();

  // Targets: battle_skill_targets.cpp. A range of 0 means the holder's own side or its target; a negative one, all.

  virtual bool IsBuffTarget(const FightBehaviour* unit) const;
  Units GetBuffTargets() const;
  /// The holder's own target when the search finds none.
  FightBehaviour* GetWeaponTarget(float range) const;
  std::vector<TargetIndexAndDisInfo> GetTargetsInRange(const Units& src, float range, bool ignoreBattleRange) const;

  // The volley: battle_skill_volley.cpp.

  /// Starts it, if the latch is set.
  virtual void ReleaseAmmos();
  /// The wind-up that the holder's weapon must allow for; -1 when no volley waits.
  float OnPreReleaseAmmo();
  AmmoAble* CreateAmmo(FightBehaviour* target, Vector3 position, Quaternion rotation);

 protected:
  virtual void Init();
  virtual void OnDestroy();
  virtual void ReleaseBuff();
  virtual void OnReleaseEnd();
  /// The volley's next projectile; null when none could be made.
  virtual AmmoAble* CreateAmmo(FightBehaviour* target);
  /// The record's `TriggerValue`; 0 when it is no number.
  float TriggerValue() const;

 private:
  bool IsSubSkill() const;
  void InitEffect();
  void InitSubSkills();
  void LeaveIfSpent();
  void BattleEnd(bool win);
  FightBehaviour* GetTargetWhenRangeEqualZero(float range) const;

  void InitWeapon();
  void UnhookWeapon();
  SceneObject& FindSpawnParent() const;
  void InitSpawnPoints(SceneObject& parent);
  void CheckReleaseAmmos();
  void ReleaseDueAmmos(FightBehaviour* target);
  void EndVolley();

  bool m_InReleaseAmmos = false;
  int m_CurAmmoIndex = 0;
  float m_AmmoReleaseInterval = 0;
  float m_CurAmmoReleaseInterval = 0;
  std::vector<Handle<SceneObject>> m_SkilWeapons;
  Handle<WeaponBehaviour> m_HookedWeapon;
  /// Never stepped: they act only through this one's release.
  std::vector<std::shared_ptr<BattleSkill>> m_SubSkills;
  bool m_Ready = false;
  bool m_Released = false;
  bool m_IsDestroyed = false;
};

}  // namespace game
