/// A timed effect on one unit. By itself it only shows an effect object and an overlay material.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/config/records_fwd.h"
#include "game/core/prelude.h"
#include "game/core/zv_int.h"

namespace game {

class BattleBuffMgr;
class FightBehaviour;

/// Lives in a shared_ptr. All its times are on the battle clock.
class BattleBuff : public Object {
 public:
  /// The level of the skill that applied it.
  int SkillStarLevel = 1;
  Handle<SceneObject> EffctObj;
  Handle<BattleBuffMgr> Mgr;
  /// The start of its duration, which a repeated application may renew.
  float CreateTime = 0;
  Handle<FightBehaviour> Holder;
  Handle<FightBehaviour> Releaser;
  /// From its start to its end.
  bool IsActive = false;
  std::shared_ptr<JsonClass::BattleEffect> buffData;
  /// Empty for no overlay.
  std::string MaterialName;
  /// Growth for each skill level.
  float StarBuff = 1;

  /// The buff of the record's type, not yet started; null, after a log line, for a type without a class.
  static std::shared_ptr<BattleBuff> Create(BattleBuffMgr* m, std::shared_ptr<JsonClass::BattleEffect> data,
                                            FightBehaviour* holder, FightBehaviour* releaser);

  /// Starts it.
  void OutInit() { Init(); }
  virtual void UpdateFixed();
  /// Undoes what it did. It acts once.
  void Destroy();
  virtual void AddLayer();
  virtual bool IsBuffTarget(const FightBehaviour* unit) const;
  virtual void ShowBuffEffect(bool show);

  bool HasEffect() const { return EffctObj != nullptr; }
  /// No limit unless it is above 0.
  float ExistTime() const;
  /// Seconds since `CreateTime`.
  float Age() const;
  bool HaveMaterial() const;

 protected:
  virtual void Init();
  virtual void OnDestroy();
  virtual void CreateEffect();
  void CreateEffect(SceneObject* parent);
  /// On that child of the centre anchor, where there is one.
  void CreateEffectOn(std::string_view childName);
  virtual void InitEffectOver() {}
  virtual void AddMaterial();
  virtual void RemoveMaterial();
  /// It ends at the start of its holder's next buff step.
  virtual void RemoveBuff();

  /// A parameter of the record; 0 when it is no number.
  static float Number(std::string_view parm) { return Parse<float>(parm).value_or(0); }
  static int Count(std::string_view parm) { return Parse<int>(parm).value_or(0); }
  /// A base value at the strength of the skill that applied the buff, on the holder's side or on the given one.
  ZVInt SkillAtk(std::string_view parm) const;
  ZVInt SkillAtk(ZVInt baseValue, bool isAttacker) const;
  /// Hurts a unit, without force or buffs.
  static void Hit(FightBehaviour& victim, FightBehaviour* attacker, ZVInt damage, Vector3 point);
  /// Returns a rented object, if there is one, and forgets it.
  static void ReturnToPool(const std::string& path, Handle<SceneObject>& object);
  /// A filter for a unit's `OnHitEvent`.
  ZVInt NoDamage(ZVInt /*damage*/) { return ZVInt::Zero; }
};

class DistancePreferenceBuff : public BattleBuff {};
class FeildPreferenceBuff : public BattleBuff {};

}  // namespace game
