/// The looping animations of the tutorial's finger.
#pragma once

#include "game/config/records_fwd.h"
#include "game/core/prelude.h"

namespace game {

class UIPlayTween;

namespace ZV {
class ShowGesture;
}

class GuideAnimationController : public Component {
 public:
  Handle<SceneObject> MaskedObj;
  Handle<SceneObject> TextObj;
  Handle<UIPlayTween> NormalTween;
  Handle<UIPlayTween> CameraTween;
  Handle<UIPlayTween> SkillTween;

  static void Describe(Type<GuideAnimationController>& type);

  void PlayAnimation(ZV::ShowGesture& gesture);
  void PlayNomal() { PlayOnly(*NormalTween); }
  /// Also writes the direction into the gesture.
  void PlayCamera(ZV::ShowGesture& gesture);
  void PlaySkill() { PlayOnly(*SkillTween); }
  void SetMaskAndTextActive(const JsonClass::Trigger& trigger);
  /// The way to drag that brings the camera towards `Setting::GuideCameraPosition`.
  static Vector2 GetCameraDragDir();

 private:
  void PlayOnly(UIPlayTween& animation);
};

}  // namespace game
