/// Arming the tutorial, chaining its steps and finishing its guides.
#include "game/tutorial/guide_behaviour.h"

#include "game/battle/scene/camera/camera_behaviour.h"
#include "game/battle/scene/camera/tb_orbit.h"
#include "game/config/progress/guide.h"
#include "game/config/sample_factory.h"
#include "game/core/assets/resources_loader.h"
#include "game/core/messenger.h"
#include "game/core/setting.h"
#include "game/core/tool_kit.h"
#include "game/player/player.h"
#include "game/tutorial/overlay/guide_mask.h"
#include "game/tutorial/steps/trigger_group.h"

namespace game {
namespace {

const Registered<GuideBehaviour> kTypes;

constexpr int kSupplyDropGuide = 10501;

}  // namespace

void GuideBehaviour::Describe(Type<GuideBehaviour>& type) { type.Field("GuideParent", &GuideBehaviour::GuideParent); }

void GuideBehaviour::Init() { Messenger::AddListener(EGameEvent::E_GotOffLineAward, this, &GuideBehaviour::InitData); }

void GuideBehaviour::InitData() {
  // Only the first event arms the tutorial; a second pass would add the overlay and the listeners
  // again.
  if (std::exchange(m_Initialized, true)) return;
  if (GuideParent && Setting::Instance()->GuideEnabled) Start(Arm());
}

// Waits for the overlay to load, and adds the listeners last, when the view and the groups have
// been set up. A failed load leaves no groups and no listeners.
Routine GuideBehaviour::Arm() {
  const Handle<SceneObject> overlay = co_await ResourcesLoader::LoadInstance("Guide", GuideParent);
  if (!overlay) co_return;
  InitViewObj(*overlay);
  for (const auto& guide : SampleFactory::GuideSampleFactory) InitAllTriggerAndFinishInfoDic(*guide);
  Messenger::AddListener(EGameEvent::E_GuideCallbackControlCamera, this, &GuideBehaviour::GuideCallbackControlCamera);
  Messenger::AddListener(EGameEvent::E_GuideCallbackParadrop, this, &GuideBehaviour::GuideCallbackControlCamera);
  Messenger::AddListener(EGameEvent::E_GuideCallbackClickSkill, this, &GuideBehaviour::GuideCallbackClickSkill);
}

void GuideBehaviour::InitAllTriggerAndFinishInfoDic(const JsonClass::Guide& guide) {
  // FinishedGuides must be restored before this, since a finished guide gets no groups.
  if (IsFinished(guide.Sid)) return;
  Groups groups;
  for (const int sid : ToolKit::SplitStringToIntArray(guide.Triggers)) {
    const TriggerPtr trigger = SampleFactory::TriggerSampleFactory.GetInstance(sid);
    if (!trigger) continue;
    // CanTriggre and TriggerNext find the guide of a step by this.
    trigger->GuideSid = guide.Sid;
    groups.push_back(std::make_shared<ZV::TriggerGroup>(trigger));
  }
  m_GuideGroups[guide.Sid] = std::move(groups);
}

bool GuideBehaviour::IsFinished(int guideSid) const {
  return std::ranges::find(FinishedGuides, guideSid) != FinishedGuides.end();
}

// A running guide admits all its own steps. With none running, only the opening step of an
// unfinished guide may start.
bool GuideBehaviour::CanTriggre(const JsonClass::Trigger& trigger) const {
  if (CurrentGuideSid == trigger.GuideSid) return true;
  return CurrentGuideSid == 0 && IsOpeningStep(trigger.Sid) && !IsFinished(trigger.GuideSid);
}

void GuideBehaviour::SetCurrentGuideSid(int guideSid) {
  // The first guide keeps its place until Finish sets this back to 0.
  if (CurrentGuideSid == 0) CurrentGuideSid = guideSid;
}

void GuideBehaviour::TriggerNext(const JsonClass::Trigger& trigger) {
  const auto guide = m_GuideGroups.find(trigger.GuideSid);
  if (trigger.NextSid == 0 || guide == m_GuideGroups.end()) return;
  for (const auto& group : Groups(guide->second)) {  // A copy, since the step may finish its guide.
    if (group->CheckIsNextTrigger(trigger.NextSid)) return;
  }
}

std::shared_ptr<JsonClass::Guide> GuideBehaviour::GuideOrRunning(int guideSid) const {
  const auto guide = SampleFactory::GuideSampleFactory.Get(guideSid);
  return guide ? guide : SampleFactory::GuideSampleFactory.Get(CurrentGuideSid);
}

// Taking the groups out of the map stops TriggerNext from finding them. The retired list keeps
// them alive, since one of their steps may be what finished the guide.
GuideBehaviour::Groups GuideBehaviour::RecordAsFinished(int guideSid) {
  FinishedGuides.push_back(guideSid);
  const auto entry = m_GuideGroups.extract(guideSid);
  if (!entry) return {};
  std::ranges::copy(entry.mapped(), std::back_inserter(m_RetiredGroups));
  return entry.mapped();
}

void GuideBehaviour::Finish(int guideSid) {
  const auto guide = GuideOrRunning(guideSid);
  // Cleared only after the lookup, which falls back on the running guide when the Sid is unknown.
  CurrentGuideSid = 0;
  // A repeatable guide is neither recorded nor released, so it can run again.
  if (guide && guide->IsOnce()) {
    for (const auto& group : RecordAsFinished(guide->Sid)) group->Release();
  }
  Player::Instance()->SavePlayerData(false);
}

// Records the guide without ending it: unlike Finish, it leaves CurrentGuideSid as it is and does
// not release the groups.
void GuideBehaviour::FinishGuideStore(int guideSid) {
  if (const auto guide = GuideOrRunning(guideSid); guide && guide->IsOnce()) RecordAsFinished(guide->Sid);
  Player::Instance()->SavePlayerData(false);
}

void GuideBehaviour::GuideCallbackControlCamera(bool isTriggerEvent) {
  // True takes the orbit away from the player while the step runs; false gives it back and fires
  // at the last click.
  TBOrbit::mainOrbit->SetEnabled(!isTriggerEvent);
  if (!isTriggerEvent) {
    ShootMainTurretAt(LastClickScreenPos);
  } else if (CurrentGuideSid == kSupplyDropGuide) {
    CameraBehaviour::Instance()->ParadropGuideTriggered();
  } else {
    CameraBehaviour::Instance()->MoveOnGuideTriggered();
  }
}

// The camera call is made whichever value the event carries.
void GuideBehaviour::GuideCallbackClickSkill(bool) { CameraBehaviour::Instance()->SetOnGuideFinished(); }

}  // namespace game
