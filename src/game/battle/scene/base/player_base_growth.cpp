/// How the base grows with its open slots: its height, its wall and its turrets.
#include <algorithm>

#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "game/battle/scene/base/playe_base_animator_control.h"
#include "game/battle/scene/base/player_base_behaviour.h"
#include "game/battle/scene/base/player_base_wall.h"
#include "game/battle/scene/camera/camera_behaviour.h"
#include "game/battle/units/main_turret_behaviour.h"
#include "game/config/records.h"
#include "game/core/assets/resources_loader.h"
#include "game/core/messenger.h"
#include "game/core/setting.h"
#include "game/core/tool_kit.h"
#include "game/player/player.h"
#include "game/player/services/base_skin_manager.h"
#include "game/player/services/turret_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/screens/home/main_screen.h"

namespace game {
namespace {

constexpr int kSlotsAtFullHeight = 8;
constexpr int kLastWallStage = PlayerBaseBehaviour::WallMaxCount - 1;

/// The side turrets are shared out evenly among the stages.
int WallStageFor(int openSlots) {
  // One open slot belongs to the main turret, hence the openSlots - 1 below. With nine turrets a
  // stage has three slots: up to four open slots give stage 0, five to seven give stage 1, and
  // eight or nine give stage 2.
  const int slotsPerStage = Player::Instance()->MaxTurretCount / PlayerBaseBehaviour::WallMaxCount;
  int stage = 0;
  while (stage <= PlayerBaseBehaviour::WallMaxCount && (stage + 1) * slotsPerStage < openSlots - 1) ++stage;
  return stage;
}

const std::string& WallPathOf(const JsonClass::BaseSkin& skin, int stage) {
  // The first path also covers -1, the index before a stage has been worked out, since a change of
  // skin may load a wall that early.
  return stage <= 0 ? skin.PathFirst : stage == 1 ? skin.PathSecond : skin.Path;
}

}  // namespace

void PlayerBaseBehaviour::PlayBornAnimation() {
  if (dynamic_cast<MainScreenControl*>(UIManager::Instance()->CurrentUIControl.get())) Grow();
}

void PlayerBaseBehaviour::Grow() {
  const int openSlots = Player::Instance()->CurretPlayerBase->UnLockFortCountWithLevel;
  // Nothing new to grow, so the turrets are placed directly. Otherwise they wait for
  // BornAnimationOver, at the end of the clip.
  if (m_Level >= openSlots) return InitTurrets();

  // Set first, because both the wall's stage and the height are worked out from it. The height in
  // turn precedes the animation, which rises towards it.
  m_Level = openSlots;
  RefreshWall();
  RefreshHeight();
  m_PlayeBaseAnimatorControl->PlayBornAnimation();
}

void PlayerBaseBehaviour::RefreshHeight() {
  Vector2& range = Setting::Instance()->PlayerBaseHeightRange;
  // range is a reference, so this writes to the shared Setting. With a range of -4 to -1, level 4
  // gives -2.5, and level 8 gives 0 instead of -1.
  if (m_Level >= kSlotsAtFullHeight) range.y = 0;
  const float height = Lerp(range.x, range.y, static_cast<float>(m_Level) / kSlotsAtFullHeight);
  if (std::exchange(Height, height) != height) Messenger::Broadcast(EGameEvent::E_PlayerBaseHeightChange);
}

Routine PlayerBaseBehaviour::ChangeWallStage() {
  const int stage = WallStageFor(m_Level);
  // The index is stored before the load because LoadWall chooses its path by it.
  if (std::exchange(m_CurrentWallIndex, stage) != stage) {
    const Handle<PlayerBaseWall> previous = m_CurrentWall;
    co_await LoadWall();
    if (m_CurrentWall.Get() == previous.Get()) co_return;  // It did not load: the radius stays that of the wall shown.
    co_await ShowWallUpgrade(stage);
    // The static radius, the collider and the obstacle are brought into line before the broadcast,
    // so that listeners find them in agreement.
    Radius = ToolKit::GetPlayerBaseRadiusByWallIndex(m_CurrentWallIndex);
    ColiderOffset = Radius;
    if (const auto sphere = Collider.As<SphereCollider>()) sphere->Radius = Radius;
    if (m_NavMeshObstacle) m_NavMeshObstacle->Radius = Radius;
    Messenger::Broadcast(EGameEvent::E_PlayerBaseRadiusChange);
  }
  // Also runs when the stage is unchanged. ChangeSkin relies on that: its new wall has not yet
  // been given the look that fits the current life.
  RefreshDamagedLook();
}

Routine PlayerBaseBehaviour::ChangeSkin() {
  co_await LoadWall();
  RefreshWall();
}

Routine PlayerBaseBehaviour::LoadWall() {
  const auto skin = BaseSkinManager::Instance()->CurrentSkin();
  // Copied before the first wait, so that the path and the choice of column material belong to the
  // same stage even if the index changes meanwhile.
  const int stage = m_CurrentWallIndex;
  const std::string path = WallPathOf(Require(skin, "the base's skin"), stage);
  if (stage >= kLastWallStage) {
    const auto material = co_await ResourcesLoader::Load<Material>(skin->ColumnPath);
    for (engine::Renderer* column : m_PlayeBaseAnimatorControl->ColumnRenderer) {
      if (column && material) column->SetSharedMaterial(material);
    }
  }

  const Handle<SceneObject> wall = co_await ResourcesLoader::LoadInstance(path, Owner());
  if (!wall) co_return;
  // The old wall goes only once the new one is there, so a failed load leaves it standing.
  // m_CurrentWall is read after the wait, so when two loads overlap, the later arrival replaces
  // the earlier.
  if (m_CurrentWall) m_CurrentWall->Owner()->Destroy();
  m_CurrentWall = wall->GetComponent<PlayerBaseWall>();
}

Routine PlayerBaseBehaviour::ShowWallUpgrade(int stage) {
  const bool isLast = stage == kLastWallStage;
  // Stage 0 has no flourish. Stage 1 shows cityUP_02, and stage 2 shows cityUP_01 and moves the
  // camera as well.
  if (!m_CurrentWall || !(isLast || stage == kLastWallStage - 1)) co_return;
  if (isLast) CameraBehaviour::Instance()->MoveOnWallIsMax();
  const std::string path = isLast ? "cityUP_01" : "cityUP_02";
  const Handle<SceneObject> flourish = co_await ResourcesLoader::LoadInstance(path, m_CurrentWall->Owner());
  if (flourish) flourish->SetLocalScale(kZero);  // Its particles ignore this.
}

void PlayerBaseBehaviour::InitTurrets() {
  const auto record = std::dynamic_pointer_cast<JsonClass::PlayerBase>(Fightable);
  // Before EnterBattleOnce there is no record, and the call does nothing.
  if (!record) return;
  const auto& slotOfPosition = GeneralManager::GetManager<TurretManager>()->TurretPositionMap;
  for (int position = 0; position < TurretParent->ChildCount(); ++position) {
    SceneObject* slot = TurretParent->Child(slotOfPosition.At(position));
    const auto turret = record->TurretDic.ValueOr(position);
    const bool isEmpty = !turret || turret->Sid == 0;
    TurretBehaviour* standing = slot->GetComponentInChildren<TurretBehaviour>();

    // An unchanged turret keeps its object and only receives the data. A changed, removed or empty
    // one falls through: whatever stands there is taken away, and a new object is placed if the
    // record has a turret.
    if (!isEmpty && !turret->IsChange) {
      if (standing) standing->RefreshData(turret);
      continue;
    }
    if (standing) {
      // Detached first, so that a search under the slot no longer finds the old turret, however
      // long SelfDie takes.
      standing->Owner()->SetParent(nullptr);
      standing->SelfDie();
    }
    if (!isEmpty) PlaceTurret(position, slot, turret);
  }
}

void PlayerBaseBehaviour::PlaceTurret(int position, SceneObject* slot,
                                      const std::shared_ptr<JsonClass::Turret>& turret) {
  // Left set, the flag would make the next InitTurrets tear this turret down and build it again.
  turret->IsChange = false;
  const Handle<SceneObject> object = ResourcesLoader::RentGameObject(turret->Path, slot);
  if (!object) return;
  object->SetActive(true);

  Handle<TurretBehaviour> unit = object->GetComponent<TurretBehaviour>();
  // Has to happen before the unit is listed and initialised, because promotion replaces the
  // component.
  if (position == JsonClass::PlayerBase::kMainTurretPosition) unit = PromoteToMainTurret(*unit);
  if (position < std::ssize(TurretBehaviours)) {
    TurretBehaviours[position] = unit;
  } else {
    TurretBehaviours.push_back(unit);
  }
  unit->BattleInit(turret, game::BattleCamp::Defender);
}

Handle<TurretBehaviour> PlayerBaseBehaviour::PromoteToMainTurret(TurretBehaviour& turret) {
  MainTurretBehaviour = turret.Owner()->AddComponent<game::MainTurretBehaviour>();
  // The parts are handed over before the plain component is destroyed. The reference passed in
  // must not be used after this call.
  MainTurretBehaviour->WeaponParent = turret.WeaponParent;
  MainTurretBehaviour->Yaw = turret.Yaw;
  MainTurretBehaviour->Pitch = turret.Pitch;
  MainTurretBehaviour->Pivot = turret.Pivot;
  turret.DestroyNow();
  return MainTurretBehaviour;
}

Handle<TurretBehaviour> PlayerBaseBehaviour::GetTurretBehaviour(const JsonClass::Fightable* fightable) const {
  const auto hasRecord = [fightable](const TurretBehaviour* unit) {
    // Entries of removed turrets can be empty, hence the check before the record is compared.
    return unit && unit->Fightable.get() == fightable;
  };
  if (hasRecord(MainTurretBehaviour)) return MainTurretBehaviour;
  const auto found = std::ranges::find_if(TurretBehaviours, hasRecord);
  return found != TurretBehaviours.end() ? *found : nullptr;
}

}  // namespace game
