/*
 * Three separate movers share the main camera with the player's orbit. Flights read the orbit's
 * pitch, yaw and distance, carry the camera to a new set of them, and hand the result back so that
 * the orbit goes on from there. The shake adds an offset to its own object and takes it off again,
 * whatever else moves that object. The opening pauses the battle, waits for a map, plays its clip,
 * and glides from the clip's last view to the pose that the main camera had before, and only then
 * lets the battle run.
 */
#include "game/battle/scene/camera/camera_behaviour.h"

#include <algorithm>

#include "engine/animation/keyframe_animation.h"
#include "engine/math/noise.h"
#include "engine/render/camera.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/scene/camera/tb_orbit.h"
#include "game/config/combat/camera_shake_level.h"
#include "game/config/sample_factory.h"
#include "game/core/messenger.h"
#include "game/core/setting.h"
#include "game/ui/framework/view_manager.h"

namespace game {
namespace {

const Registered<CameraBehaviour, StressReceiver, OPAnimtionController> kTypes;

constexpr float kMoveTime = 0.5f;
constexpr float kOpeningGlideTime = 1;
// A camera within this distance of a pose counts as being there, and no flight starts.
constexpr float kPoseTolerance = 1;
constexpr float kShakeFrequency = 25;

SceneObject& MainCamera() { return *Camera::Main()->Owner(); }
bool CameraIsAwayFrom(Vector3 position) { return Distance(MainCamera().Position(), position) > kPoseTolerance; }

/// Three channels of noise from `first` on, each between -1 and 1.
Vector3 ShakeNoise(float first) {
  const auto time = static_cast<float>(Time::Now() * kShakeFrequency);
  // Doubling and taking off one turns noise between 0 and 1 into -1 to 1. Callers start at 0 and
  // 3, so position and rotation use channels 0 to 2 and 3 to 5 and do not move in step.
  return Vector3(PerlinNoise(first, time), PerlinNoise(first + 1, time), PerlinNoise(first + 2, time)) * 2.0f - kOne;
}

}  // namespace

void CameraBehaviour::RotateCamera(float dis, float pitch, float yaw) {
  // The orbit would otherwise place the camera during the flight too; the last argument has it
  // enabled again at the end.
  TBOrbit::mainOrbit->SetEnabled(false);
  Start(ControlCamera(Pace::Frames, {pitch, yaw, 0}, dis, true));
}

void CameraBehaviour::MoveOnGuideTriggered() {
  const Setting& setting = *Setting::Instance();
  if (!CameraIsAwayFrom(setting.GuideCameraPosition)) return;
  Start(ControlCamera(Pace::FixedSteps, setting.GuideCameraRotation, setting.GuideCameraDistance, false));
}

void CameraBehaviour::ParadropGuideTriggered() {
  const Setting& setting = *Setting::Instance();
  if (!CameraIsAwayFrom(setting.GuideParadropCameraPosition)) return;
  Start(
      ControlCamera(Pace::FixedSteps, setting.GuideParadropCameraRotation, setting.GuideParadropCameraDistance, false));
}

void CameraBehaviour::MoveOnWallIsMax() {
  const Setting& setting = *Setting::Instance();
  // This test comes before the orbit is disabled, since without a flight nothing here would enable
  // it again.
  if (!CameraIsAwayFrom(setting.BaseFinalCameraPosition)) return;
  TBOrbit::mainOrbit->SetEnabled(false);
  Start(ControlCamera(Pace::FixedSteps, setting.BaseFinalCameraRotation, setting.BaseFinalCameraDistance, true));
}

void CameraBehaviour::SetOnGuideFinished() {
  const Setting& setting = *Setting::Instance();
  const Vector3 rotation = setting.GuideSkillCameraRotation;
  MainCamera().SetPosition(setting.GuideSkillCameraPosition);
  MainCamera().SetEulerAngles(rotation);
  // The camera has jumped, so the orbit must take over the same pose, or it would go on from its
  // old one.
  TBOrbit::mainOrbit->ContinueFrom(rotation.x, rotation.y, setting.GuideSkillCameraDistance);
}

Routine CameraBehaviour::ControlCamera(Pace pace, Vector3 rotation, float distance, bool setEnable) {
  const Handle<TBOrbit> orbit = TBOrbit::mainOrbit;
  // Pitch, yaw and distance are packed into one vector, so that a single Lerp moves all three
  // together.
  const Vector3 start(orbit->pitch, orbit->yaw, orbit->distance);
  const Vector3 goal(rotation.x, rotation.y, distance);
  for (float timer = 0; timer < kMoveTime;) {
    if (pace == Pace::FixedSteps) {
      co_await NextFixedStep();
    } else {
      co_await NextFrame();
    }
    timer += pace == Pace::FixedSteps ? Time::kFixedDelta : Time::Delta();
    const Vector3 view = Lerp(start, goal, timer / kMoveTime);
    MainCamera().SetEulerAngles({view.x, view.y, 0});
    // The rotation has to be set first: the position is found by going back from the target along
    // the new forward direction.
    MainCamera().SetPosition(orbit->Target()->Position() - MainCamera().Forward() * view.z);
  }
  // The orbit gets the exact goal, even if the last step ran past the end, and gets it before it
  // is enabled.
  orbit->ContinueFrom(goal.x, goal.y, goal.z);
  if (setEnable) orbit->SetEnabled(true);
}

void StressReceiver::Shake(int cameraShakeLevelSid) {
  if (cameraShakeLevelSid == 0) return;
  const auto level = SampleFactory::CameraShakeLevelSampleFactory.Get(cameraShakeLevelSid);
  if (!level) return Log::Error("There is no camera shake {0}", cameraShakeLevelSid);
  // The smaller number wins: during a shake of 1 a new 2 is dropped, while during a 2 a new 1 or
  // another 2 takes over from the start.
  if (mCameraShakeLevel && mCameraShakeLevel->Priority < level->Priority) return;
  mCameraShakeLevel = level;
  Trauma = level->Time;
  TraumaExponent = level->Pow;
  MaximumAngularShake = level->Angle;
  MaximumTranslationShake = level->Position;
}

void StressReceiver::OnLateUpdate() {
  if (!mCameraShakeLevel) return;
  // The seconds left also set the strength, so the shake fades as it runs: with an exponent of 2,
  // 1 second left gives 1 and half a second gives 0.25.
  const float strength = std::pow(Trauma, TraumaExponent);
  if (strength > 0) {
    SetOffsets(MaximumTranslationShake * ShakeNoise(0) * strength, MaximumAngularShake * ShakeNoise(3) * strength);
    Trauma = std::max(Trauma - Time::Delta(), 0.0f);
  } else {
    mCameraShakeLevel = nullptr;
    // Taking the last offset off leaves the object where it would be without the shake.
    SetOffsets(kZero, kZero);
  }
}

void StressReceiver::SetOffsets(Vector3 position, Vector3 rotation) {
  // Only the difference from the last offset is applied, so other movement is kept: at 5, with an
  // old offset of 0.2 and a new one of -0.1, it goes to 4.7.
  Owner()->SetLocalPosition(Owner()->LocalPosition() + position - _lastPosition);
  Owner()->SetLocalEulerAngles(Owner()->LocalEulerAngles() + rotation - _lastRotation);
  _lastPosition = position;
  _lastRotation = rotation;
}

void OPAnimtionController::Describe(Type<OPAnimtionController>& type) {
  type.Field("CameraTrans", &OPAnimtionController::CameraTrans);
  type.Method("AnimaionEnd", &OPAnimtionController::AnimaionEnd);
}

void OPAnimtionController::OnStart() {
  // The pause lasts until the end of Move(), so the clip has to reach AnimaionEnd() for the battle
  // to start.
  BattleSceneBehaviour::SetPauseBattle(true);
  BattleSceneBehaviour::IsPlayingOPAnimation = true;
  Messenger::AddListener(EGameEvent::E_BattleMapChange, this, &OPAnimtionController::PlayClip);
}

void OPAnimtionController::PlayClip() {
  // Removed first, so that a later change of map does not play the opening again.
  Messenger::RemoveListener(EGameEvent::E_BattleMapChange, this, &OPAnimtionController::PlayClip);
  // The glide is a straight line: from another side than the player's it would lose the base, or pass through it.
  Owner()->Parent()->SetEulerAngles({0, TBOrbit::mainOrbit->Yaw(), 0});
  CameraTrans->SetActive(true);
  GetComponent<KeyframeAnimation>()->Play();
}

void OPAnimtionController::AnimaionEnd() {
  mainCameraTrans = &MainCamera();
  // The player's view is saved before the main camera is put in the place of the clip's camera,
  // because it is the goal of the glide.
  const Vector3 position = mainCameraTrans->Position();
  const Quaternion rotation = mainCameraTrans->Rotation();
  mainCameraTrans->SetPosition(CameraTrans->Position());
  mainCameraTrans->SetRotation(CameraTrans->Rotation());
  CameraTrans->SetActive(false);
  Start(Move(position, rotation));
}

Routine OPAnimtionController::Move(Vector3 targetPos, Quaternion targetRot) {
  ViewManager::Instance()->CanPop = false;
  TBOrbit::mainOrbit->SetEnabled(false);
  const Vector3 startPos = CameraTrans->Position();
  const Quaternion startRot = CameraTrans->Rotation();
  for (float timer = 0; timer < kOpeningGlideTime;) {
    co_await NextFrame();
    timer += Time::Delta();
    mainCameraTrans->SetPosition(Lerp(startPos, targetPos, timer / kOpeningGlideTime));
    mainCameraTrans->SetRotation(Lerp(startRot, targetRot, timer / kOpeningGlideTime));
  }

  TBOrbit::mainOrbit->SetEnabled(true);
  BattleSceneBehaviour::IsPlayingOPAnimation = false;
  BattleSceneBehaviour::SetPauseBattle(false);
  // The parent takes this component with it, so what follows must not use its members.
  Owner()->Parent()->Destroy();
  ViewManager::Instance()->ReleasePop();
}

}  // namespace game
