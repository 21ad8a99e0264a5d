/// How the tutorial shows a step: the dialog, the finger and the hole.
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "game/core/text/localization.h"
#include "game/tutorial/guide_behaviour.h"
#include "game/tutorial/overlay/guide_animation_controller.h"
#include "game/tutorial/overlay/guide_mask.h"
#include "game/tutorial/steps/actions.h"

namespace game {

// Has to run before any other method of the overlay, since they use these handles unchecked. The
// parts are found by name, so renaming "Head", "Finger" or "Button" in the overlay breaks this.
void GuideBehaviour::InitViewObj(SceneObject& overlay) {
  const Handle<SceneObject> dialog = overlay.FindChild("Head");
  m_GuideViewObj = &overlay;
  m_AnimationController = overlay.GetComponent<GuideAnimationController>();
  m_FingerRectTrans = overlay.FindChild("Finger")->GetComponent<RectTransform>();
  m_DialogRectTrans = dialog->GetComponent<RectTransform>();
  GuideMask = overlay.GetComponentInChildren<game::GuideMask>(Search::IncludeInactive);
  m_Text = dialog->GetComponentInChildren<Label>(Search::IncludeInactive);
  m_Button = dialog->FindChild("Button")->GetComponent<Button>();
  // Comes after `m_GuideViewObj` is set, which it uses.
  HideUI();
}

void GuideBehaviour::ShowNPCTalk(const JsonClass::Trigger& trigger) {
  ShowUI();
  m_Text->SetText(Localization::Get(trigger.Tip));
  m_AnimationController->SetMaskAndTextActive(trigger);
}

void GuideBehaviour::ShowNPCTalk(ZV::ShowNPCTalk& talk, const TriggerPtr& trigger, bool withButton) {
  ShowNPCTalk(*trigger);
  // A talk that was left through the hole leaves its button on, which would close this step without completing it.
  m_Button->Owner()->SetActive(withButton);
  // A talk without a button leaves the hole, the finger and the dialog's place as they were.
  if (!withButton) return;
  GuideMask->Init(talk);
  // The callback holds its own reference to the trigger, which keeps the record alive until the
  // tap.
  m_Button->Clicked.Add(this, [this, trigger] { AfterTalkButtonClick(*trigger); });
}

void GuideBehaviour::AfterTalkButtonClick(const JsonClass::Trigger& trigger) {
  // Hidden before the next step fires, because that step may show the overlay again.
  HideUI();
  m_Button->Owner()->SetActive(false);
  TriggerNext(trigger);
}

void GuideBehaviour::ShowGesture(ZV::ShowGesture& gesture, const JsonClass::Trigger& trigger) {
  constexpr int kInset = 10;
  ShowUI();
  // The hole goes first, as the finger and the dialog are placed from it.
  GuideMask->Init(gesture, kInset);
  m_AnimationController->PlayAnimation(gesture);
  // With a tip, the mask and the text stay as the last talk left them.
  if (trigger.NoTip()) m_AnimationController->SetMaskAndTextActive(trigger);
}

void GuideBehaviour::SetFingerPosAndRot(ZV::ShowGesture& gesture) {
  m_FingerRectTrans->Owner()->SetActive(true);
  PlaceFinger(gesture.FingerUp, gesture.VerticalOffset, gesture.RectSize());
}

void GuideBehaviour::SetFingerPosAndRot(ZV::ShowNPCTalk& talk) {
  // The finger is hidden but still placed, because the dialog takes its position from it.
  m_FingerRectTrans->Owner()->SetActive(false);
  PlaceFinger(true, 0, talk.RectSize());
}

void GuideBehaviour::PlaceFinger(bool fingerUp, float verticalOffset, Vector2 targetSize) {
  constexpr Vector2 kSizeWithoutTarget(600);
  constexpr Vector3 kPointingDown(0, 0, 180);
  SceneObject& finger = *m_FingerRectTrans->Owner();
  finger.SetLocalEulerAngles(fingerUp ? kZero : kPointingDown);
  finger.SetLocalPosition(GuideMask->Owner()->LocalPosition() + kUp * verticalOffset);
  // A step without a target gets a finger area of 600 by 600. The size must be set before
  // `SetDialogPos` reads it.
  m_FingerRectTrans->SetSizeDelta(targetSize == Vector2(0) ? kSizeWithoutTarget : targetSize);
  SetDialogPos(fingerUp);
}

void GuideBehaviour::SetDialogPos(bool fingerUp) {
  // Half of both heights, so that the two just touch if their pivots are centred: a dialog of 200
  // and a finger of 100 are set 150 apart.
  const float gap = (m_DialogRectTrans->Size().y + m_FingerRectTrans->Size().y) / 2;
  const Vector3 finger = m_FingerRectTrans->Owner()->LocalPosition();
  SceneObject& dialog = *m_DialogRectTrans->Owner();
  dialog.SetLocalPosition({dialog.LocalPosition().x, finger.y + (fingerUp ? -gap : gap), finger.z});
}

}  // namespace game
