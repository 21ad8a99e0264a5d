/// A unit's life: its entry into the battle, the hits that it takes, and its end.
#include "game/battle/units/fight_behaviour.h"

#include "engine/animation/debris.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/scene/born_group.h"
#include "game/battle/scene/buffs/battle_buff_mgr.h"
#include "game/battle/scene/buffs/shield_buff.h"
#include "game/battle/scene/overlays/hp_adapter.h"
#include "game/battle/scene/skills/battle_skill_mgr.h"
#include "game/battle/scene/weapons/hit_event.h"
#include "game/battle/units/ai/atk_states.h"
#include "game/battle/units/ai/idle_states.h"
#include "game/battle/units/ai/move_states.h"
#include "game/battle/units/battle_layers.h"
#include "game/battle/units/heroes/i_hero.h"
#include "game/battle/units/main_turret_behaviour.h"
#include "game/config/combat/monster.h"
#include "game/config/combat/skill.h"
#include "game/core/assets/resources_loader.h"
#include "game/core/common_define.h"

namespace game {
namespace {

const Registered<FightBehaviour> kTypes;

// A box gives the mean of its two horizontal sides, so 2 by 4 gives 3. Other shapes, and no
// collider at all, give 0.
float HorizontalRadius(const Collider* collider) {
  if (const auto* sphere = dynamic_cast<const SphereCollider*>(collider)) return sphere->Radius;
  if (const auto* box = dynamic_cast<const BoxCollider*>(collider)) return (box->Size.x + box->Size.z) * 0.5f;
  return 0;
}

// The list is chosen by the present camp. A change of camp between joining and leaving would
// search the wrong list and leave the unit in the old one.
std::vector<Handle<FightBehaviour>>& CampOf(const FightBehaviour& unit) {
  return unit.IsAttacker() ? BattleSceneBehaviour::Attackers : BattleSceneBehaviour::Defenders;
}

}  // namespace

void FightBehaviour::Describe(Type<FightBehaviour>& type) {
  type.Field("SelfCenterAnchorTransform", &FightBehaviour::SelfCenterAnchorTransform);
  type.Field("AircraftTargetTransform", &FightBehaviour::AircraftTargetTransform);
  type.Field("HPTarget", &FightBehaviour::HPTarget);
  type.Field("SkillWeaponParent", &FightBehaviour::SkillWeaponParent);
  type.Field("AlwasShowHP", &FightBehaviour::AlwasShowHP);
  type.Field("HPExistTime", &FightBehaviour::HPExistTime);
}

void FightBehaviour::OnCreated() {
  CacheTransform = Owner();
  // The order matters here, as each later default reads the centre anchor settled on this line.
  if (!SelfCenterAnchorTransform) SelfCenterAnchorTransform = Owner();
  if (!AircraftTargetTransform) AircraftTargetTransform = SelfCenterAnchorTransform;
  if (!HPTarget) HPTarget = SelfCenterAnchorTransform;
  Collider = Owner()->GetComponentInChildren<engine::Collider>();
  // Only the x scale counts, and only as it is at creation. A value of 3 at scale 1.5 gives 4.5,
  // and later scaling does not change it.
  ColiderOffset = HorizontalRadius(Collider) * Owner()->LocalScale().x;
  Renderer = Owner()->GetOrAddComponent<MeshRenderer>();
}

// The steps depend on their order. The record and the camp come first because the slider, the
// layer and the camp list read them, and the skills need managers made anew for this entry.
void FightBehaviour::BattleInit(FightablePtr fightable, game::BattleCamp battleCamp) {
  JsonClass::Fightable& record = Require(fightable, "a unit's record");
  IsActivity = false;
  Fightable = fightable;
  BattleCamp = record.BattleCamp = battleCamp;
  m_IsClone = record.IsClone;
  SetHaveHPSlider();
  record.BattleInit();
  InitWeapons();
  InitSkills(record);
  MoveToCampLayer();
  JoinCamp();
  // Clearing both flags lets a pooled unit die again, since `DieHandler` acts only while its flag
  // is down.
  IsDie = m_IsDeathHandled = false;
  Uid = BornGroup::NextUid();
  FieldType = FightableFieldType::Ground;
  if (HaveHPSlider) BindHPAdapter(ResourcesLoader::RentHPAdapter(record.HPPrefab));
}

void FightBehaviour::SetHaveHPSlider() { HaveHPSlider = !Fightable->IsClone; }

void FightBehaviour::CreateSkillAndBuffManagers() {
  BattleSkillMgr = std::make_shared<game::BattleSkillMgr>(this);
  BattleBuffMgr = std::make_shared<game::BattleBuffMgr>(this);
}

void FightBehaviour::InitSkills(const JsonClass::Fightable& fightable) {
  CreateSkillAndBuffManagers();
  const auto skills = fightable.SkillList;  // A skill may start the record afresh.
  for (const auto& skill : skills) {
    skill->BattleInit();
    BattleSkillMgr->AddBattleSkill(skill);
  }
}

void FightBehaviour::MoveToCampLayer() {
  // The collider may sit on a child object, and it needs the camp's layer too. Without a collider
  // the unit's own object is simply set twice.
  for (SceneObject* object : {Owner(), Collider ? Collider->Owner() : Owner()}) {
    object->SetLayer(IsAttacker() ? BattleIntLayerEnum::Attacker : BattleIntLayerEnum::Defender);
    object->SetTag(IsAttacker() ? "Attacker" : "Defender");
  }
}

void FightBehaviour::JoinCamp() {
  CampOf(*this).emplace_back(this);
  BattleSceneBehaviour::Instance()->AddFightInfo(this);
}

void FightBehaviour::LeaveCamp() {
  // The battle may be gone already when a unit leaves, but the unit still has to come off its
  // camp's list.
  if (const auto battle = BattleSceneBehaviour::Instance()) battle->RemoveFightInfo(this);
  std::erase_if(CampOf(*this), [this](const Handle<FightBehaviour>& unit) { return unit.Id() == Id(); });
}

void FightBehaviour::SetMaxAtkAndLife(ZVInt atk, ZVInt life) {
  Fightable->AtkWithLevel = atk;
  Fightable->LifeWithLevel = life;
  Fightable->SetCurLife(life);
}

void FightBehaviour::C_FixedUpdate() {
  // Each is held for its step, in which the unit may enter the battle anew.
  if (const auto skills = BattleSkillMgr) skills->UpdateFixed();
  if (const auto buffs = BattleBuffMgr) buffs->UpdateFixed();
}

// The order decides what a hit does. The hooks change the damage, the text shows it, the shield
// takes its part, and only the rest costs life. If a shield takes 60 of 100, the text says 100 and
// the unit loses 40. Buffs come last, so a hit that is fully absorbed or that ends the unit adds
// none.
void FightBehaviour::OnAmmoHit(HitEvent hitEvent) {
  if (!Fightable || Fightable->IsDie() || hitEvent.Atk <= ZVInt::Zero) return;
  hitEvent.Atk = OnHitEvent(hitEvent.Atk).value_or(hitEvent.Atk);
  ShowDamageText(hitEvent.HitPoint, hitEvent.Atk);
  ShowHPImage();
  if (const auto shield = GetBuff<ShieldBuff>()) {
    hitEvent = shield->OnAmmoHit(hitEvent);
    if (hitEvent.Atk <= ZVInt::Zero) return;
  }

  Fightable->SetCurLife(Fightable->CurLife() - hitEvent.Atk);
  IsDie = Fightable->IsDie();
  // A subclass may answer false at zero life to put off its end. `IsDie` is already true by then,
  // but the death handler has not run.
  if (CheckDie()) {
    DieHandler();
    KilledBy(hitEvent.Attaker);
    return;
  }
  for (const auto& effect : hitEvent.BuffList) AddBattleBuff(effect, hitEvent.Attaker, 1);
}

void FightBehaviour::SetHP(float per) {
  // Healing cannot bring back a dead unit.
  if (IsDie) return;
  Fightable->SetCurLife(Fightable->CurLife() + Fightable->LifeWithLevel * per);
  ShowHPImage();
}

void FightBehaviour::AddHP(ZVInt addValue) {
  if (IsDie || addValue <= ZVInt::Zero) return;
  Fightable->SetCurLife(Fightable->CurLife() + addValue);
  ShowHPImage();
}

bool FightBehaviour::CheckDie() { return Fightable->IsDie(); }

// Ends the unit without a killer, so `KilledBy` gives no energy or kill credit. It does not ask
// `CheckDie`, so a subclass cannot put this end off.
void FightBehaviour::SelfDie() {
  if (IsDie) return;
  Fightable->SetCurLife(ZVInt::Zero);
  IsDie = true;
  DieHandler();
}

void FightBehaviour::DieHandler() {
  // The flag goes up before anything else, so a call that comes back here during the steps below
  // does nothing.
  if (std::exchange(m_IsDeathHandled, true)) return;
  ReturnHPAdapter();
  Target = nullptr;
  m_DamageTexts.clear();
  ResourcesLoader::RentSoundAndEffect(Fightable->DestroySound, Fightable->DestroyEffect, Center());
  ExplodeSelf();
  // The object is not returned to its pool here, as the rest of the frame still steps it. The
  // queued reaction carries the Uid and the camp instead of a pointer.
  BattleSceneBehaviour::Instance()->AddReAction(std::make_shared<MonsterDieReAction>(Uid, BattleCamp));
}

void FightBehaviour::ExplodeSelf() {
  // Fast mode skips only the explosion, and the rest of the death runs as usual.
  if (CommonDefine::BattleFastMode) return;
  if (Fightable->ExplodePath.empty()) {
    Debris::Shatter(*Owner(), Fightable->ExplodeFragment);
  } else {
    ResourcesLoader::ExplodeObjectByName(Fightable->ExplodePath, Position(), GetComponent<RigidBody>(),
                                         Fightable->ExplodeFragment);
  }
}

// A null killer fails both casts, so nothing happens. Energy goes to a hero for any unit, but the
// main turret is told only when the record is a monster's.
void FightBehaviour::KilledBy(FightBehaviour* fightBehaviour) {
  if (auto* hero = dynamic_cast<IHero*>(fightBehaviour))
    hero->AddEnergy(Fightable->Energy, HeroEnergyAddTypeEnum::Kill);
  if (auto* mainTurret = dynamic_cast<MainTurretBehaviour*>(fightBehaviour)) {
    if (const auto monster = std::dynamic_pointer_cast<JsonClass::Monster>(Fightable)) {
      mainTurret->OnKillMonster(monster, Position());
    }
  }
}

// Buffs and skills go first, while the unit is still in its camp and its record is in place.
// `OnLeaveBattle` is the last chance to tidy the object before the pool has it. Both managers must
// exist, so this needs a unit that has entered the battle.
void FightBehaviour::DestroyHandler() {
  BattleBuffMgr->RemoveAllBuff();
  BattleSkillMgr->RemoveAllBattleSkill();
  OnLeaveBattle();
  ResourcesLoader::ReturnGameObject(Fightable->Path, Owner());
  LeaveCamp();
}

std::shared_ptr<BattleBuff> FightBehaviour::AddBattleBuff(std::shared_ptr<JsonClass::BattleEffect> buffData,
                                                          FightBehaviour* releaser, int skillStarLevel) {
  return Require(BattleBuffMgr, "buffs").AddBattleBuff(buffData, releaser ? releaser : this, skillStarLevel);
}

bool FightBehaviour::RemoveBattleBuff(std::shared_ptr<BattleBuff> buff) {
  // Before the first entry there is no manager, and the answer is false, whereas `GetBuff`
  // requires one.
  return BattleBuffMgr && BattleBuffMgr->RemoveBattleBuff(buff);
}

void FightBehaviour::RemoveBattleSkill(std::shared_ptr<BattleSkill> battleSkill) {
  if (BattleSkillMgr) BattleSkillMgr->RemoveBattleSkill(battleSkill);
}

bool FightBehaviour::HasControlBuff() const { return BattleBuffMgr && BattleBuffMgr->HasControlBuff(); }

AIStatePtr FightBehaviour::GetMoveState() { return std::make_shared<MonsterMoveState>(); }
AIStatePtr FightBehaviour::GetAtkState() { return std::make_shared<AtkState>(); }
// The default death state is plain idling, so a unit that should fall or move as it dies has to
// override this.
AIStatePtr FightBehaviour::GetDeathState() { return std::make_shared<IdleState>(); }

}  // namespace game
