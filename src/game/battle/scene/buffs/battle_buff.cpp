/// What all buffs have in common: their making, their effect object and their overlay material.
#include "game/battle/scene/buffs/battle_buff.h"

#include <utility>

#include "engine/render/mesh_renderer.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/scene/buffs/battle_buff_mgr.h"
#include "game/battle/scene/buffs/boss_release_monster_buff.h"
#include "game/battle/scene/buffs/electromagnetic_storm_buff.h"
#include "game/battle/scene/buffs/rebellious_buff.h"
#include "game/battle/scene/buffs/self_destruction_buff.h"
#include "game/battle/scene/buffs/shield_buff.h"
#include "game/battle/scene/buffs/status_buffs.h"
#include "game/battle/scene/buffs/summon_buffs.h"
#include "game/battle/scene/skills/effect_scale.h"
#include "game/battle/scene/weapons/hit_event.h"
#include "game/config/combat/battle_effect.h"
#include "game/core/assets/resources_loader.h"
#include "game/core/tool_kit.h"

namespace game {
namespace {

// Builds a buff from its record and gives it the behaviour that the derived classes extend. Create
// picks the class from kKinds and fills in the fields, but starts nothing; Init then activates the
// buff and adds its effect object and overlay material. Destroy leads to OnDestroy, which takes
// both away again. Derived classes call the base version of Init, UpdateFixed and OnDestroy and
// add their own work. A buff that wants to end asks its manager through RemoveBuff.
template <class Kind>
std::shared_ptr<BattleBuff> Make() {
  return std::make_shared<Kind>();
}

// Create searches this table from the top, so a new buff class needs an entry here before a record
// can ask for it. Preference has no behaviour of its own and uses the plain BattleBuff. The
// manager sorts buffs by class, not by BuffType, so two types that share a class would also share
// one place on the unit.
constexpr std::pair<BuffType, std::shared_ptr<BattleBuff> (*)()> kKinds[] = {
    {BuffType::Shield, Make<ShieldBuff>},
    {BuffType::Preference, Make<BattleBuff>},
    {BuffType::ReduceMoveSpeed, Make<ReduceSpeedBuff>},
    {BuffType::ReduceLife, Make<ReduceLifeBuff>},
    {BuffType::SelfDestruction, Make<SelfDestructionBuff>},
    {BuffType::ReleaseMechanicalGuard, Make<ReleaseMechanicalGuardBuff>},
    {BuffType::Taunt, Make<TauntBuff>},
    {BuffType::Calling, Make<CallingBuff>},
    {BuffType::BlackHole, Make<BlackHeroBuff>},
    {BuffType::CureHeroAndPlayerBase, Make<CureHeroAndPlayerBaseBuff>},
    {BuffType::Freezing, Make<FreezingBuff>},
    {BuffType::ElectromagneticStorm, Make<ElectromagneticStormBuff>},
    {BuffType::Clone, Make<CloneBuff>},
    {BuffType::Rebellious, Make<RebelliousBuff>},
    {BuffType::BossReleaseMonster, Make<BossReleaseMonsterBuff>},
    {BuffType::CallMonsterAtPlayerTapPosition, Make<CallMonsterAtPosition>},
    {BuffType::Invincible, Make<InvincibleBuff>},
    {BuffType::Cure, Make<CureBuff>},
};

// The size by which an effect is scaled to its holder. A collider that is neither box nor sphere
// counts as radius 1.
float RadiusOf(const Handle<Collider>& collider) {
  if (const auto box = collider.As<BoxCollider>()) return HalfLargestSize(*box);
  if (const auto sphere = collider.As<SphereCollider>()) return sphere->Radius;
  return 1;
}

}  // namespace

// The caller must still set SkillStarLevel and then call OutInit, in that order, because Init may
// already work out damage from the level. The record must not be null. Without a releaser the
// holder counts as its own.
std::shared_ptr<BattleBuff> BattleBuff::Create(BattleBuffMgr* m, std::shared_ptr<JsonClass::BattleEffect> data,
                                               FightBehaviour* holder, FightBehaviour* releaser) {
  const JsonClass::BattleEffect& record = Require(data, "a buff's record");
  const auto kind = std::ranges::find(kKinds, record.BuffType(), [](const auto& entry) { return entry.first; });
  if (kind == std::end(kKinds)) {
    Log::Warning("BattleEffect id {0} unkown type {1}", record.Sid, record.Type);
    return nullptr;
  }
  const std::shared_ptr<BattleBuff> buff = kind->second();
  buff->CreateTime = BattleSceneBehaviour::FixedTime;
  buff->buffData = std::move(data);
  buff->Holder = holder;
  buff->Releaser = releaser ? releaser : holder;
  buff->Mgr = m;
  return buff;
}

// StarBuff is copied first because SkillAtk uses it, so a derived Init has to call this one before
// it asks for damage. An empty path skips the overlay as well as the effect, yet the buff is
// active. InitEffectOver runs between the two steps: an override finds the effect object in place
// and can still set MaterialName.
void BattleBuff::Init() {
  StarBuff = buffData->StarBuff;
  IsActive = true;
  if (buffData->Path.empty()) return;
  // A path such as "0" asks for the overlay alone.
  if (ToolKit::StringContainAlphabet(buffData->Path)) CreateEffect();
  InitEffectOver();
  AddMaterial();
}

void BattleBuff::UpdateFixed() {
  if (EffctObj && EffctObj->IsActiveSelf() != IsActive) EffctObj->SetActive(IsActive);
}

void BattleBuff::Destroy() {
  const KeepAlive self(this);
  // The flag falls before OnDestroy runs, so a call that comes back here during the clean-up does
  // nothing, and neither does one on a buff that was never started.
  if (std::exchange(IsActive, false)) OnDestroy();
}

void BattleBuff::OnDestroy() {
  // The path has to be the one that CreateEffect rented with, as the object goes back under it.
  ReturnToPool(buffData->Path, EffctObj);
  RemoveMaterial();
}

void BattleBuff::RemoveBuff() {
  // Only a request: the buff stays active until the manager gets to it, so a derived class may
  // call this in the middle of its own step. Without a manager nothing happens.
  if (Mgr) Mgr->RemoveBattleBuff(Share(this));
}

// The plain buff has no layers to count, so one more application only renews its duration.
void BattleBuff::AddLayer() { CreateTime = BattleSceneBehaviour::FixedTime; }

bool BattleBuff::IsBuffTarget(const FightBehaviour* unit) const { return buffData->IsBuffTarget(unit); }

float BattleBuff::ExistTime() const { return buffData->ExistTime; }

float BattleBuff::Age() const { return BattleSceneBehaviour::FixedTime - CreateTime; }

void BattleBuff::CreateEffect() { CreateEffect(Holder->SelfCenterAnchorTransform); }

void BattleBuff::CreateEffectOn(std::string_view childName) {
  const auto child = Holder->SelfCenterAnchorTransform->FindChild(childName);
  CreateEffect(child ? child : Holder->SelfCenterAnchorTransform);
}

void BattleBuff::CreateEffect(SceneObject* parent) {
  EffctObj = ResourcesLoader::RentGameObject(buffData->Path, parent);
  if (EffctObj) EffctObj->SetLocalScale(EffectScale(RadiusOf(Holder->Collider), buffData->Zoom));
}

void BattleBuff::ShowBuffEffect(bool show) {
  if (!EffctObj || EffctObj->IsActiveSelf() == show) return;
  EffctObj->SetLocalScale(EffctObj->LocalScale() * buffData->Zoom);
  EffctObj->SetActive(show);
}

bool BattleBuff::HaveMaterial() const { return Holder && Holder->Renderer; }

void BattleBuff::AddMaterial() {
  if (MaterialName.empty() || !HaveMaterial()) return;
  // At once, not a frame later: a frost beam replaces its buff at every hit, and the ice would flicker.
  const auto overlay = Assets::Load<Material>(MaterialName);
  if (!overlay) return;
  // The list is a copy, so the overlay reaches the renderer only through SetMaterials.
  MaterialList materials = Holder->Renderer->Materials();
  materials.push_back(overlay);
  Holder->Renderer->SetMaterials(std::move(materials));
}

void BattleBuff::RemoveMaterial() {
  if (MaterialName.empty() || !HaveMaterial()) return;
  MaterialList materials = Holder->Renderer->Materials();
  // Goes by name, not by pointer, and a partial match is enough: for the MaterialName "Ice", a
  // list of "Skin" and "Ice (Instance)" shrinks to "Skin". Each match goes, even one added by
  // another buff, so a unit's own materials must not contain an overlay's name.
  std::erase_if(materials, [this](const auto& material) {
    return material && material->Name().find(MaterialName) != std::string::npos;
  });
  Holder->Renderer->SetMaterials(std::move(materials));
}

ZVInt BattleBuff::SkillAtk(std::string_view parm) const { return SkillAtk(ZVInt(Number(parm)), Holder->IsAttacker()); }

// SkillStarLevel and StarBuff are both 1 until the manager and Init have set them, so a call
// before that would ignore the skill's level.
ZVInt BattleBuff::SkillAtk(ZVInt baseValue, bool isAttacker) const {
  return ToolKit::GetSkillAtk(baseValue, SkillStarLevel, StarBuff, isAttacker);
}

void BattleBuff::Hit(FightBehaviour& victim, FightBehaviour* attacker, ZVInt damage, Vector3 point) {
  victim.OnAmmoHit(HitEvent(attacker, damage, point));
}

void BattleBuff::ReturnToPool(const std::string& path, Handle<SceneObject>& object) {
  // The handle is emptied before the object goes back, so a second call cannot return the same
  // object again.
  ResourcesLoader::ReturnGameObject(path, std::exchange(object, nullptr));
}

}  // namespace game
