/// The word `follow-finger`, the names that read the tutorial, and the check of the guides' widget paths.
#include "playtest/tutorial_words.h"

#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "game/config/progress/guide.h"
#include "game/config/sample_factory.h"
#include "game/tutorial/guide_behaviour.h"
#include "game/tutorial/overlay/guide_animation_controller.h"
#include "game/tutorial/overlay/guide_mask.h"
#include "game/tutorial/steps/actions.h"
#include "game/ui/framework/binding/list_binding.h"
#include "game/ui/framework/screen.h"
#include "game/ui/framework/tween/tweens.h"
#include "game/ui/framework/tween/ui_play_tween.h"
#include "playtest/content_checks.h"
#include "playtest/hand.h"
#include "support/tables.h"

namespace playtest {
namespace {

using namespace game;

/// Long enough for a tab to slide in, and for a delayed finger to arrive.
constexpr float kReadingSeconds = 0.5f;

/// None while it is hidden.
Handle<SceneObject> Overlay() {
  return GuideMask::Current && GuideMask::Current->Owner()->IsActive() ? GuideMask::Current->Owner()->Parent() : nullptr;
}

/// Asking the singleton would make one before the scene's own has woken.
const GuideBehaviour* Tutorial() { return SceneObject::FindComponent<GuideBehaviour>(); }

int RunningGuide() { return Tutorial() ? Tutorial()->CurrentGuideSid : 0; }

std::string FinishedGuides() {
  if (!Tutorial() || Tutorial()->FinishedGuides.empty()) return "none";
  std::vector<int> sids = Tutorial()->FinishedGuides;
  std::ranges::sort(sids);
  std::vector<std::string> texts;
  for (const int sid : sids) texts.push_back(ToText(sid));
  return Join(texts, ",");
}

void DragAlong(const SceneObject& animation) {
  const TweenPosition& stroke = *animation.GetComponentInChildren<TweenPosition>();
  const auto onScreen = [&](Vector3 point) { return Canvas::WorldToScreen(Vector2(animation.TransformPoint(point))); };
  Drag(onScreen(stroke.from), onScreen(stroke.to));
}

/// Waits for the overlay, then follows it for the given number of steps, or else until it stays hidden.
void FollowFinger(const Arguments& arguments) {
  constexpr int kLongestGuide = 20;
  if (!RunUntil([] { return Overlay().Get() != nullptr; }, arguments.Within.value_or(60))) {
    throw Failure("expected the tutorial's overlay, found none");
  }
  const bool isCounted = !arguments.Words.empty();
  const int steps = isCounted ? arguments.Integer(0) : kLongestGuide;
  for (int step = 0; step < steps; ++step) {
    if (FollowFingerOnce()) continue;
    if (!isCounted) return;
    throw Failure(Format("expected {0} steps of the tutorial, found {1}", steps, step));
  }
  if (!isCounted) throw Failure(Format("expected guide {0} to end, found it going on", RunningGuide()));
}

// The widget paths.

using Prototypes = std::map<std::string, SceneObject*>;

SceneObject* RowOf(const SceneObject& list) {
  const WidListItemTemplate* rows = list.GetComponent<WidListItemTemplate>();
  return rows ? rows->Template.Get() : nullptr;
}

/// Follows "UI2D/<layer>/<screen>/...", where a number stands for a row of a list.
SceneObject* FindTarget(const std::string& path, const Prototypes& prototypes) {
  const std::vector<std::string> names = Split(path, '/');
  if (names.size() < 3 || names[0] != "UI2D" || !prototypes.contains(names[2])) return nullptr;
  SceneObject* object = prototypes.at(names[2]);
  const UIBaseView* view = object->GetComponent<UIBaseView>();
  if (!view || EnumName(view->UILayer) != names[1]) return nullptr;
  for (auto name = names.begin() + 3; object && name != names.end(); ++name) {
    object = Parse<int>(*name) ? RowOf(*object) : object->FindChild(*name).Get();
  }
  return object;
}

/// Empty when the overlay can cut its hole round the object and pass a click to it.
std::string FaultOf(const SceneObject* target) {
  if (!target) return "leads nowhere";
  const Graphic* graphic = target->GetComponent<Graphic>();
  if (!target->GetComponent<Button>() || !graphic || !graphic->TouchTarget) return "is no button that takes touches";
  if (target->Name().find("BG") != std::string::npos) return "has BG in its name, which stops the click";
  const RectTransform& rectangle = *target->GetComponent<RectTransform>();
  if (rectangle.Pivot() != Vector2(0.5f)) return "needs 'pivot: center'";
  return rectangle.AnchorMin() == rectangle.AnchorMax() ? "" : "stretches, and so gives the hole no size";
}

void CheckTargets() {
  if (!SampleFactory::InitOver) support::LoadTables();
  Prototypes prototypes;
  ForEachPrototype([&](const AssetFile& file, SceneObject& root) { prototypes[file.Name] = &root; });
  for (const auto& action : SampleFactory::ActionSampleFactory) {
    const std::string& path = action->Param2;
    const bool hasTarget = action->ActionType == ZV::ActionTypeEnum::ShowGesture ||
                           action->ActionType == ZV::ActionTypeEnum::ShowNPCTalk;
    if (!hasTarget || path.empty() || Parse<int>(path) == ZV::ShowGesture::kSkillThatCanStarUp) continue;
    if (const std::string fault = FaultOf(FindTarget(path, prototypes)); !fault.empty()) {
      Log::Error("Action {0}, Param2: '{1}' {2}", action->Sid, path, fault);
    }
  }
}

const Word kFollowFinger("follow-finger", "[STEPS] [within SECONDS]", &FollowFinger);
const Name kGuide("guide", [] { return ToText(RunningGuide()); });
const Name kFinished("finished-guides", &FinishedGuides);
const Name kOverlay("overlay", [] { return std::string(Overlay() ? "shown" : "hidden"); });
const ContentCheck kTargets("tutorial targets", &CheckTargets);

}  // namespace

bool FollowFingerOnce() {
  if (!Overlay()) return false;
  RunSeconds(kReadingSeconds);
  const SceneObject* overlay = Overlay();
  if (!overlay) return true;

  const SceneObject& turning = *overlay->GetComponent<GuideAnimationController>()->CameraTween->Owner();
  if (turning.IsActive()) DragAlong(turning);
  if (SceneObject& gotIt = *overlay->FindChild("Head/Button"); gotIt.IsActive()) {
    Tap(gotIt);
  } else {
    TapAt(CentreOf(*overlay->FindChild("Finger")));
  }
  RunFrames(2);  // A pop-up that is opened for the first time takes a frame to load.
  return true;
}

}  // namespace playtest
