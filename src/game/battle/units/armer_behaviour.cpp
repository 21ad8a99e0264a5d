/*
 * Scales a monster's or hero's attack and life to the level being fought, pays the player for
 * kills, and picks AI states from the record. Entry casts the record to a monster first, because
 * the scaling, the states and the pay all read it. From then on a research event works the values
 * out again, and the death handler stops that listening. The state getters switch on the record's
 * AI type, and unlisted types get a default state.
 */
#include "game/battle/units/armer_behaviour.h"

#include "engine/physics/rigid_body.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/scene/buffs/battle_buff_mgr.h"
#include "game/battle/scene/buffs/self_destruction_buff.h"
#include "game/battle/units/ai/atk_states.h"
#include "game/battle/units/ai/defend_states.h"
#include "game/battle/units/ai/move_states.h"
#include "game/battle/units/ai/ring_states.h"
#include "game/battle/units/ai/shuttle_states.h"
#include "game/config/combat/handbook.h"
#include "game/config/combat/hero.h"
#include "game/config/common_manager.h"
#include "game/config/progress/pve.h"
#include "game/core/assets/resources_loader.h"
#include "game/core/messenger.h"
#include "game/player/player.h"
#include "game/player/services/activity_manager.h"
#include "game/player/services/mission_manager.h"

namespace game {
namespace {

const Registered<ArmerBehaviour> kTypes;

constexpr float kAimTolerance = 15;

const JsonClass::PVE& CurrentLevel() { return Require(BattleSceneBehaviour::Instance()->CurPVEData, "the level"); }

}  // namespace

void ArmerBehaviour::OnCreated() {
  AIBehaviour::OnCreated();
  Rigidbody = Owner()->GetOrAddComponent<RigidBody>();
  SetKinematic(true);
}

void ArmerBehaviour::BattleInit(FightablePtr fightable, game::BattleCamp battleCamp) {
  // The cast has to come before the base entry, which takes the record by move and leaves
  // `fightable` empty.
  Monster = std::dynamic_pointer_cast<JsonClass::Monster>(fightable);
  Require(Monster, "a monster's record");
  AIBehaviour::BattleInit(std::move(fightable), battleCamp);
  // The base entry may already have ended the unit. Its death handler has then removed the
  // listener, and would return early if called again, so a listener added now would stay behind.
  if (!IsDeathHandled()) Messenger::AddListener(EGameEvent::E_ResearchLevel, this, &ArmerBehaviour::RefreshAtkAndLife);
}

void ArmerBehaviour::InitBeforeInitAI() {
  Handbook = GeneralManager::GetManager<CommonManager>()->GetHandbookSid(Monster.get());
  IsActivity = Monster->ActivitySid > 0;
  AlwasShowHP = Monster->MonsterType == MonsterType::Boss || Monster->MonsterType == MonsterType::Hero;
  if (AlwasShowHP) ShowHPImage();
  RefreshAtkAndLife(false);
  SetKinematic(true);
}

// The share of life is read before the level and the factors change the full life it is measured
// against. At a share of 0.5, a new full life of 300 leaves the unit with 150. Heroes don't take
// their level from the battle.
void ArmerBehaviour::RefreshAtkAndLife(bool talent) {
  const float keep = talent ? Fightable->LifePercent() : 1;
  if (!dynamic_cast<JsonClass::Hero*>(Monster.get())) Fightable->SetLevel(CurrentLevel().Level, false);
  ChangeAtkAndLifeWithPVE();
  Fightable->SetCurLife(Fightable->LifeWithLevel * keep);
}

// Multiplies the present values in place, so a second call without fresh values would scale them
// twice. For example, attack 100 with a factor of 1.5 and a handbook value of 0.8 becomes 120.
// Defenders keep their values.
void ArmerBehaviour::ChangeAtkAndLifeWithPVE() {
  if (!IsAttacker()) return;
  const JsonClass::PVE& level = CurrentLevel();
  const bool isBoss = Fightable->MonsterType == MonsterType::Boss;
  Fightable->AtkWithLevel *= isBoss ? level.BossAttackFactor : level.AttackFactor;
  if (Handbook) Fightable->AtkWithLevel *= Handbook->GetDamageReduce();
  Fightable->LifeWithLevel *= isBoss ? level.BossLifeFactor : level.LifeFactor;
}

void ArmerBehaviour::SetMaxAtkAndLife(ZVInt atk, ZVInt life) {
  AIBehaviour::SetMaxAtkAndLife(atk, life);
  ChangeAtkAndLifeWithPVE();
  // Scaling has changed the full life since the base call, so the present life is filled again to
  // match it.
  Fightable->SetCurLife(Fightable->LifeWithLevel);
}

void ArmerBehaviour::DieHandler() {
  // The base has the same guard, but it returns only from the base. Without this one a second call
  // would shake the camera and pay again.
  if (IsDeathHandled()) return;
  AIBehaviour::DieHandler();
  const auto battle = BattleSceneBehaviour::Instance();
  battle->ShakeCamera(Monster->ShakeSid);
  Messenger::RemoveListener(EGameEvent::E_ResearchLevel, this, &ArmerBehaviour::RefreshAtkAndLife);
  if (IsAttacker() && !battle->BattleOver) PayForKill();
}

void ArmerBehaviour::PayForKill() {
  Player::Instance()->SetCoin(Monster->AwardCoinWithLevel * CurrentLevel().CoinFactor);
  if (IsActivity) GeneralManager::GetManager<ActivityManager>()->GetActivityMonsterAward(Monster->ActivitySid);
  MissionManager::Report(MissionTargetType::MonsterKill, Monster->Sid, 1);
  MissionManager::Report(MissionTargetType::KindMonsterKill, Monster->Type, 1);
  if (Handbook) Handbook->ChangeHandbook();
}

void ArmerBehaviour::ExplodeSelf() {
  // A return effect in the record replaces the usual explosion rather than adding to it.
  if (Monster->ReturnEffect.empty()) return AIBehaviour::ExplodeSelf();
  ResourcesLoader::RentSoundAndEffect(Monster->ReturnSound, Monster->ReturnEffect, Center(),
                                      SelfCenterAnchorTransform->Rotation());
}

AIType ArmerBehaviour::GetAIType() const { return static_cast<AIType>(Require(Monster, "a monster's record").AIType); }

AIStatePtr ArmerBehaviour::GetNoTargetState() {
  switch (GetAIType()) {
    case AIType::Helicopter:
      return std::make_shared<HelicopterState>();
    case AIType::Shuttle:
      return std::make_shared<ShuttleState>();
    case AIType::Defend:
      return std::make_shared<DefendMoveState>();
    case AIType::BossHelicopter:
      return std::make_shared<BossHelicopterState>();
    case AIType::HeroPatrol:
      return std::make_shared<PatrolState>();
    case AIType::AirHeroPatrol:
    case AIType::AirHeroPatrol2:
      return std::make_shared<HeroAirPatrolState>();
    default:
      return std::make_shared<IdleState>();
  }
}

AIStatePtr ArmerBehaviour::GetMoveState() {
  // The self-destruction buff outranks every AI type. The lookup needs the buff manager, so the
  // unit must have entered the battle before this is asked.
  if (HasBuff<SelfDestructionBuff>()) return std::make_shared<SelfDestructionMoveState>();
  switch (GetAIType()) {
    case AIType::RotateWithTarget:
      return std::make_shared<RotateWithTargetState>();
    case AIType::Dog:
      return std::make_shared<DogRunAndAttackState>();
    case AIType::Float:
    case AIType::AirHeroPatrol2:
      return std::make_shared<AircraftMoveState>();
    default:
      return std::make_shared<MonsterMoveState>();
  }
}

AIStatePtr ArmerBehaviour::GetAtkState() {
  // This type uses one state for both moving and attacking, so it keeps turning with its target
  // while it fires.
  if (GetAIType() == AIType::RotateWithTarget) return std::make_shared<RotateWithTargetState>();
  return std::make_shared<AtkState>();
}

int ArmerBehaviour::AtkActionCount() const { return Monster ? Monster->AtkActionCount : 0; }

void ArmerBehaviour::OnFire(int weaponIndex) {
  if (AtkActionCount() <= 0) return AIBehaviour::OnFire(weaponIndex);
  // The weapon index plays no part here. With three actions the bounds are 1 and 4, for the
  // triggers Fire1 to Fire3.
  SetNumberedFireTrigger(Random::Range(1, AtkActionCount() + 1));
}

void ArmerBehaviour::SetNumberedFireTrigger(int number) {
  SetAnimatorTrigger(AnimatorConstParameters::Fire + std::to_string(number));
}

// Height is dropped from the direction, so a target far above or below counts as aimed at once the
// unit faces it horizontally.
bool ArmerBehaviour::IsAimedAtPosition(Vector3 target) const { return Faces(Flat(target - Center()), kAimTolerance); }

void ArmerBehaviour::AddForceAtPosition(Vector3 force, Vector3 /*position*/) { Rigidbody->AddImpulse(force); }

}  // namespace game
