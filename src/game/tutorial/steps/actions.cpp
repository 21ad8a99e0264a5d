/*
 * Builds the actions of a tutorial step from their records and runs them. `LoadAction` follows the
 * callback Sids into a chain whose links share one trigger; `Init` reads the parameters, and
 * `Excute` does the work and passes on through `Action::Excute`. Pauses, camera turns and talks
 * pass on at once, while a gesture waits for the player's click. Steps that point at something
 * look their button up by the path in `Param2`, again and again until it is found.
 */
#include "game/tutorial/steps/actions.h"

#include <set>

#include "engine/ui/controls/button.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/scene/camera/camera_behaviour.h"
#include "game/config/sample_factory.h"
#include "game/core/time_event_manager.h"
#include "game/core/tool_kit.h"
#include "game/player/player.h"
#include "game/tutorial/guide_behaviour.h"
#include "game/tutorial/overlay/guide_mask.h"
#include "game/tutorial/steps/parameters.h"
#include "game/ui/framework/ui_manager.h"

namespace game::ZV {
namespace {

struct PauseBattle : Action {
  void Excute() override {
    BattleSceneBehaviour::SetPauseBattle(ParamAs<bool>(m_Action->Param1));
    Action::Excute();
  }
};

struct RotateCamera : Action {
  void Excute() override {
    const float distance = ParamAs<float>(m_Action->Param1);
    const float pitch = ParamAs<float>(m_Action->Param2);
    const float yaw = ParamAs<float>(m_Action->Param3);
    CameraBehaviour::Instance()->RotateCamera(distance, pitch, yaw);
    Action::Excute();
  }
};

struct RemoveGuide : Action {
  void Excute() override {
    // The callbacks run first, while the guide is still the running one.
    Action::Excute();
    GuideBehaviour::Instance()->Finish(m_Trigger->GuideSid);
  }
};

struct RemoveStoreGuide : Action {
  void Excute() override {
    // As in `RemoveGuide`, the rest of the chain comes before the guide is recorded.
    Action::Excute();
    GuideBehaviour::Instance()->FinishGuideStore(m_Trigger->GuideSid);
  }
};

std::shared_ptr<Action> Create(ActionTypeEnum type) {
  using Kind = ActionTypeEnum;
  // clang-format off
  switch (type) {
    case Kind::PauseBattle:      return std::make_shared<PauseBattle>();
    case Kind::RotateCamera:     return std::make_shared<RotateCamera>();
    case Kind::ShowGesture:      return std::make_shared<ShowGesture>();
    case Kind::ShowNPCTalk:      return std::make_shared<ShowNPCTalk>();
    case Kind::RemoveGuide:      return std::make_shared<RemoveGuide>();
    case Kind::RemoveStoreGuide: return std::make_shared<RemoveStoreGuide>();
    default:                     return nullptr;
  }
  // clang-format on
}

std::shared_ptr<Action> LoadChain(const Action::RecordPtr& record, const Action::TriggerPtr& trigger,
                                  std::set<int>& loaded) {
  // If 5 calls back 7 and 7 calls back 5, the second visit to 5 ends here and the chain is 5, 7.
  // Without this the recursion would not end.
  if (!loaded.insert(record->Sid).second) {
    Log::Error("The callbacks of tutorial action {0} lead back to it", record->Sid);
    return nullptr;
  }
  const auto action = Create(record->ActionType);
  if (!action) {
    Log::Info("no such action type:" + UnknownTypeName(record->Type));
    // The callbacks of an unknown type have not been loaded yet, so the chain ends before it.
    return nullptr;
  }
  if (const auto callback = SampleFactory::ActionSampleFactory.GetInstance(record->CallBackActionSid)) {
    action->CallBackAction = LoadChain(callback, trigger, loaded);
  }
  // The callbacks are initialised before their caller. `ShowGesture::Init` writes to the shared
  // trigger, so with several gestures in a chain the first one's `HideMask` stays.
  action->Init(record, trigger);
  return action;
}

}  // namespace

std::shared_ptr<Action> Action::LoadAction(const RecordPtr& record, const TriggerPtr& trigger) {
  // A new set for each call: an action may appear in many chains, but only once in each.
  std::set<int> loaded;
  return LoadChain(record, trigger, loaded);
}

void Action::Init(RecordPtr record, TriggerPtr trigger) {
  m_Action = std::move(record);
  m_Trigger = std::move(trigger);
}

void Action::Excute() {
  if (CallBackAction) CallBackAction->Excute();
}

bool TargetedAction::FindButton() {
  // An empty path counts as found, since there is nothing to look for. `Button` then answers null
  // without logging.
  if (m_Button || m_Action->Param2.empty()) return true;
  const SceneObject* target = UIManager::Instance()->Owner()->FindChild(m_Action->Param2);
  if (target) m_Button = target->GetComponent<engine::Button>();
  // True even if the object has no button component; `m_Button` is null in that case.
  return target != nullptr;
}

Handle<Button> TargetedAction::Button() {
  if (!FindButton()) Log::Info("没有找到对应的按钮:" + m_Action->Param2);
  return m_Button;
}

Handle<RectTransform> TargetedAction::BtnRectTrans() { return Button() ? &m_Button->Transform() : nullptr; }

Vector2 TargetedAction::RectCenter() {
  // The position is read anew on each call. When there is no button, the last known centre serves,
  // or the one from `Param4`.
  if (const RectTransform* target = BtnRectTrans()) m_RectCenter = Vector2(target->Owner()->Position());
  return m_RectCenter;
}

Vector2 TargetedAction::RectSize() {
  // Unlike the centre, the size is kept once it is known, and a size from `Param4` goes before the
  // button's.
  if (m_RectSize == Vector2(0)) {
    if (RectTransform* target = BtnRectTrans()) m_RectSize = target->Size();
  }
  return m_RectSize;
}

void ShowGesture::Init(RecordPtr record, TriggerPtr trigger) {
  Action::Init(std::move(record), std::move(trigger));
  GestureType = static_cast<game::GestureType>(ParamAs<int>(m_Action->Param1));
  FingerUp = ParamAs<bool>(m_Action->Param5);
  VerticalOffset = ParamAs<float>(m_Action->Param6);
  IsCircle = ParamAs<bool>(m_Action->Param7);
  HideMask = ParamAs<bool>(m_Action->Param8);
  // The overlay sees only the trigger, so the flag is handed over through it.
  m_Trigger->HideMaskedArea = HideMask;
  // An early try, whose failure does not matter: the button may appear later, and `Button` looks
  // again.
  FindButton();

  if (const auto direction = ToolKit::SplitStringToIntArray(m_Action->Param3); direction.size() == 2) {
    Dir = Vector2(direction[0], direction[1]);
  }
  // Centre, then size: 100, 200, 300 and 80 mean an area of 300 by 80 round (100, 200). Any other
  // count of numbers is ignored.
  if (const auto area = ToolKit::SplitStringToIntArray(m_Action->Param4); area.size() == 4) {
    m_RectCenter = Vector2(area[0], area[1]);
    m_RectSize = Vector2(area[2], area[3]);
  }
}

void ShowGesture::Excute() {
  constexpr float kHeroListDelay = 0.2f;
  // A reference into the record: a path that is found stays there, and later runs do not search
  // again.
  std::string& path = m_Action->Param2;
  if (path.empty()) {
    if (m_Trigger->TargetSkill) path = FindSkillPath();
    if (m_Trigger->TargetHero) {
      TimeEventManager::DelayAction(kHeroListDelay, {this, &ShowGesture::ExcuteHeroGuide});
      // `ExcuteHeroGuide` does the showing after the delay; going on here would hook the click
      // twice.
      return;
    }
  }
  // `Param2` may hold this number in place of a path. It is exchanged before `HookAndShow` looks
  // for the button. If no skill can star up, the path becomes empty and the gesture has no target.
  if (ParamAs<int>(path) == kSkillThatCanStarUp) path = FindSkillCanStarUp();
  HookAndShow();
}

void ShowGesture::ExcuteHeroGuide() {
  m_Action->Param2 = FindHeroPath();
  HookAndShow();
}

std::string ShowGesture::FindSkillPath() const { return GuideBehaviour::FindSkillButton(m_Trigger->TargetSkill); }

std::string ShowGesture::FindSkillCanStarUp() {
  return GuideBehaviour::FindSkillButton(Player::Instance()->FindSkillCanStarUp());
}

std::string ShowGesture::FindHeroPath() const { return GuideBehaviour::FindHeroButton(m_Trigger->TargetHero); }

void ShowGesture::HookAndShow() {
  // A button that can be pressed completes the step by its own click. If it is missing or
  // disabled, a tap on the hole does.
  if (Button() && m_Button->Interactable) {
    // Remembered apart from `m_Button`, so that `OnClick` unhooks from the place where it was
    // hooked.
    m_HookedButton = m_Button;
    m_HookedButton->Clicked.Add(this, &ShowGesture::OnClick);
  } else {
    GuideMask::Current->OnClick.Add(this, &ShowGesture::OnClick);
  }
  GuideBehaviour::Instance()->ShowGesture(*this, *m_Trigger);
}

void ShowGesture::OnClick() {
  (m_HookedButton ? m_HookedButton->Clicked : GuideMask::Current->OnClick).Remove(this, &ShowGesture::OnClick);
  // The next step fires before the callbacks, since one of them may finish the guide, after which
  // `TriggerNext` no longer finds its groups.
  GuideBehaviour::Instance()->TriggerNext(*m_Trigger);
  Action::Excute();
}

void ShowNPCTalk::Init(RecordPtr record, TriggerPtr trigger) {
  Action::Init(std::move(record), std::move(trigger));
  m_ShowButton = ParamAs<bool>(m_Action->Param1);
  // The target matters only to a talk with a button, as the hole is not placed for the others.
  if (m_ShowButton) FindButton();
}

void ShowNPCTalk::Excute() {
  GuideBehaviour::Instance()->ShowNPCTalk(*this, m_Trigger, m_ShowButton);
  // Does not wait for the dialog's button, which leads to the next step through
  // `AfterTalkButtonClick`.
  Action::Excute();
}

}  // namespace game::ZV
