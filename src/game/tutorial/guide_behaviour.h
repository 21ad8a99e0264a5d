/// Runs the tutorial, and answers which functions of the game are open.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/config/records_fwd.h"
#include "game/core/mono_singleton.h"

namespace engine {
class Button;
class Label;
class RectTransform;
}  // namespace engine

namespace game {

class GuideAnimationController;
class GuideMask;

namespace ZV {
class ShowGesture;
class ShowNPCTalk;
class TriggerGroup;
}  // namespace ZV

class GuideBehaviour : public MonoSingleton<GuideBehaviour> {
 public:
  using TriggerPtr = std::shared_ptr<JsonClass::Trigger>;

  /// The overlay is made under it. Without one the tutorial stays off.
  Handle<SceneObject> GuideParent;
  /// 0 while no guide runs.
  int CurrentGuideSid = 0;
  std::vector<int> FinishedGuides;
  /// In pixels: where the hole was last tapped.
  Vector2 LastClickScreenPos{0};

  static void Describe(Type<GuideBehaviour>& type);

  // Progress: guide_behaviour.cpp.

  /// A step whose Sid ends in 1 may start its guide. While a guide runs, all of its steps may fire, and no others.
  static bool IsOpeningStep(int triggerSid) { return triggerSid % 10 == 1; }
  bool CanTriggre(const JsonClass::Trigger& trigger) const;
  /// Does nothing while a guide runs.
  void SetCurrentGuideSid(int guideSid);
  /// Fires the step that follows this one, if its conditions hold.
  void TriggerNext(const JsonClass::Trigger& trigger);
  /// A Sid without a row means the running guide. The overlay and the battle's pause stay as they are.
  void Finish(int guideSid);
  /// Records the guide as finished, but leaves it running until the next `Finish`.
  void FinishGuideStore(int guideSid);

  // Where a gesture points: guide_targets.cpp. A path is empty when its target is not on the screen.

  /// From "UI2D" down, as the tables write it.
  static std::string GetPath(const SceneObject& object);
  static std::string FindSkillButton(const std::shared_ptr<JsonClass::Skill>& skill);
  /// Also scrolls the hero into view.
  static std::string FindHeroButton(const std::shared_ptr<JsonClass::Hero>& hero);

  // The overlay: overlay/guide_overlay.cpp.

  void ShowUI() { m_GuideViewObj->SetActive(true); }
  void HideUI() { m_GuideViewObj->SetActive(false); }
  void ShowNPCTalk(const JsonClass::Trigger& trigger);
  void ShowNPCTalk(ZV::ShowNPCTalk& talk, const TriggerPtr& trigger, bool withButton);
  void ShowGesture(ZV::ShowGesture& gesture, const JsonClass::Trigger& trigger);
  void AfterTalkButtonClick(const JsonClass::Trigger& trigger);
  void SetFingerPosAndRot(ZV::ShowGesture& gesture);
  void SetFingerPosAndRot(ZV::ShowNPCTalk& talk);
  /// Below a finger that points up, else above it.
  void SetDialogPos(bool fingerUp);

  // The function unlocks work from the start of the run, with or without the tutorial: function_unlocks.cpp.

  /// A function without a row is open, and so is every function while the locks are switched off.
  static bool CheckFunctionUnlocked(FunctionEnum function);
  /// Tells the player when a function opens.
  static std::string GetFunctionUnlockedText(FunctionEnum function);
  /// Opens every function that the level has reached, and announces each with `E_FunctionUnlock`, once in a run.
  static void UnlockFunctionByPveSid(int sid);

 private:
  using Groups = std::vector<std::shared_ptr<ZV::TriggerGroup>>;

  void Init() override;
  void InitData();
  Routine Arm();
  void InitAllTriggerAndFinishInfoDic(const JsonClass::Guide& guide);
  bool IsFinished(int guideSid) const;
  std::shared_ptr<JsonClass::Guide> GuideOrRunning(int guideSid) const;
  /// Answers the guide's groups, which `TriggerNext` no longer finds.
  Groups RecordAsFinished(int guideSid);
  void GuideCallbackControlCamera(bool isTriggerEvent);
  void GuideCallbackClickSkill(bool);

  void InitViewObj(SceneObject& overlay);
  void PlaceFinger(bool fingerUp, float verticalOffset, Vector2 targetSize);

  bool m_Initialized = false;
  std::map<int, Groups> m_GuideGroups;
  /// Those of finished guides. They may be in the middle of firing, still listen, or be hooked to a button.
  Groups m_RetiredGroups;

  Handle<SceneObject> m_GuideViewObj;
  Handle<GuideAnimationController> m_AnimationController;
  Handle<RectTransform> m_FingerRectTrans;
  Handle<RectTransform> m_DialogRectTrans;
  Handle<game::GuideMask> GuideMask;
  Handle<Label> m_Text;
  Handle<Button> m_Button;
};

}  // namespace game
