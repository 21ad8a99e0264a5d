/*
 * Runs the base as a unit: its life display, its fall and return, and the points on its wall that
 * it offers to others. EnterBattleOnce supplies the record, and hits then update the life text and
 * the wall's damaged look. Death loads a ruin, sinks the model and the wall while the battle is
 * paused, and announces the loss. The next Refresh finds the ruin in m_DeathObj and runs the same
 * routine upwards before it announces the start. Steps that need a wall are skipped while there is
 * none.
 */
#include "game/battle/scene/base/player_base_behaviour.h"

#include "engine/navigation/nav_surface.h"
#include "engine/ui/label.h"
#include "game/battle/scene/base/playe_base_animator_control.h"
#include "game/battle/scene/base/player_base_wall.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/scene/buffs/battle_buff_mgr.h"
#include "game/battle/scene/overlays/hp_adapter.h"
#include "game/battle/scene/skills/battle_skill.h"
#include "game/battle/scene/weapons/hit_event.h"
#include "game/battle/units/main_turret_behaviour.h"
#include "game/config/records.h"
#include "game/core/assets/resources_loader.h"
#include "game/core/messenger.h"
#include "game/core/setting.h"
#include "game/player/player.h"
#include "game/player/services/base_skin_manager.h"

namespace game {
namespace {

const Registered<PlayerBaseBehaviour> kTypes;

constexpr float kDetourYaw = 30;

// The base's fall, which its rise retraces.
constexpr float kRuinTime = 2;
constexpr float kSinkTime = 1;
constexpr float kDepthBelowLowest = 6;
constexpr float kWallSinkTime = 0.25f;
// Covered within kWallSinkTime, which makes 10 units a second.
constexpr float kWallSinkDepth = 2.5f;

}  // namespace

void PlayerBaseBehaviour::Describe(Type<PlayerBaseBehaviour>& type) {
  type.Base<FightBehaviour>();
  type.Field("TurretParent", &PlayerBaseBehaviour::TurretParent);
  type.Field("m_PlayeBaseAnimatorControl", &PlayerBaseBehaviour::m_PlayeBaseAnimatorControl);
}

void PlayerBaseBehaviour::OnCreated() {
  FightBehaviour::OnCreated();
  AlwasShowHP = true;
  m_NavMeshObstacle = GetComponent<NavObstacle>();
  Messenger::AddListener(EGameEvent::E_RefreshBaseSkin, this, &PlayerBaseBehaviour::RefreshBaseSkin);
}

void PlayerBaseBehaviour::OnUpdate() {
  FightBehaviour::OnUpdate();
  RefreshLifeText();  // Repairs, upgrades and a new battle change the life without a hit.
}

void PlayerBaseBehaviour::EnterBattleOnce() {
  // Fightable doubles as the mark that the base has entered. InitTurrets reads the same record.
  if (!Fightable) BattleInit(Player::Instance()->CurretPlayerBase, game::BattleCamp::Defender);
}

void PlayerBaseBehaviour::BattleInit(std::shared_ptr<JsonClass::Fightable> fightable, game::BattleCamp battleCamp) {
  FightBehaviour::BattleInit(std::move(fightable), battleCamp);
  RefreshLifeText();
}

// m_DeathObj tells whether the base has sunk and has to rise first. In that case E_BattleStart
// waits for RiseAnimatorEnd. Clearing the handle lets the following Refresh announce the start at
// once.
void PlayerBaseBehaviour::Refresh() {
  if (m_DeathObj) {
    Start(PlayDeathAnimator(false));
    std::exchange(m_DeathObj, nullptr)->Destroy();
  } else {
    Messenger::Broadcast(EGameEvent::E_BattleStart);
  }
  if (m_CurrentWall) m_CurrentWall->SetDamagedState(false);
}

void PlayerBaseBehaviour::BindHPAdapter(game::HPAdapter* adapter) {
  if (!adapter) return;
  FightBehaviour::BindHPAdapter(adapter);
  m_HPText = adapter->Owner()->GetComponentInChildren<Label>();
  RefreshLifeText();
}

void PlayerBaseBehaviour::OnAmmoHit(HitEvent hitEvent) {
  FightBehaviour::OnAmmoHit(hitEvent);
  RefreshLifeText();
  RefreshDamagedLook();
}

void PlayerBaseBehaviour::RefreshLifeText() {
  // The label comes from BindHPAdapter and the record from BattleInit, in either order; whichever
  // arrives second fills in the text.
  if (!m_HPText || !Fightable) return;
  m_HPText->SetText(ToolKit::ConvertToK(Fightable->CurLife()) + "/" + ToolKit::ConvertToK(Fightable->LifeWithLevel));
}

void PlayerBaseBehaviour::RefreshDamagedLook() {
  if (!m_CurrentWall) return;
  // The limit itself counts as damaged: at a LifePercent of exactly 0.4 the look is on. Without a
  // record it is off.
  m_CurrentWall->SetDamagedState(Fightable && Fightable->LifePercent() <= ShowDamageEffectLifePercent);
}

void PlayerBaseBehaviour::DieHandler() {
  IsDie = true;
  StartTask(this, StartPlayDeathAnimator());
}

Routine PlayerBaseBehaviour::StartPlayDeathAnimator() {
  const auto skin = BaseSkinManager::Instance()->CurrentSkin();
  const std::string ruin = skin ? skin->GetDeathPrefab(m_CurrentWallIndex) : "";
  m_DeathObj = co_await ResourcesLoader::LoadInstance(ruin, Owner());
  // With no ruin the base does not sink. The loss is announced at once, and as m_DeathObj stays
  // null, the next Refresh skips the rise too.
  if (!m_DeathObj) {
    AnnounceLoss();
    co_return;
  }
  m_DeathObj->SetLocalPosition(kZero);
  Start(PlayDeathAnimator(true));
}

Routine PlayerBaseBehaviour::PlayDeathAnimator(bool isDeath) {
  BattleSceneBehaviour::SetPauseBattle(true);
  const float direction = isDeath ? -1 : 1;
  // Brings the model to 6 below the lowest height, wherever it stands now. With a lowest height of
  // -3 and a Height of -1 the depth is 6 + 3 - 1 = 8, and the model ends at -9.
  const float depth = kDepthBelowLowest - Setting::Instance()->PlayerBaseHeightRange.x + Height;
  if (isDeath) {
    if (m_CurrentWall) m_CurrentWall->PlayDeathAnimator();
    BattleSceneBehaviour::Instance()->ClearBattleScene();
    BattleSceneBehaviour::Instance()->ClearAmmoAndPlayerBuff();
    co_await Seconds(kRuinTime);
  }

  // Time is added before the step, so the last frame can overshoot: four frames of 0.3 seconds
  // move the model 1.2 times the depth. RiseAnimatorEnd therefore sets the final position
  // outright.
  for (float elapsed = 0; elapsed < kSinkTime;) {
    elapsed += Time::Delta();
    if (m_CurrentWall && elapsed < kWallSinkTime) {
      m_CurrentWall->Move(direction * kWallSinkDepth / kWallSinkTime);
    } else if (m_CurrentWall) {
      // Called on every remaining frame, but it acts only on a wall not marked as born. During the
      // fall the mark is still set; DeathAnimatorEnd clears it, so the rise plays the clip once.
      m_CurrentWall->PlayWallBornAnimators();
    }
    m_PlayeBaseAnimatorControl->Move(direction * depth / kSinkTime);
    co_await NextFrame();
  }

  if (isDeath) {
    DeathAnimatorEnd();
  } else {
    RiseAnimatorEnd();
  }
}

void PlayerBaseBehaviour::AnnounceLoss() {
  // The result goes out before the request to clear the scene; false stands for the loss.
  Messenger::Broadcast(EGameEvent::E_BattleEnd, false);
  Messenger::Broadcast(EGameEvent::E_ClearBattleScene);
}

void PlayerBaseBehaviour::DeathAnimatorEnd() {
  AnnounceLoss();
  if (m_CurrentWall) m_CurrentWall->DeathAnimatorEnd();
}

void PlayerBaseBehaviour::RiseAnimatorEnd() {
  if (m_CurrentWall) m_CurrentWall->ResetWallPosition();
  m_PlayeBaseAnimatorControl->ResetPosition();
  // Lifts the pause that PlayDeathAnimator set, before the listeners hear of the new battle.
  BattleSceneBehaviour::SetPauseBattle(false);
  Messenger::Broadcast(EGameEvent::E_BattleStart);
}

Vector3 PlayerBaseBehaviour::PointOnWall(Vector3 direction) const {
  // The length of the direction does not matter. Radius changes with the wall's stage, so a point
  // kept from before E_PlayerBaseRadiusChange may no longer lie on the wall.
  return Owner()->Position() + Normalized(direction) * Radius;
}

Vector3 PlayerBaseBehaviour::GetClosestPoint(Vector3 position) const {
  return PointOnWall(position - Owner()->Position());
}

Vector3 PlayerBaseBehaviour::GetFarPoint(Vector3 position) const {
  return PointOnWall(Euler(0, kDetourYaw, 0) * position);
}

Vector3 PlayerBaseBehaviour::GetRandomTargetPosition() const {
  // The pair is drawn from a square and only its direction is used, so diagonal directions come up
  // somewhat more often than those along the axes.
  const float x = Random::Range(-1.0f, 1.0f);
  const float z = Random::Range(-1.0f, 1.0f);
  return PointOnWall({x, 0, z});
}

const PlayerBaseBehaviour::SkillList& PlayerBaseBehaviour::GetAllSkills() {
  m_CacheSkills.clear();
  if (!MainTurretBehaviour) return m_CacheSkills;
  for (int slot = 0; slot < static_cast<int>(SkillSubType::LENGTH); ++slot) {
    const auto skill = game::MainTurretBehaviour::MainTurretSkills.ValueOr(static_cast<SkillSubType>(slot));
    // Empty slots are left out, so an index in the list is not a slot number: with only slots 0
    // and 2 filled, the skill of slot 2 is at index 1.
    if (skill) m_CacheSkills.push_back(skill);
  }
  return m_CacheSkills;
}

void PlayerBaseBehaviour::ClearBattleBuffs() {
  // The main turret has a buff manager of its own, and either unit may still lack one.
  for (FightBehaviour* unit : std::initializer_list<FightBehaviour*>{this, MainTurretBehaviour.Get()}) {
    if (unit && unit->BattleBuffMgr) unit->BattleBuffMgr->RemoveAllBuff();
  }
}

SceneObject* PlayerBaseBehaviour::GetSkillWeapons(int index) const {
  const int count = SkillWeaponParent->ChildCount();
  // With three children, index 5 gives child 2 and index -1 gives child 0. Without children the
  // parent itself serves.
  return count == 0 ? SkillWeaponParent.Get() : SkillWeaponParent->Child(Clamp(index, 0, count - 1));
}

std::vector<Handle<Animator>> PlayerBaseBehaviour::GetMonsterBornAnimators() const {
  if (!m_CurrentWall) return {};
  return m_CurrentWall->MonsterBornAnimators;
}

void PlayerBaseBehaviour::PlayMonsterBornAnimators(bool forward) {
  if (m_CurrentWall) m_CurrentWall->PlayWallAnimators(forward);
}

}  // namespace game
