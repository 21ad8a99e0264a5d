/*
 * Advances the battle once per frame and announces its win. While the battle is not paused, each
 * frame moves the clock, runs the actions deferred so far, lets the fighters act, brings in new
 * units and then tests for victory. The win goes out as a message that returns to this class's own
 * BattleEnd, registered in OnCreated. Clock, pause and time scale are static, so units read them
 * without an instance, and changes to pause or scale are broadcast.
 */
#include "game/battle/scene/battle_scene_behaviour.h"

#include <algorithm>

#include "engine/physics/rigid_body.h"
#include "engine/scene/loop.h"
#include "game/battle/scene/base/player_base_behaviour.h"
#include "game/battle/scene/camera/camera_behaviour.h"
#include "game/battle/scene/camera/tb_orbit.h"
#include "game/battle/scene/map/explodable.h"
#include "game/config/progress/pve.h"
#include "game/core/assets/resources_loader.h"
#include "game/core/common_define.h"
#include "game/core/general_manager.h"
#include "game/core/messenger.h"
#include "game/core/setting.h"
#include "game/ui/screens/home/more_beautiful.h"

namespace game {
namespace {

const Registered<BattleSceneBehaviour> kTypes;

constexpr int kFrameRate = 30;
constexpr int kRandomSeed = 100000000;

}  // namespace

void CameraRecordData::Describe(Type<CameraRecordData>& type) {
  type.Field("Pitch", &CameraRecordData::Pitch);
  type.Field("Yaw", &CameraRecordData::Yaw);
  type.Field("Distance", &CameraRecordData::Distance);
  type.Field("Position", &CameraRecordData::Position);
}

void BattleSceneBehaviour::Describe(Type<BattleSceneBehaviour>& type) {
  using Self = BattleSceneBehaviour;
  type.Field("mCameraShakeScript", &Self::mCameraShakeScript);
  type.Field("mCameraTarget", &Self::mCameraTarget);
  type.Field("mCameraRecordData", &Self::mCameraRecordData);
  type.Field("PlayerBase", &Self::PlayerBase);
  type.Field("MissileSupportEffect", &Self::MissileSupportEffect);
  type.Field("MissilePowerYOffset", &Self::MissilePowerYOffset);
  type.Field("Turrets", &Self::Turrets);
  type.Field("MainTurrets", &Self::MainTurrets);
  type.Field("InitNPC", &Self::InitNPC);
  type.Field("SpaceInitSid", &Self::SpaceInitSid);
  type.Field("IsHero", &Self::IsHero);
  type.Field("SpcaceInitPosition", &Self::SpcaceInitPosition);
  type.Field("InitSkill", &Self::InitSkill);
  type.Field("PlayerUnlockSkills", &Self::PlayerUnlockSkills);
  type.Field("PlayerEquipedSkills", &Self::PlayerEquipedSkills);
}

void BattleSceneBehaviour::OnCreated() {
  Log::Info("======battle====1===");
  Loop::TargetFrameRate = kFrameRate;
  InitNPC = true;
  InitSkill = false;

  Log::Info("======battle====2===");
  GeneralManager::InitManager(true);
  GeneralManager::Initialize();

  Log::Info("======battle====3===");
  s_Instance = this;
  // The seed is a constant, so the random sequence starts the same way in each run.
  Random::Seed(kRandomSeed);
  AttackerLayer = LayerByName("Attacker");
  DefenderLayer = LayerByName("Defender");
  // The pause flag is static and may still be set from an earlier scene.
  SetPauseBattle(false);
  if (PlayerBase) PlayerBaseBehaviour = PlayerBase->GetComponent<game::PlayerBaseBehaviour>();

  // Ahead of every screen and skill, which count on the driver having dealt with a battle's end.
  Messenger::AddListener(EGameEvent::E_BattleEnd, this, &BattleSceneBehaviour::BattleEnd);
  Messenger::AddListener(EGameEvent::E_EnterLevel, this, &BattleSceneBehaviour::EnterLevel);
  Messenger::AddListener(EGameEvent::E_BattleHeroChange, this, &BattleSceneBehaviour::BattleHeroChange);
}

void BattleSceneBehaviour::SetPauseBattle(bool value) {
  // A value that is already set ends here, so listeners hear only of real changes.
  if (value == m_PauseBattle) return;
  if (!value && (IsPlayingOPAnimation || MoreBeautifulrView::IsShow)) return;
  m_PauseBattle = value;
  Messenger::Broadcast(EGameEvent::E_BattleTimeScaleChange);
}

// SetScale(2) turns a scale of 1 into 0.5, and SetScale(0.5) brings it back to 1. Calls add up, so
// each needs its own reciprocal, and 0 must not be passed.
void BattleSceneBehaviour::SetScale(float scale) {
  m_TimeScale /= scale;
  // Keeps the delta in line with the new scale until the next Step works it out from the frame
  // time.
  m_FixedDeltaTime /= scale;
  Messenger::Broadcast(EGameEvent::E_BattleTimeScaleChange);
}

void BattleSceneBehaviour::OnUpdate() {
  if (!ResourcesLoader::LoadOver || !InBattle) return;
  // Stands before the pause test, so a skill can be aimed and released while the battle is paused.
  CheckReleaseSkill();
  if (!PauseBattle()) Step();
}

void BattleSceneBehaviour::Step() {
  // The delta follows the real frame time in spite of its name: a frame of 1/30 second at scale
  // 0.5 gives about 0.017 seconds.
  m_FixedDeltaTime = Time::Delta() * m_TimeScale;
  FixedTime += FixedDeltaTime();
  InitMonsterTime += FixedDeltaTime();
  // A guide that opened between two battles would lie over the pop-ups, and be finished before it was followed.
  if (!BattleOver) Messenger::Broadcast(EGameEvent::E_BattleTimeChange, InitMonsterTime);

  // Actions queued since the last replay take effect before any fighter moves.
  ReplayAction();
  Guarded([this] { StepFighters(); }, "A battle step");
  InitNPCs();

  // Counted after InitNPCs, so a unit that has just entered the field holds off the win.
  AttackerCount = static_cast<int>(Attackers.size());
  if (IsLevelWon()) {
    // BattleEnd answers this by setting BattleOver, which makes IsLevelWon false on the following
    // frames, so one win is announced once.
    Messenger::Broadcast(EGameEvent::E_BattleEnd, true);
    Messenger::Broadcast(EGameEvent::E_ClearBattleScene);
  }
}

void BattleSceneBehaviour::StepFighters() {
  // By position, since the steps add and remove entries.
  for (std::size_t i = 0; i < FightInfos.size(); ++i) {
    if (IFightInfo* info = FightInfos[i]) info->C_FixedUpdate();
  }
}

bool BattleSceneBehaviour::IsLevelWon() const {
  // A boss that is announced but has not come yet is in no attacker count, so its waiting list is
  // checked as well.
  if (BattleOver || AttackerCount > 0 || !m_DelayCreateBoss.empty()) return false;
  // The last attacker may have taken the base with it, and that loss is announced some frames later.
  return CurPVEData->CheckNormalMonsterInitOver() && !PlayerBaseBehaviour->IsDie;
}

void BattleSceneBehaviour::RemoveFightInfo(const IFightInfo* info) {
  const auto entry = std::ranges::find(FightInfos, info, &Handle<IFightInfo>::Get);
  // An entry that is not in the list is ignored, so removing it twice does no harm.
  if (entry != FightInfos.end()) FightInfos.erase(entry);
}

void BattleSceneBehaviour::ReplayAction() {
  // The size is read each round, so an action queued by another one runs in the same pass. The
  // lambda holds its own pointer, which keeps the action alive if the vector grows meanwhile.
  for (std::size_t i = 0; i < m_ReActions.size(); ++i) {
    Guarded([action = m_ReActions[i]] { action->ReplayAction(); }, "A deferred battle action");
  }
  m_ReActions.clear();
}

void BattleSceneBehaviour::ExplodeGameObject(SceneObject* object, Vector3 hitPosition) {
  if (!object) return;
  if (Explodable* explodable = object->GetComponent<Explodable>()) {
    // Tests and marks in one step, so an object hit by several blasts goes through the rest only
    // once. Objects without an Explodable skip this check.
    if (std::exchange(explodable->IsExploded, true)) return;
  }
  if (CommonDefine::BattleFastMode) {
    // In fast mode the object is only hidden and listed, and ReLoadBattleTerrain shows it again
    // when the next battle starts.
    object->SetActive(false);
    Explodables.push_back(object);
    return;
  }
  if (RigidBody* body = object->GetComponent<RigidBody>()) {
    const Vector3 push = Normalized(object->Position() - hitPosition) * Setting::Instance()->TerrainBrokenPower;
    body->AddImpulseAt(Normalized(push), object->Up());
  }
  AddReAction(std::make_shared<ExplodeGameObjectReAction>(object));
}

void BattleSceneBehaviour::ReLoadBattleTerrain() {
  // The list is emptied before the objects are woken, and those that no longer exist are skipped.
  for (SceneObject* object : std::exchange(Explodables, {})) {
    if (object) object->SetActive(true);
  }
}

void BattleSceneBehaviour::ShakeCamera(int cameraShakeLevelSid) {
  if (mCameraShakeScript) mCameraShakeScript->Shake(cameraShakeLevelSid);
}

void BattleSceneBehaviour::ResetCameraTarget() {
  TBOrbit& orbit = *TBOrbit::mainOrbit;
  // The recorded view is restored before the default target is attached, so the orbit goes on from
  // these values and not from where the camera was last.
  orbit.ContinueFrom(mCameraRecordData.Pitch, mCameraRecordData.Yaw, mCameraRecordData.Distance);
  orbit.Owner()->SetPosition(mCameraRecordData.Position);
  orbit.SetTarget(mCameraTarget);
  orbit.smoothMotion = true;
}

}  // namespace game
