/// The root component of everything that takes part in a battle: record, camp, life, skills, buffs and geometry.
#pragma once

#include <memory>
#include <vector>

#include "game/battle/scene/i_fight_info.h"
#include "game/config/records_fwd.h"
#include "game/core/prelude.h"
#include "game/core/zv_int.h"

namespace engine {
class Collider;
class Image;
class MeshRenderer;
}  // namespace engine

namespace game {

class AIState;
class AmmoMissileBehaviour;
class BattleBuff;
class BattleBuffMgr;
class BattleSkill;
class BattleSkillMgr;
class DamageAdapter;
class HPAdapter;
class WeaponBehaviour;
struct HitEvent;
enum class WeaponAtkState;

using AIStatePtr = std::shared_ptr<AIState>;
using FightablePtr = std::shared_ptr<JsonClass::Fightable>;

enum class FightableFieldType { None, Ground, Air };

/// A unit is rented from a pool and lives from `BattleInit` to `DieHandler`. It is stepped for the rest of the frame in
/// which it dies, and leaves at the start of the next.
class FightBehaviour : public Component, public IFightInfo {
 public:
  // Set in the template. The centre anchor defaults to the unit's object, and the next two to the centre anchor.
  Handle<SceneObject> SelfCenterAnchorTransform;
  Handle<SceneObject> AircraftTargetTransform;
  Handle<SceneObject> HPTarget;
  Handle<SceneObject> SkillWeaponParent;

  // Found at creation.
  Handle<SceneObject> CacheTransform;
  Handle<engine::Collider> Collider;
  /// Lays its materials over the whole model.
  Handle<MeshRenderer> Renderer;
  /// The horizontal radius that distances to this unit leave out.
  float ColiderOffset = 0;

  // Of the present battle entry.
  FightablePtr Fightable;
  game::BattleCamp BattleCamp{};
  int Uid = -1;
  FightableFieldType FieldType = FightableFieldType::None;
  Handle<FightBehaviour> Target;
  bool IsDie = false;
  bool IsActivity = false;
  /// Write it through `SetCanReleaseSkill`.
  bool CanReleaseSkill = true;
  std::shared_ptr<game::BattleSkillMgr> BattleSkillMgr;
  std::shared_ptr<game::BattleBuffMgr> BattleBuffMgr;
  std::vector<Handle<WeaponBehaviour>> WeaponBehaviourList;
  /// Each hook gets the incoming damage, and the last one's answer replaces it.
  CallbackList<ZVInt(ZVInt)> OnHitEvent;

  // The health bar.
  bool HaveHPSlider = true;
  Handle<game::HPAdapter> HPAdapter;
  Handle<Image> HPForeImage;
  bool ShowHP = false;
  bool AlwasShowHP = false;
  float ShowHPTime = 0;
  float HPExistTime = 2;  ///< Seconds that a hit shows the bar for.

  static void Describe(Type<FightBehaviour>& type);

  // Battle entry and step.
  virtual void BattleInit(FightablePtr fightable, game::BattleCamp battleCamp);
  virtual void SetHaveHPSlider();
  virtual void InitWeapons() {}
  void InitSkills(const JsonClass::Fightable& fightable);
  virtual FightablePtr GetFightable() const { return Fightable; }
  virtual void SetMaxAtkAndLife(ZVInt atk, ZVInt life);
  void C_FixedUpdate() override;

  // Life and death.
  virtual void OnAmmoHit(HitEvent hitEvent);
  /// Adds a share of the full life. It never kills.
  void SetHP(float per);
  void AddHP(ZVInt addValue);
  /// Whether the hit just taken ends the unit at once.
  virtual bool CheckDie();
  /// Acts once for each battle entry.
  virtual void DieHandler();
  void KilledBy(FightBehaviour* fightBehaviour);
  void SelfDie();
  virtual void ExplodeSelf();
  void Die() { DestroyHandler(); }
  virtual void DestroyHandler();

  // Skills and buffs.
  /// Without a releaser the unit itself is one.
  std::shared_ptr<BattleBuff> AddBattleBuff(std::shared_ptr<JsonClass::BattleEffect> buffData, FightBehaviour* releaser,
                                            int skillStarLevel);
  bool RemoveBattleBuff(std::shared_ptr<BattleBuff> buff);
  void RemoveBattleSkill(std::shared_ptr<BattleSkill> battleSkill);
  bool HasControlBuff() const;
  template <class T, class Buffs = game::BattleBuffMgr>
  auto GetBuff() const {
    return static_cast<Buffs&>(Require(BattleBuffMgr, "buffs")).template GetBuff<T>();
  }
  template <class T>
  bool HasBuff() const {
    return GetBuff<T>() != nullptr;
  }
  template <class T, class Buffs = game::BattleBuffMgr>
  void RemoveBattleBuff() {
    static_cast<Buffs&>(Require(BattleBuffMgr, "buffs")).template RemoveBuff<T>();
  }
  virtual void SetCanReleaseSkill(bool value) { CanReleaseSkill = value; }
  virtual void SetSkillWeaponState(WeaponAtkState /*state*/) {}

  // Targets.
  bool IsAttacker() const { return BattleCamp == game::BattleCamp::Attacker; }
  bool TargetIsNullOrDie() const { return !Target || Target->IsDie; }
  /// False when nothing changed, as under a taunt.
  virtual bool SetTarget(FightBehaviour* target);
  virtual bool CanBeFind(bool ignoreBattleRange = false) const;
  bool InAtkRange(const FightBehaviour* target) const;
  /// Whether no terrain nearer than `dis` hides the target.
  bool CheckCanAttackTarget(float dis) const;
  bool WeaponOneReady() const;
  bool WeaponAllReady() const;

  // Geometry. Distances are horizontal, from the centre anchor.
  Vector3 Position() const { return Owner()->Position(); }
  Vector3 Center() const { return SelfCenterAnchorTransform->Position(); }
  float DistanceTo(Vector3 position) const { return Length(Flat(position - Center())); }
  /// To the other's rim, so it can be negative.
  float DistanceTo(const FightBehaviour* behaviour) const;
  /// The largest float without a target.
  float DistanceToTarget() const;
  virtual Vector3 GetClosestPoint(Vector3 /*position*/) const { return Center(); }
  virtual Vector3 GetRealClostPoint(Vector3 position) const;
  /// The corner of the collider's footprint that is farthest from `position`.
  virtual Vector3 GetFarPoint(Vector3 position) const;
  virtual Vector3 GetRandomTargetPosition() const { return Position(); }

  // Each call makes a new state.
  virtual AIStatePtr GetMoveState();
  virtual AIStatePtr GetAtkState();
  virtual AIStatePtr GetDeathState();

  // What is shown about the unit.
  virtual void BindHPAdapter(game::HPAdapter* adapter);
  void ShowHPImage();
  void ShowDamageText(Vector3 hitPosition, ZVInt damage);
  void AddDamageText(DamageAdapter* damageAdapter);
  void RemoveDamageText(DamageAdapter* damageAdapter);
  void SetBeTracked(AmmoMissileBehaviour* missile);
  void RemoveBeTrack(AmmoMissileBehaviour* missile);

 protected:
  void OnCreated() override;
  void OnUpdate() override;
  /// Within `DestroyHandler`: the buffs and skills are gone, and the object is about to return to its pool.
  virtual void OnLeaveBattle() {}

  void CreateSkillAndBuffManagers();
  /// Enters the camp's list and the driver's step, and leaves them.
  void JoinCamp();
  void LeaveCamp();
  void ReturnHPAdapter();
  /// `DieHandler` has run in this battle entry.
  bool IsDeathHandled() const { return m_IsDeathHandled; }

  bool m_IsClone = false;

 private:
  void MoveToCampLayer();

  bool m_IsDeathHandled = false;
  std::vector<Handle<AmmoMissileBehaviour>> m_AmmoMissiles;
  Handle<SceneObject> m_BeTrackedEffect;
  std::vector<Handle<DamageAdapter>> m_DamageTexts;  ///< Oldest first.
};

}  // namespace game
