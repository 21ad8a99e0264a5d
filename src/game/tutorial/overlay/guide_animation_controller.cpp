/*
 * Shows one of three finger animations at a time and sets how much of the overlay is visible.
 * `PlayAnimation` picks the animation by the type of the gesture, and all three ways lead to
 * `PlayOnly`, which switches the other two off. A camera gesture first gets its stroke computed
 * from where the camera stands and where it should go.
 */
#include "game/tutorial/overlay/guide_animation_controller.h"

#include "game/battle/scene/camera/tb_orbit.h"
#include "game/core/setting.h"
#include "game/tutorial/steps/actions.h"
#include "game/ui/framework/tween/tweens.h"
#include "game/ui/framework/tween/ui_play_tween.h"

namespace game {
namespace {

const Registered<GuideAnimationController> kTypes;

/// From -1 to 1; a right angle or more is the whole.
float ShareOfTurn(float degrees) { return std::sin(glm::radians(Clamp(degrees, -90.0f, 90.0f))); }

}  // namespace

void GuideAnimationController::Describe(Type<GuideAnimationController>& type) {
  type.Field("MaskedObj", &GuideAnimationController::MaskedObj);
  type.Field("TextObj", &GuideAnimationController::TextObj);
  type.Field("NormalTween", &GuideAnimationController::NormalTween);
  type.Field("CameraTween", &GuideAnimationController::CameraTween);
  type.Field("SkillTween", &GuideAnimationController::SkillTween);
}

void GuideAnimationController::PlayAnimation(ZV::ShowGesture& gesture) {
  switch (gesture.GestureType) {
    case GestureType::ReleaseSkill:
      return PlaySkill();
    case GestureType::RotateCamera:
      return PlayCamera(gesture);
    default:
      return PlayNomal();
  }
}

void GuideAnimationController::PlayCamera(ZV::ShowGesture& gesture) {
  constexpr float kHalfStroke = 300;
  gesture.Dir = GetCameraDragDir();
  TweenPosition& stroke = *CameraTween->Owner()->GetComponentInChildren<TweenPosition>(Search::IncludeInactive);
  // The stroke runs through the middle, 300 to each side: a direction of (1, 0) goes from (-300,
  // 0) to (300, 0).
  stroke.to = Vector3(gesture.Dir * kHalfStroke, 0);
  stroke.from = -stroke.to;
  // The child is put at the start of the stroke before the animation is switched on.
  CameraTween->Owner()->Child(0)->SetLocalPosition(stroke.from);
  PlayOnly(*CameraTween);
}

void GuideAnimationController::PlayOnly(UIPlayTween& animation) {
  for (UIPlayTween* other : {NormalTween, CameraTween, SkillTween}) {
    if (other != &animation) other->Owner()->SetActive(false);
  }
  // An animation that is already on keeps running, so showing the same kind of gesture again does
  // not restart it.
  if (animation.Owner()->IsActiveSelf()) return;
  animation.Owner()->SetActive(true);
  animation.Play(true);
}

void GuideAnimationController::SetMaskAndTextActive(const JsonClass::Trigger& trigger) {
  MaskedObj->SetActive(!trigger.HideMaskedArea);
  TextObj->SetActive(!trigger.NoTip());
}

// Both positions are taken as directions from the world's origin. An angle of 30 degrees gives a
// share of 0.5, but normalising keeps only the proportion of the two: shares of 0.5 and 0.5 give
// about (0.71, -0.71), and so would 0.1 and 0.1.
Vector2 GuideAnimationController::GetCameraDragDir() {
  const Vector3 camera = TBOrbit::mainOrbit->Owner()->Position();
  const Vector3 goal = Setting::Instance()->GuideCameraPosition;
  const float across = ShareOfTurn(SignedAngle(camera, goal, kUp));
  const float down = ShareOfTurn(SignedAngle(camera, goal, kRight));
  return Normalized(Vector2(across, -down));
}

}  // namespace game
